// The content checker: every rule the game relies on, over the puzzle database and the picture
// folder, each problem one line that names the board and the clue.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/editorial_rules.h"

namespace content {

struct CheckOptions {
    // The folder picture paths are relative to (res/x).
    std::filesystem::path pictures;
    // Titles that clues of the bank give themselves; any other title comes from the category table.
    std::set<std::string, std::less<>> ownTitles;
    // What the bank knows of each answer (by the answer without blanks), and the countries of its
    // flags and maps; a clue the bank does not hold is checked without them.
    std::map<std::string, ClueFacts, std::less<>> facts;
    std::vector<std::string> countries;
};

// The boards the rest of the game counts on by number: board 1 carries the how-to-play guide,
// which points at an across and a down word both starting at row 2, column 7.
struct FixedShape {
    int board;
    const char* puzzleId;
    int rows;
    int cols;
    int clues;
};
inline constexpr FixedShape kFixedShapes[] = {{1, "c_1", 8, 8, 5}, {2, "c_2", 10, 8, 7}, {3, "c_3", 9, 9, 5}};
inline constexpr int kGuideRow = 2;
inline constexpr int kGuideCol = 7;

// Every problem of the database and of the picture files (those the clues name, then any other
// picture file of the folder that cannot be loaded); none when it is sound.
std::vector<std::string> checkDatabase(const nlohmann::json& document, const CheckOptions& options);
std::vector<std::string> checkDatabaseFile(const std::filesystem::path& file, const CheckOptions& options);

}  // namespace content
