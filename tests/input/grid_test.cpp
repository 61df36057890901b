/*
 * Checks the grid's geometry and touch handling on a real stage, with no window or device. Each
 * test makes its own stage, has Grid::newInArea fit cells into an area, and compares cell sizes,
 * tile positions or the mapping from coordinates to cells with numbers worked out by hand. The
 * touch tests then send raw touches through the stage and record what the tap or touch listener is
 * told. Rows, columns and cells count from 1, and the grid's own coordinates have their origin at
 * its centre. Tiles must be added and laid out before a tap can land on them.
 */
#include "input/grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "input/crossword_tile.h"

namespace {

using engine::TouchInput;
using engine::TouchPhase;

// A tap is a press and a release at the same point, given in stage coordinates. Points inside a
// grid must therefore be converted with localToContent first.
void tapAt(engine::Stage& stage, engine::Point p) {
    stage.touch(TouchInput{TouchPhase::began, p.x, p.y});
    stage.touch(TouchInput{TouchPhase::ended, p.x, p.y});
}

// One area with the cell size expected from it; `what` labels a failure, since all cases run in
// one loop.
struct SizeCase {
    const char* what;
    GridOptions options;
    float cellWidth;
    float cellHeight;
};

// The cell size is the smaller of what the width and the height allow once the gaps are taken off.
// With 5 columns in 440 and gaps of 10, (440 - 4 * 10) / 5 = 80, while the height would allow over
// 300. With aspect 2 the width would allow cells 100 wide and 200 high, but the height of 100 cuts
// them to 50 by 100.
TEST(Grid, CellsTakeTheLargestSizeTheAreaAllowsAtTheirAspect) {
    const std::vector<SizeCase> cases = {
        {"wide area: height decides", {.rows = 2, .cols = 2, .width = 400, .height = 200}, 100, 100},
        {"tall area: width decides", {.rows = 2, .cols = 4, .width = 400, .height = 1000}, 100, 100},
        {"padding comes off first",
         {.rows = 3, .cols = 5, .width = 440, .height = 1000, .rowPadding = 2, .colPadding = 10},
         80,
         80},
        {"aspect 2: cells twice as high",
         {.rows = 1, .cols = 2, .width = 200, .height = 100, .cellAspectRatio = 2},
         50,
         100},
        {"the board of a 600 wide screen",
         {.rows = 7, .cols = 7, .width = 540, .height = 867, .rowPadding = 2, .colPadding = 2},
         (540.0f - 12) / 7,
         (540.0f - 12) / 7},
    };
    // The grids of earlier cases stay on this stage, which does no harm because only the geometry
    // of the new one is read.
    engine::Stage stage;
    for (const SizeCase& c : cases) {
        const Grid& grid = Grid::newInArea(stage, stage.sceneLayer(), c.options);
        EXPECT_FLOAT_EQ(grid.getCellWidth(), c.cellWidth) << c.what;
        EXPECT_FLOAT_EQ(grid.getCellHight(), c.cellHeight) << c.what;
        // The grid's width is that of its cells and the gaps between them, not of the area it was
        // given: in the first case 2 * 100 = 200 out of 400.
        EXPECT_FLOAT_EQ(grid.gridWidth(),
                        c.options.cols * c.cellWidth + (c.options.cols - 1) * c.options.colPadding)
            << c.what;
        // Left and top are half the size to the negative side, because the grid's origin is its
        // centre and not a corner.
        EXPECT_FLOAT_EQ(grid.left(), -grid.gridWidth() / 2) << c.what;
        EXPECT_FLOAT_EQ(grid.top(), -grid.gridHeight() / 2) << c.what;
    }
}

TEST(Grid, LayoutPutsTilesRowByRowFromTheLeftAndStopsAtTheFirstMissingOne) {
    engine::Stage stage;
    // The width decides here: (320 - 2 * 10) / 3 = 100, while the height would allow (500 - 10) /
    // 2 = 245.
    Grid& grid = Grid::newInArea(stage, stage.sceneLayer(),
                                 {.centerX = 400,
                                  .centerY = 300,
                                  .rows = 2,
                                  .cols = 3,
                                  .width = 320,
                                  .height = 500,
                                  .rowPadding = 10,
                                  .colPadding = 10});
    ASSERT_FLOAT_EQ(grid.getCellWidth(), 100);
    std::vector<GridTile*> tiles;
    // Five tiles for six cells, so the last cell has none. Their size of 50 differs from the
    // cell's so that layoutCells has to scale them by 100 / 50 = 2.
    for (int i = 0; i < 5; ++i) tiles.push_back(&grid.addTile<GridTile>(50, 50));  // built at half the cell
    grid.layoutCells();

    EXPECT_FLOAT_EQ(grid.x, 400);
    EXPECT_FLOAT_EQ(grid.y, 300);
    // Neighbouring centres are 110 apart, a cell of 100 and a gap of 10. Three columns give -110,
    // 0 and 110, and two rows give -55 and 55.
    const std::vector<engine::Point> centres = {{-110, -55}, {0, -55}, {110, -55}, {-110, 55}, {0, 55}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_FLOAT_EQ(tiles[i]->x, centres[i].x) << "tile " << i;
        EXPECT_FLOAT_EQ(tiles[i]->y, centres[i].y) << "tile " << i;
        EXPECT_FLOAT_EQ(tiles[i]->xScale, 2) << "sized to the cell";
    }
    // Cells are written as row, then column. The fifth tile comes after a full row of three, so it
    // sits in row 2, column 2.
    EXPECT_EQ(grid.getTileAt({1, 1}), tiles[0]);
    EXPECT_EQ(grid.getTileAt({2, 2}), tiles[4]);
    EXPECT_EQ(grid.getTileAt({2, 3}), nullptr) << "the trailing cell stays empty";
    // Row 0 and column 4 lie outside the grid and give null instead of wrapping into a
    // neighbouring row.
    EXPECT_EQ(grid.getTileAt({0, 1}), nullptr);
    EXPECT_EQ(grid.getTileAt({1, 4}), nullptr);
    // The index also counts from 1 along the rows: (2 - 1) * 3 + 3 = 6.
    EXPECT_EQ(grid.cellIndex(2, 3), 6);
}

// Cells 100 wide with gaps of 10: columns cover [0,100], [110,210], [220,320] from the left edge.
TEST(Grid, HitMappingFindsTheCellAndNothingInGapsOrOutside) {
    engine::Stage stage;
    const Grid& grid = Grid::newInArea(
        stage, stage.sceneLayer(),
        {.rows = 3, .cols = 3, .width = 320, .height = 320, .rowPadding = 10, .colPadding = 10});
    // The cases below are offsets from this edge: 3 * 100 + 2 * 10 = 320 wide, so the left edge is
    // at -160.
    ASSERT_FLOAT_EQ(grid.left(), -160);
    struct Case {
        float offset;  // from the left (top) edge
        std::optional<int> line;
    };
    // Both edges belong to the cell: 100 still hits column 1 and 110 already hits column 2, while
    // 100.5 and 109.5 fall into the gap between them.
    const std::vector<Case> cases = {
        {-0.5f, std::nullopt},
        {0, 1},
        {50, 1},
        {100, 1},
        {100.5f, std::nullopt},
        {109.5f, std::nullopt},
        {110, 2},
        {210, 2},
        {215, std::nullopt},
        {220, 3},
        {320, 3},
        {320.5f, std::nullopt},
        {500, std::nullopt},
    };
    // The grid is square with equal gaps both ways, so one table of offsets serves columns and
    // rows alike.
    for (const Case& c : cases) {
        EXPECT_EQ(grid.colOfX(grid.left() + c.offset), c.line) << "x offset " << c.offset;
        EXPECT_EQ(grid.rowOfY(grid.top() + c.offset), c.line) << "y offset " << c.offset;
    }
}

// A wide gap is measured in cell widths, so it takes part in the sizing: four cells and half a
// cell make 4.5 widths, and 450 / 4.5 = 100. A gap is made only between two columns, so 4, the
// last column, and 9, beyond the grid, add nothing.
TEST(Grid, AWideGapScalesWithTheCellsAndHitsNothing) {
    engine::Stage stage;
    const Grid& grid = Grid::newInArea(stage, stage.sceneLayer(),
                                       {.rows = 1,
                                        .cols = 4,
                                        .width = 450,
                                        .height = 300,
                                        .wideGapsAfter = {2, 4, 9},
                                        .wideGap = 0.5f});  // 4 and 9 are no gaps
    ASSERT_FLOAT_EQ(grid.getCellWidth(), 100);
    EXPECT_FLOAT_EQ(grid.gridWidth(), 450);
    // From the left edge at -225, column 2 is centred at 150, which is -75. Column 3 starts after
    // the gap at 250 and is centred at 300, which is 75.
    EXPECT_FLOAT_EQ(grid.cellCenter({1, 2}).x, -75);
    EXPECT_FLOAT_EQ(grid.cellCenter({1, 3}).x, 75);
    // The gap covers offsets 200 to 250, so 200.5 and 225 hit nothing and 250 is the first point
    // of column 3.
    const std::vector<std::pair<float, std::optional<int>>> cases = {
        {50, 1},  {199, 2}, {200.5f, std::nullopt}, {225, std::nullopt},
        {250, 3}, {449, 4}, {451, std::nullopt},
    };
    for (const auto& [offset, col] : cases) EXPECT_EQ(grid.colOfX(grid.left() + offset), col) << offset;
}

TEST(Grid, TapsReachTheListenerOnlyOnTilesThatDraw) {
    engine::Stage stage;
    auto& board = stage.sceneLayer().add<engine::Group>();
    board.x = 100;  // the grid sits inside a moved, scaled parent
    board.xScale = board.yScale = 0.5f;
    Grid& grid = Grid::newInArea(stage, board,
                                 {.centerX = 400,
                                  .centerY = 400,
                                  .rows = 2,
                                  .cols = 2,
                                  .width = 210,
                                  .height = 210,
                                  .rowPadding = 10,
                                  .colPadding = 10});
    // Tiles fill the cells in the order they are added, so the hole lands in row 1, column 2, and
    // row 2, column 2 gets no tile.
    grid.addTile<CrosswordTile>(100, 100, false, "AdobeArabic-Bold");
    grid.addTile<CrosswordTile>(100, 100, true, "AdobeArabic-Bold");  // a hole
    grid.addTile<CrosswordTile>(100, 100, false, "AdobeArabic-Bold");
    grid.layoutCells();
    std::vector<std::string> taps;
    grid.setTapListener(
        [&](int row, int col) { taps.push_back(std::to_string(row) + "," + std::to_string(col)); });

    // Going through localToContent takes in the shift and the half scale of the parent. A grid
    // that ignored its parent when mapping touches would miss these cells.
    auto contentOf = [&](Cell cell) { return grid.localToContent(grid.cellCenter(cell)); };
    tapAt(stage, contentOf({1, 1}));
    tapAt(stage, contentOf({1, 2}));  // the hole
    tapAt(stage, contentOf({2, 1}));
    tapAt(stage, contentOf({2, 2}));              // no tile
    // Column 1 ends at -5 and column 2 starts at 5, so x 0 is the middle of the gap, at the height
    // of row 1.
    tapAt(stage, grid.localToContent({0, -55}));  // the gap between columns
    EXPECT_EQ(taps, (std::vector<std::string>{"1,1", "2,1"}));

    // After removeListener the same tap on a drawn tile adds nothing, so the count stays at the
    // two taps from before.
    grid.removeListener();
    tapAt(stage, contentOf({1, 1}));
    EXPECT_EQ(taps.size(), 2u);
}

TEST(Grid, TheTouchListenerSeesTheWholeScreenWithMinusOneOffTheCells) {
    engine::Stage stage;
    Grid& grid = Grid::newInArea(stage, stage.sceneLayer(),
                                 {.centerX = 400,
                                  .centerY = 400,
                                  .rows = 1,
                                  .cols = 2,
                                  .width = 210,
                                  .height = 100,
                                  .colPadding = 10});
    grid.addTile<CrosswordTile>(100, 100, false, "AdobeArabic-Bold");
    grid.addTile<CrosswordTile>(100, 100, false, "AdobeArabic-Bold");
    grid.layoutCells();
    std::vector<std::string> seen;
    // Unlike the tap listener, this one hears each phase of a touch, so a drag can be followed
    // from cell to cell.
    grid.setTouchListener([&](TouchPhase phase, int row, int col) {
        seen.push_back(std::string(engine::touchPhaseName(phase)) + " " + std::to_string(row) + "," +
                       std::to_string(col));
    });
    // The grid is 210 wide around 400: column 1 covers 295 to 395, the gap 395 to 405 and column 2
    // 405 to 505. The touch starts off the grid, and its later phases must still arrive.
    stage.touch({TouchPhase::began, 10, 10});    // far outside
    stage.touch({TouchPhase::moved, 350, 400});  // column 1
    stage.touch({TouchPhase::moved, 400, 400});  // the gap
    stage.touch({TouchPhase::ended, 450, 400});  // column 2
    // In the gap the row is -1 too, although y 400 lies inside row 1: a point that misses on one
    // axis is reported as no cell at all.
    EXPECT_EQ(seen, (std::vector<std::string>{"began -1,-1", "moved 1,1", "moved -1,-1", "ended 1,2"}));

    grid.removeListener();
    stage.touch({TouchPhase::began, 350, 400});
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Grid, ARemovedGridHearsNoMoreTouches) {
    engine::Stage stage;
    Grid& grid =
        Grid::newInArea(stage, stage.sceneLayer(), {.rows = 1, .cols = 1, .width = 100, .height = 100});
    int touches = 0;
    grid.setTouchListener([&](TouchPhase, int, int) { ++touches; });
    stage.touch({TouchPhase::began, 0, 0});
    stage.touch({TouchPhase::ended, 0, 0});
    // The listener is not taken off by hand here: removing the grid must be enough to end it. The
    // two touches counted are the press and release from before.
    grid.removeSelf();
    stage.advance(0);
    stage.touch({TouchPhase::began, 0, 0});
    EXPECT_EQ(touches, 2);
}

}  // namespace
