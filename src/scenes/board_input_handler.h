// Drag selection on the board: the cells a finger passes over, kept as a straight run of
// neighbouring available cells; moving back over the cell before the last shortens the run.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/touch_events.h"
#include "input/grid.h"
#include "model/board_geometry.h"

namespace play {

class UserInputListener {
public:
    virtual ~UserInputListener() = default;
    // After every change of the path.
    virtual void gridInputUpdate(const std::vector<Cell>& cells) = 0;
    // When the touch ends, with the path it drew.
    virtual void gridInputEnd(const std::vector<Cell>& cells) = 0;
};

class UserInputHandler {
public:
    UserInputHandler() = default;
    ~UserInputHandler();
    UserInputHandler(const UserInputHandler&) = delete;
    UserInputHandler& operator=(const UserInputHandler&) = delete;

    // Becomes the grid's screen-wide touch listener; both are borrowed until removeListener.
    void setListener(UserInputListener* listener, Grid& grid);
    void setAvailableCellFunction(std::function<bool(Cell)> fn) { isCellAvailable_ = std::move(fn); }
    void removeListener();
    bool attached() const { return grid_.getEvenIfRemoved() != nullptr; }

    // One touch phase over the cell (row, col), -1 outside the grid or in a gap.
    void onTouch(engine::TouchPhase phase, int row, int col);
    const std::vector<Cell>& current() const { return current_; }

private:
    bool accepts(Cell cell) const;

    std::vector<Cell> current_;
    UserInputListener* listener_ = nullptr;
    // A handle: the scene may be destroyed after its view, grid included, is gone.
    engine::Ref<Grid> grid_;
    std::function<bool(Cell)> isCellAvailable_;
};

}  // namespace play
