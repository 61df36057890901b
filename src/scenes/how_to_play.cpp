/*
 * Plays a timed finger animation over a clue's cells. showHelpForLevel resets any earlier run,
 * dims the board and queues one timer per pass; each timer calls moveFingerAlongPath, and stop
 * cancels both timers and movement. The finger and grid are held as refs and checked at each pass,
 * since the guide can outlive the board.
 */
#include "scenes/how_to_play.h"

#include <algorithm>

#include "engine/anim/easing.h"
#include "engine/display/rect.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace play {

// The timers capture this and live in a borrowed scope, so any still waiting must not fire after
// destruction.
HowToPlay::~HowToPlay() {
    for (engine::TimerId id : pending_) scope_.cancel(id);
}

void HowToPlay::showHelpForLevel(const Clue& clue, Grid& grid, engine::Group& parent, engine::Image& finger,
                                 int delay) {
    // Clears an earlier run first; otherwise its passes would mix with the new ones.
    stop();
    finger_ = engine::Ref<engine::Image>(finger);
    grid_ = engine::Ref<Grid>(grid);
    stopped_ = false;

    // Added in front of the board's existing children; the clue's tiles are then raised above it
    // and so stay bright.
    auto& dim = parent.add<engine::Rect>(scope_.stage().contentWidth(), scope_.stage().contentHeight());
    dim.name = "guide_dim";
    dim.fillColor = engine::Color::black();
    dim.alpha = 0;
    scope_.to(dim, {.alpha = 0.55f, .time = 600, .delay = 800});

    const std::vector<Cell> positions = clue.getPositions();
    // Needs a clue with at least one cell. Only the two ends are kept, as the finger moves in a
    // straight line.
    path_ = {positions.front(), positions.back()};
    for (Cell cell : positions)
        if (GridTile* tile = grid.getTileAt(cell)) tile->DisplayObject::toFront();
    finger.DisplayObject::toFront();
    grid.DisplayObject::toFront();

    for (int i = 1; i <= passes; ++i) {
        // The callback needs its own id, which is known only once performWithDelay returns, so
        // both share it through a pointer. With a delay of 500 the passes start at 500, 4000 and
        // 7500 ms.
        auto id = std::make_shared<engine::TimerId>();
        *id = scope_.performWithDelay(passSpacingMs * (i - 1) + delay, [this, id] {
            std::erase(pending_, *id);
            moveFingerAlongPath();
        });
        pending_.push_back(*id);
    }
}

void HowToPlay::moveFingerAlongPath() {
    engine::Image* finger = finger_.get();
    Grid* grid = grid_.get();
    if (stopped_ || !finger || !grid) return;
    GridTile* first = grid->getTileAt(path_.front());
    GridTile* last = grid->getTileAt(path_.back());
    if (!first || !last) return;
    finger->x = first->x;
    // Half a cell below the tile's centre, so the finger points from the lower edge and leaves the
    // letter visible.
    finger->y = first->y + grid->getCellHight() / 2;
    finger->isVisible = true;
    scope_.to(*finger, {.x = last->x,
                        .y = last->y + grid->getCellHight() / 2,
                        .time = passMs,
                        .easing = engine::easing::inOutCubic,
                        .onComplete = [ref = finger_] {
                            if (engine::Image* f = ref.get()) f->isVisible = false;
                        }});
}

void HowToPlay::stop() {
    stopped_ = true;
    if (engine::Image* finger = finger_.get()) {
        // Cancelled before hiding, so a running slide does not keep moving the finger. Calling
        // stop with nothing running is harmless.
        scope_.cancelAll(*finger);
        finger->isVisible = false;
    }
    for (engine::TimerId id : pending_) scope_.cancel(id);
    pending_.clear();
}

}  // namespace play
