// A grid view: equal cells laid out in an area, one tile per cell in row-major order, with
// touches and taps mapped back to a row and a column. The board, the answer places and the
// keys are all grids.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/group.h"
#include "engine/input/touch_dispatcher.h"
#include "model/board_geometry.h"

namespace engine {
class Stage;
}

// A group that a grid sizes: sizeTo scales it from the size it was built at, so a tile built
// for one cell and moved into a smaller one keeps its look, letters included.
class GridTile : public engine::Group {
public:
    GridTile(float width, float height) : builtWidth_(width), builtHeight_(height) {}

    float builtWidth() const { return builtWidth_; }
    float builtHeight() const { return builtHeight_; }
    void sizeTo(float width, float height);

private:
    float builtWidth_;
    float builtHeight_;
};

struct GridOptions {
    float centerX = 0;
    float centerY = 0;
    int rows = 1;
    int cols = 1;
    float width = 0;
    float height = 0;
    float cellAspectRatio = 1;  // cell height / cell width
    float rowPadding = 0;
    float colPadding = 0;
    // Wider gaps after these columns (1-based), each `wideGap` cell widths more than the padding:
    // the answer places leave room between the words of an answer.
    std::vector<int> wideGapsAfter = {};
    float wideGap = 0;
};

class Grid : public engine::Group {
public:
    using TapFn = std::function<void(int row, int col)>;
    // row and col are -1 when the point lies outside the grid or in a gap between cells.
    using TouchFn = std::function<void(engine::TouchPhase phase, int row, int col)>;

    Grid(engine::Stage& stage, const GridOptions& options);
    ~Grid() override;

    // An empty grid centred at (centerX, centerY) of `parent`, its cells as large as the area
    // allows at the given aspect.
    static Grid& newInArea(engine::Stage& stage, engine::Group& parent, const GridOptions& options);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHight() const { return cellHeight_; }
    float rowPad() const { return rowPad_; }
    float colPad() const { return colPad_; }
    float gridWidth() const { return cols_ * cellWidth_ + (cols_ - 1) * colPad_ + wideGapsBefore(cols_ + 1); }
    float gridHeight() const { return rows_ * cellHeight_ + (rows_ - 1) * rowPad_; }
    float left() const { return -gridWidth() / 2; }
    float top() const { return -gridHeight() / 2; }

    // Appends a tile to the cells (row-major order) and to the group.
    template <class T, class... Args>
    T& addTile(Args&&... args) {
        T& tile = add<T>(std::forward<Args>(args)...);
        cells_.emplace_back(tile);
        return tile;
    }
    std::size_t numTiles() const { return cells_.size(); }
    int cellIndex(int row, int col) const { return (row - 1) * cols_ + col; }
    // The tile of that cell; null outside the grid, past the last tile or once it is removed.
    GridTile* getTileAt(Cell cell) const;
    // Centre of the cell in grid-local units.
    engine::Point cellCenter(Cell cell) const;

    // Places and sizes every tile in its cell; stops at the first missing one.
    void layoutCells();

    // 1-based column (row) of a grid-local coordinate; none in a gap or outside the grid.
    std::optional<int> colOfX(float x) const;
    std::optional<int> rowOfY(float y) const;
    // The cell under a point in content units, if any.
    std::optional<Cell> cellAt(engine::Point content) const;

    // Called for a tap that lands on a tile.
    void setTapListener(TapFn fn);
    // Called for every touch anywhere on the screen that no object took.
    void setTouchListener(TouchFn fn);
    // Removes both listeners.
    void removeListener();
    using engine::DisplayObject::removeListener;

private:
    static std::optional<int> lineOf(float offset, float cell, float pad, int count);
    // The room the wide gaps take left of column `col`.
    float wideGapsBefore(int col) const;
    float cellLeft(int col) const {
        return left() + (col - 1) * (cellWidth_ + colPad_) + wideGapsBefore(col);
    }

    engine::Stage& stage_;
    int rows_;
    int cols_;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    float rowPad_;
    float colPad_;
    std::vector<int> wideGapsAfter_;
    float wideGap_;
    std::vector<engine::Ref<GridTile>> cells_;
    TapFn tapFn_;
    engine::ListenerId tapListener_ = 0;
    engine::TouchSubscription touchSubscription_;
};
