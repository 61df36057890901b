/*
 * Steps from the start cell once per letter. Three letters across from row 2, column 7 cover
 * columns 7, 6 and 5; bounds are not checked, and a count of zero or less gives no cells.
 */
#include "model/board_geometry.h"

std::vector<Cell> wordPositions(Cell start, Direction direction, int letterCount) {
    std::vector<Cell> cells;
    cells.reserve(letterCount > 0 ? letterCount : 0);
    for (int i = 0; i < letterCount; ++i) {
        if (direction == Direction::across) {
            cells.push_back({start.row, start.col - i});
        } else {
            cells.push_back({start.row + i, start.col});
        }
    }
    return cells;
}
