/*
 * Lays out tiles in rows and columns inside a given area and turns taps and touches back into
 * cells. The constructor fixes the cell size once, and both the tile placement and the hit tests
 * derive from it, so a touch meets the cell that is drawn there. Rows and columns count from 1.
 * Wide gaps after chosen columns make the column spacing uneven, which is why columns and rows are
 * looked up differently.
 */
#include "input/grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/console.h"
#include "engine/scene/stage.h"

// Scales relative to the size the tile was built at, so repeated calls don't accumulate; a built
// size of zero keeps the scale at 1.
void GridTile::sizeTo(float width, float height) {
    xScale = builtWidth_ > 0 ? width / builtWidth_ : 1;
    yScale = builtHeight_ > 0 ? height / builtHeight_ : 1;
}

Grid::Grid(engine::Stage& stage, const GridOptions& options)
    : stage_(stage),
      rows_(std::max(options.rows, 1)),
      cols_(std::max(options.cols, 1)),
      rowPad_(options.rowPadding),
      colPad_(options.colPadding),
      wideGapsAfter_(options.wideGapsAfter),
      wideGap_(std::max(options.wideGap, 0.0f)) {
    // A gap after the last column would separate nothing yet still narrow the cells through
    // widthInCells.
    std::erase_if(wideGapsAfter_, [this](int col) { return col < 1 || col >= cols_; });
    if (options.rows < 1 || options.cols < 1)
        engine::console("grid: " + std::to_string(options.rows) + " x " + std::to_string(options.cols) +
                        " cells is no grid, laid out with at least one row and one column");
    x = options.centerX;
    y = options.centerY;
    const float aspect = options.cellAspectRatio > 0 ? options.cellAspectRatio : 1;
    const float usableW = options.width - colPad_ * (cols_ - 1);
    const float usableH = options.height - rowPad_ * (rows_ - 1);
    // The wide gaps scale with the cells, so they count as parts of a cell across.
    const float widthInCells =
        static_cast<float>(cols_) + wideGap_ * static_cast<float>(wideGapsAfter_.size());
    // Aspect is height over width. Two rows of six square cells in 600 x 100 are limited by height
    // (2/6 > 1/6) and become 50 x 50; in 600 x 400 the width decides and they become 100 x 100.
    if (usableW > 0 && usableH > 0 && aspect * rows_ / widthInCells > usableH / usableW) {
        cellHeight_ = usableH / rows_;
        cellWidth_ = cellHeight_ / aspect;
    } else {
        cellWidth_ = std::max(usableW, 0.0f) / widthInCells;
        cellHeight_ = cellWidth_ * aspect;
    }
}

Grid::~Grid() = default;

Grid& Grid::newInArea(engine::Stage& stage, engine::Group& parent, const GridOptions& options) {
    return parent.add<Grid>(stage, options);
}

GridTile* Grid::getTileAt(Cell cell) const {
    if (!insideGrid(cell, rows_, cols_)) return nullptr;
    // The index counts from 1, hence the - 1 below; a position not yet filled gives null.
    const auto index = static_cast<std::size_t>(cellIndex(cell.row, cell.col));
    return index <= cells_.size() ? cells_[index - 1].get() : nullptr;
}

// Wide gaps are measured in cell widths: with gaps of 0.5 after columns 3 and 5 and cells 40 wide,
// column 4 shifts by 20 and column 6 by 40.
float Grid::wideGapsBefore(int col) const {
    const auto before =
        std::count_if(wideGapsAfter_.begin(), wideGapsAfter_.end(), [col](int after) { return after < col; });
    return static_cast<float>(before) * wideGap_ * cellWidth_;
}

engine::Point Grid::cellCenter(Cell cell) const {
    return {cellLeft(cell.col) + cellWidth_ / 2,
            top() + (cell.row - 1) * (cellHeight_ + rowPad_) + cellHeight_ / 2};
}

void Grid::layoutCells() {
    for (int row = 1; row <= rows_; ++row) {
        for (int col = 1; col <= cols_; ++col) {
            GridTile* tile = getTileAt({row, col});
            // Stops at the first position without a tile, leaving later ones unplaced.
            if (!tile) return;
            const engine::Point center = cellCenter({row, col});
            tile->x = center.x;
            tile->y = center.y;
            tile->sizeTo(cellWidth_, cellHeight_);
        }
    }
}

std::optional<int> Grid::lineOf(float offset, float cell, float pad, int count) {
    if (offset < 0 || cell <= 0) return std::nullopt;
    const int line = static_cast<int>(std::floor(offset / (cell + pad))) + 1;
    if (offset > line * cell + (line - 1) * pad) return std::nullopt;  // in the gap after the cell
    if (line > count) return std::nullopt;
    return line;
}

// Tries each column, since wide gaps rule out the even division of lineOf. Both edges count, so on
// a shared edge the left column wins.
std::optional<int> Grid::colOfX(float localX) const {
    for (int col = 1; col <= cols_; ++col)
        if (localX >= cellLeft(col) && localX <= cellLeft(col) + cellWidth_) return col;
    return std::nullopt;
}

std::optional<int> Grid::rowOfY(float localY) const {
    return lineOf(localY - top(), cellHeight_, rowPad_, rows_);
}

std::optional<Cell> Grid::cellAt(engine::Point content) const {
    const std::optional<engine::Point> local = contentToLocal(content);
    if (!local) return std::nullopt;
    const std::optional<int> row = rowOfY(local->y);
    const std::optional<int> col = colOfX(local->x);
    if (!row || !col) return std::nullopt;
    return Cell{*row, *col};
}

void Grid::setTapListener(TapFn fn) {
    tapFn_ = std::move(fn);
    // One registration serves every later listener, because the handler reads tapFn_ at the time
    // of the tap.
    if (tapListener_) return;
    tapListener_ = addTapListener([this](const engine::TapEvent& event) {
        const std::optional<Cell> cell = cellAt({event.x, event.y});
        if (!cell || !getTileAt(*cell) || !tapFn_) return false;
        // A copy: the listener may replace itself or remove the grid.
        TapFn fn = tapFn_;
        fn(cell->row, cell->col);
        return true;
    });
}

void Grid::setTouchListener(TouchFn fn) {
    touchSubscription_ = stage_.addTouchListener([this, fn = std::move(fn)](const engine::TouchEvent& event) {
        if (isRemoved()) return false;
        const std::optional<Cell> cell = cellAt({event.x, event.y});
        // A copy, since the listener may drop the subscription that holds fn while it runs.
        // Touches outside the cells are still passed on, as -1, -1.
        TouchFn call = fn;
        call(event.phase, cell ? cell->row : -1, cell ? cell->col : -1);
        return false;
    });
}

void Grid::removeListener() {
    if (tapListener_) DisplayObject::removeListener(tapListener_);
    // Clearing the id lets setTapListener register again.
    tapListener_ = 0;
    tapFn_ = nullptr;
    touchSubscription_.reset();
}
