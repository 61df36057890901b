/*
 * Keeps a map clue at one of a few zoom levels between its fitted, zoomed-in scale and the scale
 * that shows it whole. The target scale is stored apart from the image, so a hint counts and is
 * saved at once while the tween catches up.
 */
#include "hints/map_picture.h"

#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"

double MapPicture::zoomOf(const Clue& clue) {
    const auto& p = clue.getParam();
    if (!p) return 2;
    // The zoom is a divisor in the constructor, so zero must not get through.
    if (*p > 0) return *p;
    engine::console("clue " + clue.clueId() + ": map zoom " + std::to_string(*p) +
                    " is not positive, using 2");
    return 2;
}

MapPicture::MapPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Image& map,
                       float fittedScale)
    : scope_(scope), clue_(clue), hintsState_(hintsState), map_(map) {
    const double s = fittedScale;
    const double z = zoomOf(clue);
    // With s = 1 and z = 2 the whole map fits at 0.5 and a step is -0.25, so two hints go 1, 0.75,
    // 0.5. The 0.1 margin in canUncover() absorbs rounding: 0.75 passes the limit of 0.6 and 0.5
    // does not.
    orgScale_ = s / z;
    stepScale_ = -(s - s / z) / 2;
    const double saved = hintsState.get(clue.clueId());
    scale_ = saved > 0 ? saved : s;
    map.xScale = map.yScale = static_cast<float>(scale_);
}

bool MapPicture::hintStep() {
    scale_ += stepScale_;
    hintsState_.set(clue_.clueId(), scale_);
    zoomTo(scale_, 400, engine::easing::inOutBack);
    return true;
}

SolveReveal MapPicture::solveReveal() {
    // The saved scale and scale_ stay as they were; this is just the closing animation, with 500
    // ms left to look before the return.
    zoomTo(orgScale_, 800, engine::easing::linear);
    return {.returnDelayMs = 1300};
}

void MapPicture::zoomTo(double scale, int timeMs, engine::Easing easing) {
    engine::Image* map = map_.get();
    if (!map) return;
    // An earlier zoom may still be running and would pull the same scales towards its old target.
    scope_.cancelAll(*map);
    const auto target = static_cast<float>(scale);
    scope_.to(*map, engine::Tween{.xScale = target, .yScale = target, .time = timeMs, .easing = easing});
}
