/*
 * Runs one level's crossword from loading to leaving. create loads the puzzle, builds header and
 * grid and connects the input handler; willShow writes in the known letters, and didShow either
 * celebrates a solved word or fades the one just left. A drag goes through gridInputUpdate and
 * gridInputEnd to markClue, whose timer ends in showClue and the move to the puzzle scene. When no
 * puzzle loads, currentCrossword_, grid_ and completion_ stay empty, which the lifecycle methods
 * must allow for. The listener is dropped once a word is picked or the player leaves, so a second
 * pick cannot start another move.
 */
#include "scenes/scene_board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "config/app_configuration.h"
#include "engine/anim/easing.h"
#include "engine/base/console.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "hints/picture_kind.h"
#include "input/answer_layout.h"
#include "model/crossword_db.h"
#include "model/level_mapper.h"
#include "model/level_stars.h"
#include "platform/services.h"
#include "scenes/game_context.h"
#include "scenes/how_to_play.h"
#include "scenes/play_header.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/comm_utils.h"

namespace play {

// A sideways offset under half the width could leave the tile in view, so y is then the full
// height. With 640 by 960, x = -200 gives y = 960, while x = 400 leaves y anywhere from -960 to
// 960.
engine::Point randomFlyOffset(float width, float height, std::mt19937& random) {
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const float x = static_cast<float>(std::uniform_int_distribution<int>(-w, w)(random));
    const float y = std::abs(x) < width / 2
                        ? height
                        : static_cast<float>(std::uniform_int_distribution<int>(-h, h)(random));
    return {x, y};
}

// The handler holds this scene as its listener, so the link is cut while the scene is still whole.
SceneBoard::~SceneBoard() { handler_.removeListener(); }

// Null when there is no grid, no tile at the cell, or a tile of another type; callers test the
// result.
CrosswordTile* SceneBoard::tileAt(Cell cell) const {
    Grid* grid = grid_.get();
    return grid ? dynamic_cast<CrosswordTile*>(grid->getTileAt(cell)) : nullptr;
}

void SceneBoard::create(const engine::SceneParams& params) {
    AppSettings& settings = context_.settings;
    scaleRatio_ = static_cast<float>(comm::utils::scaleRatio(stage().contentWidth()));
    // An explicit level is stored, so that a later visit without the parameter finds it again.
    // Only the explicit case plays the fly-in; the stored number is raised to at least 1.
    if (auto level = params.getInt("levelNum")) {
        currentLevelNum_ = *level;
        settings.set(AppSettings::sceneCurrentLevelKey, currentLevelNum_);
        enterBoard_ = true;
    } else {
        currentLevelNum_ = std::max(1, static_cast<int>(settings.getInt(AppSettings::sceneCurrentLevelKey)));
    }
    currentCrossword_ = context_.crosswordDB.loadPuzzle(context_.levelMapper.getLevel(currentLevelNum_));
    if (!currentCrossword_)
        engine::console("scene_board: level " + std::to_string(currentLevelNum_) +
                        " has no board in the puzzle database; showing an empty board");
    // The header comes before the test for a puzzle, so a level without one still has its back
    // control.
    showHeader();
    if (!currentCrossword_) return;
    completion_ =
        std::make_unique<LevelCompletion>(context_, scope(), view(), currentLevelNum_, *currentCrossword_,
                                          scaleRatio_, [this] { leaveToLevels(); });
    buildGrid();
    if (enterBoard_) animateCross();
}

void SceneBoard::showHeader() {
    const float W = stage().contentWidth();
    auto& header = view().add<PlayHeader>(W, context_.device.safeAreaTop, context_.settings, context_.sounds,
                                          currentLevelNum_, 38.0f, [this] { leaveToLevels(); });
    header_ = engine::Ref<PlayHeader>(header);
    const int stars = context_.levelStars.get(currentLevelNum_);
    for (int i = 1; i <= 3; ++i) {
        auto& star = header.add<engine::Image>(i <= stars ? "res/ui/starFilled.png" : "res/ui/starEmpty.png");
        star.name = "board_star_" + std::to_string(i);
        // The three stars stand at W - 165, W - 110 and W - 55; stars_ holds them from index 0.
        star.x = W - 220 + 55 * static_cast<float>(i);
        star.y = header.middle();
        stars_[static_cast<std::size_t>(i - 1)] = engine::Ref<engine::Image>(star);
    }
}

namespace {

// The grid is sized for all its rows and columns, but a board seldom uses them all: the cells in
// use are what the player sees, so they are what is centred.
void centreUsedCells(Grid& grid, const Crossword& board, float centreX, float centreY) {
    // The bounds start inverted, so the first used cell sets all four. If they are still inverted
    // after the loops, no cell is available and the grid stays where it was.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float top = left, bottom = right;
    for (int row = 1; row <= board.rows(); ++row) {
        for (int col = 1; col <= board.cols(); ++col) {
            if (!board.isAvailable({row, col})) continue;
            const engine::Point centre = grid.cellCenter({row, col});
            left = std::min(left, centre.x);
            right = std::max(right, centre.x);
            top = std::min(top, centre.y);
            bottom = std::max(bottom, centre.y);
        }
    }
    if (left > right) return;
    // Moves the grid so that the middle of the used cells lands on the target: with centres from
    // -200 to 100 and a target of 320, x becomes 320 + 50 = 370.
    grid.x = centreX - (left + right) / 2;
    grid.y = centreY - (top + bottom) / 2;
}

}  // namespace

void SceneBoard::buildGrid() {
    Crossword& board = *currentCrossword_;
    const float W = stage().contentWidth(), H = stage().contentHeight();
    Grid& grid = Grid::newInArea(stage(), view(),
                                 GridOptions{.centerX = W / 2,
                                             .centerY = H / 2,
                                             .rows = board.rows(),
                                             .cols = board.cols(),
                                             .width = 0.9f * W,
                                             .height = H - 200,
                                             .cellAspectRatio = 1,
                                             .rowPadding = 2,
                                             .colPadding = 2});
    grid.name = "board_grid";
    grid_ = engine::Ref<Grid>(grid);
    const std::string font = context_.settings.getText(AppSettings::lettersFont);
    // Unavailable cells get a tile too, marked as a hole, so the tiles are added row by row with
    // no cell skipped. layoutCells must follow, since both the centring and the fly-in read
    // laid-out positions.
    for (int row = 1; row <= board.rows(); ++row) {
        for (int col = 1; col <= board.cols(); ++col) {
            auto& tile = grid.addTile<CrosswordTile>(grid.getCellWidth(), grid.getCellHight(),
                                                     !board.isAvailable({row, col}), font);
            tile.name = "cell_" + std::to_string(row) + "_" + std::to_string(col);
        }
    }
    grid.layoutCells();
    centreUsedCells(grid, board, W / 2, H / 2);

    auto& finger = grid.add<engine::Image>("res/ui/finger.png");
    finger.name = "guide_finger";
    finger.anchorY = 0;
    finger.isVisible = false;
    finger_ = engine::Ref<engine::Image>(finger);

    handler_.setListener(this, grid);
    // The function keeps a reference to the puzzle owned by currentCrossword_. Replacing that
    // pointer later would require setting this function again.
    handler_.setAvailableCellFunction([&board](Cell cell) { return board.isAvailable(cell); });
}

// Each tween starts at a random offset and ends at the tile's present place, so the grid must be
// laid out before this runs. Holes fly in as well, unlike in animateCrossOut.
void SceneBoard::animateCross() {
    Grid& grid = *grid_.get();
    const float W = stage().contentWidth(), H = stage().contentHeight();
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            GridTile* tile = grid.getTileAt({row, col});
            if (!tile) continue;
            const engine::Point offset = randomFlyOffset(W, H, context_.random);
            scope().from(*tile, {.x = tile->x + offset.x,
                                 .y = tile->y + offset.y,
                                 .time = 1000,
                                 .easing = engine::easing::inOutSine});
            // For this puzzle a second tween waits out the 1000 ms flight, then brings each tile
            // from 1.1 times its scale back to normal.
            if (currentCrossword_->puzzleId() == "c_7")
                scope().from(*tile, {.xScale = 1.1f * tile->xScale,
                                     .yScale = 1.1f * tile->yScale,
                                     .time = 800,
                                     .delay = 1000,
                                     .easing = engine::easing::inOutSine});
        }
    }
}

void SceneBoard::animateCrossOut(int duration) {
    Grid* grid = grid_.get();
    if (!grid) return;
    const float W = stage().contentWidth(), H = stage().contentHeight();
    for (int row = 1; row <= grid->rows(); ++row) {
        for (int col = 1; col <= grid->cols(); ++col) {
            CrosswordTile* tile = tileAt({row, col});
            if (!tile || tile->isHole()) continue;
            const engine::Point offset = randomFlyOffset(W, H, context_.random);
            scope().to(*tile, {.x = tile->x + offset.x,
                               .y = tile->y + offset.y,
                               .time = duration,
                               .easing = engine::easing::inSine});
        }
    }
}

// The flag makes repeated calls return true without a second flight or a second scene change.
// Input stops first, so no word can be opened while the tiles fly out.
bool SceneBoard::leaveToLevels() {
    if (leaving_) return true;
    leaving_ = true;
    handler_.removeListener();
    animateCrossOut(800);
    const int level = currentLevelNum_;
    GameContext& context = context_;
    engine::SceneManager& manager = scenes();
    // The wait equals the 800 ms flight. The callback captures the context, the manager and a copy
    // of the level instead of the scene itself. The "level" parameter tells the levels scene which
    // tile's new stars to grow.
    scope().performWithDelay(
        800,
        [&context, &manager, level] {
            context.platform.fullScreenAds->showWithSpan(
                "P1", static_cast<int>(context.configuration.getInt(AppConfiguration::adsFsSpanSec)));
            engine::SceneParams params;
            params.set("level", level);
            manager.gotoScene("scene_levels", {engine::SceneEffect::slideRight, 300, std::move(params)});
        },
        1, engine::Ref<>(view()));
    scenes().nav.onBack = nullptr;
    return true;
}

void SceneBoard::fillBoard() {
    Crossword* board = currentCrossword_.get();
    if (!board) return;
    for (int row = 1; row <= board->rows(); ++row) {
        for (int col = 1; col <= board->cols(); ++col) {
            CrosswordTile* tile = tileAt({row, col});
            if (!tile || tile->isHole()) continue;
            // A cell without a stored value is left as it is, so unsolved cells get no letter
            // here.
            if (auto letter = board->getCellValue({row, col})) tile->setLetter(*letter);
        }
    }
}

// The old cells are switched off before the new ones go on; in the other order, a cell present in
// both lists would end up dark.
void SceneBoard::gridInputUpdate(const std::vector<Cell>& cells) {
    for (Cell cell : lastSelection_)
        if (CrosswordTile* tile = tileAt(cell)) tile->setSelected(false);
    for (Cell cell : cells)
        if (CrosswordTile* tile = tileAt(cell)) tile->setSelected(true);
    lastSelection_ = cells;
}

void SceneBoard::gridInputEnd(const std::vector<Cell>& cells) {
    // Forgotten first, so the next gridInputUpdate does not switch off cells that this method
    // leaves lit.
    lastSelection_.clear();
    // The listener is set only in buildGrid, after a puzzle has loaded, so the pointer is not null
    // here.
    Crossword& board = *currentCrossword_;
    const std::optional<Direction> orientation = board.orientation(cells);
    if (!orientation) {
        for (Cell cell : cells)
            if (CrosswordTile* tile = tileAt(cell)) tile->setSelected(false);
        return;
    }
    const std::optional<Cell> head = board.cellsHead(*orientation, cells);
    const Clue* clue = head ? board.getClue(*orientation, *head) : nullptr;
    // A run of cells that starts no word of that direction keeps its highlight and opens nothing.
    if (!clue) return;
    context_.howToPlay.stop();
    // Nothing else may be picked while this word opens.
    handler_.removeListener();
    markClue(*clue, cells);
}

// Spreads the highlight from the picked cells to both ends of the word, one cell per side every 80
// ms, then opens the clue. For five cells with indices 1 and 2 picked, before holds 0 and after
// holds 3, 4. That makes three ticks: 0 and 3 light up, then 4, then showClue runs.
void SceneBoard::markClue(const Clue& clue, const std::vector<Cell>& cells) {
    // The clue's pictures decode while its word lights up.
    if (clue.isImage()) {
        std::vector<std::string> pictures{cluePicturesFolder + clue.getQueston()};
        if (clue.q2()) pictures.push_back(cluePicturesFolder + *clue.q2());
        stage().prefetchImages(pictures);
    }
    const std::vector<Cell> positions = clue.getPositions();
    // A cell outside the clue yields positions.size(). The std::min below keeps the backward loop
    // in range for that value, and the forward loop then does not run.
    auto indexOf = [&positions](Cell cell) {
        return static_cast<int>(std::find(positions.begin(), positions.end(), cell) - positions.begin());
    };
    const int first = cells.empty() ? 0 : indexOf(cells.front());
    const int last = cells.empty() ? 0 : indexOf(cells.back());
    auto before = std::make_shared<std::vector<Cell>>();
    auto after = std::make_shared<std::vector<Cell>>();
    for (int i = std::min(first, static_cast<int>(positions.size())) - 1; i >= 0; --i)
        before->push_back(positions[static_cast<std::size_t>(i)]);
    for (int i = last + 1; i < static_cast<int>(positions.size()); ++i)
        after->push_back(positions[static_cast<std::size_t>(i)]);
    const int ticks = static_cast<int>(std::max(before->size(), after->size())) + 1;
    // Shared because the callback is not mutable and could not advance a counter captured by
    // value.
    auto next = std::make_shared<std::size_t>(0);
    markTimer_ = scope().performWithDelay(
        80,
        [this, &clue, before, after, next] {
            const std::size_t i = (*next)++;
            if (i >= before->size() && i >= after->size()) {
                showClue(clue);
                return;
            }
            if (i < before->size())
                if (CrosswordTile* tile = tileAt((*before)[i])) tile->setSelected(true);
            if (i < after->size())
                if (CrosswordTile* tile = tileAt((*after)[i])) tile->setSelected(true);
        },
        ticks, engine::Ref<>(view()));
}

// The clue is passed as an aliasing shared_ptr: it points at the clue but shares ownership of the
// whole crossword, so the clue stays valid after this scene is gone.
void SceneBoard::showClue(const Clue& clue) {
    handler_.removeListener();
    engine::SceneParams params;
    // The clue travels with the board that holds it.
    params.set("clue", std::shared_ptr<Clue>(currentCrossword_, const_cast<Clue*>(&clue)));
    params.set("crossword", currentCrossword_);
    params.set("levelNum", currentLevelNum_);
    scenes().gotoScene("scene_puzzle", {engine::SceneEffect::slideLeft, 300, std::move(params)});
}

// Lights the whole word, then darkens it from its last cell to its first, one every 100 ms. The
// timer runs once per cell, and willHide cancels it.
void SceneBoard::unmarkClue(const Clue& clue) {
    const std::vector<Cell> positions = clue.getPositions();
    for (Cell cell : positions)
        if (CrosswordTile* tile = tileAt(cell)) tile->setSelected(true);
    auto remaining = std::make_shared<std::vector<Cell>>(positions);
    unmarkClueTime_ = scope().performWithDelay(
        100,
        [this, remaining] {
            if (remaining->empty()) return;
            if (CrosswordTile* tile = tileAt(remaining->back())) tile->setSelected(false);
            remaining->pop_back();
        },
        static_cast<int>(positions.size()), engine::Ref<>(view()));
}

// Sends a wave along the word: tile k starts after 120 * (k + 1) ms and takes 400 ms to settle
// from a larger, shifted state. In a five-letter word the last tile starts at 600 ms and ends at
// 1000 ms, and its completion starts the star effects.
void SceneBoard::highlightSolved(const Clue& clue) {
    const std::vector<Cell> positions = clue.getPositions();
    for (std::size_t k = 0; k < positions.size(); ++k) {
        CrosswordTile* tile = tileAt(positions[k]);
        if (!tile) continue;
        // Brought forward so that the enlarged tile is drawn over its neighbours.
        tile->DisplayObject::toFront();
        const int delay = 120 * static_cast<int>(k + 1);
        const bool lastTile = k + 1 == positions.size();
        scope().from(*tile, {.xScale = 1.1f * tile->xScale,
                             .yScale = 1.1f * tile->yScale,
                             .time = 400,
                             .delay = delay,
                             .easing = engine::easing::outSine});
        engine::Tween move{.x = tile->x + 10,
                           .y = tile->y - 10,
                           .time = 400,
                           .delay = delay,
                           .easing = engine::easing::outSine};
        if (lastTile) move.onComplete = [this] { newSolvedEffects(); };
        scope().from(*tile, std::move(move));
    }
}

void SceneBoard::newSolvedEffects() {
    // The last tile's tween may finish after willHide has run, and a level without a puzzle has no
    // completion_.
    if (!isBoardVisible_ || !completion_) return;
    completion_->newSolvedEffects(stars_);
}

// Finds the clue by id, since the address in the parameters belongs to another copy of the puzzle.
// Null when no clue was passed, no puzzle loaded or no id matches.
const Clue* SceneBoard::clueFromParams() const {
    auto clue = params().getObject<Clue>("clue");
    if (!clue || !currentCrossword_) return nullptr;
    // The clue came from the board of the last visit; this visit reloaded it from storage.
    for (const Clue& mine : currentCrossword_->allClues())
        if (mine.clueId() == clue->clueId()) return &mine;
    return nullptr;
}

void SceneBoard::willShow() {
    engine::NavigationState& nav = scenes().nav;
    nav.returnTo = "scene_levels";
    scope().setOnBack([this] { return leaveToLevels(); });
    // The back action is set before this test, so an empty board can still be left.
    if (!completion_) return;
    completion_->updateProgress();
    fillBoard();
}

// Level 1 guides the player through two words starting at row 2, column 7. With a stored count of
// 0, n is 1 and the across word is shown; after one return from a clue, n is 2 and it is the down
// word. From n = 3 on there is no guide.
void SceneBoard::showHelp() {
    const int n = static_cast<int>(context_.settings.getInt(AppSettings::backFromQuesCountKey)) + 1;
    if (currentLevelNum_ != 1 || n > 2 || !currentCrossword_ || !grid_ || !finger_) return;
    const Clue* clue = currentCrossword_->getClue(n == 1 ? Direction::across : Direction::down, {2, 7});
    if (!clue) return;
    context_.howToPlay.showHelpForLevel(*clue, *grid_.get(), *grid_.get(), *finger_.get(), 1000);
}

void SceneBoard::didShow() {
    AppSettings& settings = context_.settings;
    context_.platform.crashLog->log("scene_board did show");
    context_.platform.analytics->showScene(boardSceneName);
    isBoardVisible_ = true;
    const Clue* clue = clueFromParams();
    if (params().has("clue")) {
        // The count stops at 3, already past the last guide. It is raised before showHelp reads
        // it, so a return from the first clue moves straight on to the second guide.
        const int count = static_cast<int>(settings.getInt(AppSettings::backFromQuesCountKey));
        if (count < 3) settings.set(AppSettings::backFromQuesCountKey, count + 1);
    }
    // A solved word plays its wave first and leaves the star effects to the last tile. Otherwise
    // new stars are celebrated at once, and an unsolved clue fades and is used for a local
    // notification.
    if (clue && params().getBool("solved").value_or(false)) {
        highlightSolved(*clue);
    } else {
        if (completion_ && completion_->newStars()) newSolvedEffects();
        if (clue) {
            unmarkClue(*clue);
            makeLocalNotification(*context_.platform.notifications, *clue);
        }
    }
    showHelp();
    scenes().nav.backDisabled = false;
    context_.platform.analytics->reportOnce("1BoardOpen");
}

void SceneBoard::willHide() {
    // Cleared first, so a highlight that ends during the scene change starts no celebration.
    isBoardVisible_ = false;
    scenes().nav.onBack = nullptr;
    context_.howToPlay.stop();
    scope().cancel(unmarkClueTime_);
    handler_.removeListener();
}

void SceneBoard::didHide() {
    context_.platform.analytics->hideScene(boardSceneName);
    scenes().removeHidden();
}

}  // namespace play
