#include "hints/shadow_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"

namespace {

// The saved level grows by a small step a press; used as the tint itself, three presses still left
// the picture black. A power of 0.6 makes every paid step visibly lighter (0.06 already shows
// 30% of the picture's light), and the picture is fully lit from `fullLightLevel` on.
constexpr double fullLightLevel = 0.45;

float brightness(double level) {
    return static_cast<float>(std::clamp(std::pow(std::max(level, 0.0) / fullLightLevel, 0.6), 0.0, 1.0));
}

void tint(const engine::Ref<engine::Image>& picture, double level) {
    if (engine::Image* image = picture.get()) image->tint = engine::Color::grey(brightness(level));
}

}  // namespace

ShadowPicture::ShadowPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState,
                             engine::Image& picture)
    : scope_(scope),
      clue_(clue),
      hintsState_(hintsState),
      picture_(picture),
      level_(hintsState.get(clue.clueId())) {
    tint(picture_, level_);
}

bool ShadowPicture::hintStep() {
    level_ += lightStep;
    tint(picture_, level_);
    hintsState_.set(clue_.clueId(), level_);
    return level_ < paidBelow;
}

SolveReveal ShadowPicture::solveReveal() {
    SolveReveal reveal{.returnDelayMs = 1500};
    auto running = std::make_shared<double>(level_);
    for (int step = 0; step < revealSteps; ++step) {
        reveal.timers.push_back(scope_.performWithDelay(
            step * revealStepMs,
            [running, picture = picture_] {
                *running += revealStep;
                tint(picture, *running);
            },
            1, picture_));
    }
    return reveal;
}
