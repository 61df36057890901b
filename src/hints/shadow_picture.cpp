#include "hints/shadow_picture.h"

#include <memory>

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"

namespace {

void tint(const engine::Ref<engine::Image>& picture, double level) {
    if (engine::Image* image = picture.get()) image->tint = engine::Color::grey(static_cast<float>(level));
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
