/*
 * Greys the flag at construction and tweens its desaturation back to 0, after a short delay if the
 * hint is already stored, or at once from hintStep() and solveReveal().
 */
#include "hints/flag_picture.h"

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"

FlagPicture::FlagPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState,
                         engine::Image& flag)
    : scope_(scope), clue_(clue), hintsState_(hintsState), flag_(flag) {
    flag.desaturation = 1;
    if (hintsState.get(clue.clueId()) > 0) {
        coloured_ = true;
        colour(500);
    }
}

// The flag is still fully grey while a colouring already paid for waits to start.
bool FlagPicture::canUncover() const {
    const engine::Image* flag = flag_.get();
    // The exact comparison works because the constructor assigns 1. It also rules the hint out
    // once solveReveal() has begun colouring, as that leaves coloured_ unset.
    return !coloured_ && flag && flag->desaturation == 1;
}

bool FlagPicture::hintStep() {
    hintsState_.set(clue_.clueId(), 1);
    coloured_ = true;
    colour(0);
    return true;
}

SolveReveal FlagPicture::solveReveal() {
    colour(0);
    // The tween lasts 1000 ms, which leaves 300 ms of full colour.
    return {.returnDelayMs = 1300};
}

void FlagPicture::colour(int delayMs) {
    if (engine::Image* flag = flag_.get())
        scope_.to(*flag, engine::Tween{.desaturation = 0, .time = 1000, .delay = delayMs});
}
