// One crossword in play: its grid, its across and down clues and which cells show their letter.
// The cell status is kept in the store "puzzles_stats_file" under the board's id and written at
// every change, so a board left half solved reopens as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/board_geometry.h"
#include "model/clue.h"
#include "storage/comm_datasaver.h"

struct ExposedLetter {
    int index = 0;  // letter number in the clue's answer, from 1
    std::string letter;
    bool operator==(const ExposedLetter&) const = default;
};

class Crossword {
public:
    // `directionCounter` decides between two unsolved words crossing at a tapped cell; it is
    // shared by every board of the run, so it and `puzzlesStats` must outlive the board.
    Crossword(std::string puzzleId, int rows, int cols, std::vector<Clue> acrossClues,
              std::vector<Clue> downClues, comm::DataSaver& puzzlesStats, int& directionCounter);
    Crossword(const Crossword&) = delete;
    Crossword& operator=(const Crossword&) = delete;

    const std::string& puzzleId() const { return puzzleId_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    std::span<Clue> acrossClues() { return std::span(clues_).first(acrossCount_); }
    std::span<const Clue> acrossClues() const { return std::span(clues_).first(acrossCount_); }
    std::span<Clue> downClues() { return std::span(clues_).subspan(acrossCount_); }
    std::span<const Clue> downClues() const { return std::span(clues_).subspan(acrossCount_); }
    // Across clues then down clues, each in database order.
    std::span<Clue> allClues() { return clues_; }
    std::span<const Clue> allClues() const { return clues_; }

    // The clue of `direction` whose first letter is at `cell`, or none.
    Clue* getClue(Direction direction, Cell cell);
    const Clue* getClue(Direction direction, Cell cell) const;
    // Whether some clue's answer covers the cell.
    bool isAvailable(Cell cell) const;

    // Shows every letter of the clue, and saves.
    void clueSolved(const Clue& clue);
    // Shows the clue's i-th letter (from 1), and saves.
    void revealLetter(const Clue& clue, int i);
    // The clue's letters that already show, in letter order.
    std::vector<ExposedLetter> getExposedLetters(const Clue& clue) const;

    int getNumOfClues() const { return static_cast<int>(clues_.size()); }
    bool isClueSolve(const Clue& clue) const;
    // Recounts the solved clues from the cells; callers recount before they ask and save when
    // the count should persist.
    void updateNumOfSolvedClues();
    int getNumOfSolvedClues() const { return numOfSolved_; }
    bool isSolved() const { return numOfSolved_ == getNumOfClues(); }

    // The answer letter of the cell with that index; empty for a cell no clue covers.
    std::string getLetter(int index) const;
    // The cell's letter when it shows, else none.
    std::optional<std::string> getCellValue(Cell cell) const;
    // 1 when the cell shows its letter, else 0 (also outside the grid).
    int cellStatus(Cell cell) const;

    // The word a touch over `cells` (in touch order) means: none, across or down. A single tap
    // on two crossing unsolved words alternates between them, across first.
    std::optional<Direction> orientation(const std::vector<Cell>& cells);
    // The first letter of the word of `direction` that runs through the first of `cells`.
    std::optional<Cell> cellsHead(Direction direction, const std::vector<Cell>& cells) const;

    void loadStatus();
    void saveStatus();

private:
    int cellCount() const { return rows_ * cols_; }
    void show(Cell cell);

    std::string puzzleId_;
    int rows_;
    int cols_;
    std::vector<Clue> clues_;
    std::size_t acrossCount_;
    comm::DataSaver& puzzlesStats_;
    int& directionCounter_;
    std::vector<std::uint8_t> status_;  // by cell index - 1
    std::vector<bool> available_;       // by cell index - 1
    std::vector<std::string> letters_;  // by cell index - 1
    int numOfSolved_ = 0;
};
