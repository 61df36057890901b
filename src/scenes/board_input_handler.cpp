/*
 * Turns grid touches into a straight run of cells and reports it to a listener. setListener routes
 * the grid's touches to onTouch, which asks accepts about each cell, changes current_ and passes
 * it on. The grid's callback holds `this`, so the destructor detaches it.
 */
#include "scenes/board_input_handler.h"

#include <algorithm>
#include <cstdlib>

namespace play {

UserInputHandler::~UserInputHandler() { removeListener(); }

void UserInputHandler::setListener(UserInputListener* listener, Grid& grid) {
    // Detaching also clears the availability function, so setAvailableCellFunction must be called
    // after setListener.
    removeListener();
    listener_ = listener;
    grid_ = grid;
    grid.setTouchListener([this](engine::TouchPhase phase, int row, int col) { onTouch(phase, row, col); });
}

void UserInputHandler::removeListener() {
    if (Grid* grid = grid_.getEvenIfRemoved()) grid->removeListener();
    grid_ = {};
    listener_ = nullptr;
    isCellAvailable_ = nullptr;
    current_.clear();
}

bool UserInputHandler::accepts(Cell cell) const {
    if (cell.row < 0 || cell.col < 0) return false;
    if (isCellAvailable_ && !isCellAvailable_(cell)) return false;
    if (current_.empty()) return true;
    const Cell last = current_.back();
    // Exactly one step along a row or column: a diagonal gives 2 and the same cell gives 0, and
    // both are refused.
    if (std::abs(cell.row - last.row) + std::abs(cell.col - last.col) != 1) return false;
    if (current_.size() < 2) return true;
    const Cell prev = current_[current_.size() - 2];
    // The new step must follow the same axis, in either direction. After (2,3), (2,4) the cells
    // (2,5) and (2,3) pass, while (3,4) does not.
    return std::abs(last.row - prev.row) == std::abs(cell.row - last.row) &&
           std::abs(last.col - prev.col) == std::abs(cell.col - last.col);
}

void UserInputHandler::onTouch(engine::TouchPhase phase, int row, int col) {
    if (!listener_) return;
    const Cell cell{row, col};
    switch (phase) {
        case engine::TouchPhase::began:
            // If the first cell is refused the run stays empty, and a later move onto an accepted
            // cell can start it.
            current_.clear();
            if (!accepts(cell)) return;
            current_.push_back(cell);
            listener_->gridInputUpdate(current_);
            return;
        case engine::TouchPhase::moved: {
            if (!accepts(cell)) return;
            // Stepping back: with (2,3), (2,4), (2,5), a move to (2,4) removes (2,5).
            if (current_.size() >= 2 && current_[current_.size() - 2] == cell) {
                current_.pop_back();
            } else if (std::find(current_.begin(), current_.end(), cell) == current_.end()) {
                current_.push_back(cell);
            }
            listener_->gridInputUpdate(current_);
            return;
        }
        case engine::TouchPhase::ended: {
            const std::vector<Cell> cells = std::move(current_);
            current_.clear();
            // The listener may detach this handler (a clue opens): it gets its own copy.
            listener_->gridInputEnd(cells);
            return;
        }
        // A cancelled touch reports an empty path as an update and does not call gridInputEnd, so
        // it never counts as a finished selection.
        case engine::TouchPhase::cancelled:
            current_.clear();
            listener_->gridInputUpdate(current_);
            return;
    }
}

}  // namespace play
