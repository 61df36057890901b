/*
 * Prepares the second picture at zero alpha and swaps it for the first by running two opposite
 * fades through the scope. A stored hint starts that swap during construction; otherwise
 * hintStep() or solveReveal() does.
 */
#include "hints/doubled_picture.h"

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"
#include "ui/img_utils.h"

DoubledPicture::DoubledPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState,
                               engine::Group& group, engine::Image& first, float boxW, float boxH)
    : scope_(scope), clue_(clue), hintsState_(hintsState), first_(first) {
    if (clue.q2()) {
        secImage_ = imgUtils::fitIn(scope.stage(), group, cluePicturesFolder + *clue.q2(), boxW, boxH,
                                    first.x, first.y)
                        .image;
        if (secImage_) secImage_->alpha = 0;
    }
    if (hintsState.get(clue.clueId()) > 0) {
        crossFade(1000, 1400, 200);
        doubleExposed_ = true;
    }
}

bool DoubledPicture::hintStep() {
    // Stored before the fade starts, so a clue built again later opens with the swap. Call this
    // only while canUncover() is true, since the second picture is used here without a test.
    hintsState_.set(clue_.clueId(), 1);
    secImage_->isVisible = true;
    doubleExposed_ = true;
    crossFade(800, 1200, 0);
    return true;
}

SolveReveal DoubledPicture::solveReveal() {
    // The longer fade ends at 1400 ms, 600 ms before the return delay runs out.
    crossFade(1000, 1400, 0);
    return {.returnDelayMs = 2000};
}

void DoubledPicture::crossFade(int firstMs, int secondMs, int delayMs) {
    if (engine::Image* first = first_.get())
        scope_.to(*first, engine::Tween{.alpha = 0, .time = firstMs, .delay = delayMs});
    if (engine::Image* second = secImage_.get())
        scope_.to(*second, engine::Tween{.alpha = 1, .time = secondMs, .delay = delayMs});
}
