// Cells of a crossword grid, word directions and the cells a word covers. Rows and columns
// count from 1, column 1 at the left; across words run right to left.
#pragma once

#include <optional>
#include <vector>

// The numeric values are those of the database's `d` field.
enum class Direction { across = 1, down = 2 };

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// Index of a cell in a board's status text and letter map: (row - 1) * cols + col.
constexpr int cellToIndex(Cell cell, int cols) { return (cell.row - 1) * cols + cell.col; }

constexpr Cell indexToCell(int index, int cols) { return {(index - 1) / cols + 1, (index - 1) % cols + 1}; }

constexpr bool insideGrid(Cell cell, int rows, int cols) {
    return cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols;
}

// The cells of a word of `letterCount` letters whose first letter is at `start`, in letter
// order: across each next letter is one column to the left, down one row lower.
std::vector<Cell> wordPositions(Cell start, Direction direction, int letterCount);
