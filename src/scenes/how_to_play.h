// The guide of the first level: the board dims except one word and a finger slides along it,
// from its first cell to its last, three times. Its state lasts for the whole run.
#pragma once

#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/time/timers.h"
#include "input/grid.h"
#include "model/clue.h"

namespace engine {
class Scope;
}

namespace play {

class HowToPlay {
public:
    static constexpr int passes = 3;
    static constexpr int passMs = 2000;
    static constexpr int passSpacingMs = passMs + 1500;

    explicit HowToPlay(engine::Scope& scope) : scope_(scope) {}
    ~HowToPlay();
    HowToPlay(const HowToPlay&) = delete;
    HowToPlay& operator=(const HowToPlay&) = delete;

    // Dims `parent` (the board's grid) but the clue's tiles and runs the passes, the first
    // after `delay` ms.
    void showHelpForLevel(const Clue& clue, Grid& grid, engine::Group& parent, engine::Image& finger,
                          int delay);
    void stop();
    bool stopped() const { return stopped_; }
    int pendingPasses() const { return static_cast<int>(pending_.size()); }

private:
    void moveFingerAlongPath();

    engine::Scope& scope_;
    engine::Ref<engine::Image> finger_;
    engine::Ref<Grid> grid_;
    std::vector<Cell> path_;
    bool stopped_ = true;
    std::vector<engine::TimerId> pending_;
};

}  // namespace play
