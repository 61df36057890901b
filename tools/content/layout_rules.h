// Where the words of one board may lie. Words stay inside the grid, cross only on equal letters,
// never share a cell with a word of their own direction, and touch other words only where they
// cross: the board finds the word a tap means by walking from the tapped cell to the first
// free cell, so a word side by side with another, or one running on from another's end, would
// be picked wrongly or not at all.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/board_geometry.h"
#include "model/puzzle_database.h"

namespace content {

enum class LayoutRule {
    outside,          // a letter lies outside the grid
    sameStart,        // two words of one direction start at one cell
    overlap,          // two words of one direction share a cell
    crossingLetters,  // an across and a down word have different letters on their shared cell
    beforeStart,      // the cell before a word's first letter belongs to a word
    endToEnd,         // the cell after a word's last letter belongs to a word
    sideBySide,       // a word lies next to another along its length without crossing it there
};

struct LayoutFault {
    LayoutRule rule;
    std::size_t clue;   // index in the board's clues
    std::size_t other;  // the word it meets (the clue itself for `outside`)
    Cell cell;          // where it shows
};

// Every fault of the board's words, each pair of words and rule once; with `firstOnly` it stops
// at the first (the builder only asks whether a layout is sound).
std::vector<LayoutFault> layoutFaults(int rows, int cols, std::span<const ClueRecord> clues,
                                      bool firstOnly = false);

// One line naming the words (by number from 1 and answer) and the cell.
std::string describeFault(const LayoutFault& fault, int rows, int cols, std::span<const ClueRecord> clues);

}  // namespace content
