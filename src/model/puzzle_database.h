// The shipped puzzle database (res/puzzles/puzzles.json): a JSON list of board records. This
// reads and validates it, for the game and for the content tools alike, and gives either the
// boards or readable errors that name the board, the clue and the field. A picture path that
// leaves the picture folder is an error like any other.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_geometry.h"

// An answer and its extra letters make one keyboard of at most this many keys.
inline constexpr int kKeyboardSize = 12;
// Rows of the pack table times nine levels.
inline constexpr int kMaxBoards = 252;
// Far above any playable board; keeps cell arithmetic small.
inline constexpr int kMaxGridSide = 100;

struct ClueRecord {
    std::string q;                  // question text or picture path under "x/"
    std::optional<std::string> q2;  // second picture
    std::string a;                  // answer, blanks between words
    std::string e;                  // extra letters for the keyboard
    std::string t;                  // title
    int r = 0;
    int c = 0;
    Direction d = Direction::across;
    std::optional<double> p;      // picture parameter
    std::optional<bool> sp;       // split question
    std::optional<double> tSize;  // text size
};

struct BoardRecord {
    std::string puzzleId;
    int rows = 0;
    int cols = 0;
    std::vector<ClueRecord> clues;
};

struct PuzzleDatabase {
    std::vector<BoardRecord> boards;    // empty whenever `errors` is not
    std::vector<std::string> errors;    // each names the board (index and id), clue and field
    std::vector<std::string> warnings;  // fields the game does not know; the boards still load
    bool ok() const { return errors.empty(); }
};

// Boards and clues are named from 1 in the messages, as content authors count them.
PuzzleDatabase parsePuzzleDatabase(const nlohmann::json& document);
PuzzleDatabase parsePuzzleDatabase(std::string_view jsonText);
PuzzleDatabase readPuzzleDatabase(const std::filesystem::path& file);

// Why a picture path (relative to the picture folder, res/x) could reach outside it or name no
// picture; nothing when it is a relative path of plain names ending in ".png" or ".jpg".
std::optional<std::string> picturePathProblem(std::string_view path);

// The cells of the clue's answer, first letter first.
std::vector<Cell> cluePositions(const ClueRecord& clue);

// `extra` cut to the characters that still fit on the keyboard beside `answer` (blanks of the
// answer count as characters here). Cutting an already cut text changes nothing.
std::string cutExtraLetters(std::string_view answer, std::string_view extra);
