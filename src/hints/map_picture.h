// A map clue: the map starts zoomed in (by the clue's own factor, else 2) so that only its
// middle shows, and two radar hints zoom it out to the scale at which it fits the frame.
#pragma once

#include "engine/anim/easing.h"
#include "engine/display/image.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;

class MapPicture final : public PictureKind {
public:
    // The factor by which the screen multiplies the frame before fitting the map into it.
    static double zoomOf(const Clue& clue);

    // `map` was fitted into the frame times zoomOf(clue) at `fittedScale`; a saved scale, when
    // there is one, replaces it.
    MapPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Image& map,
               float fittedScale);

    const char* hintName() const override { return uiTexts::hintRadar; }
    bool canUncover() const override { return scale_ >= orgScale_ + 0.1; }
    bool hintStep() override;
    SolveReveal solveReveal() override;

    double orgScale() const { return orgScale_; }
    double stepScale() const { return stepScale_; }
    // Where the map is going (the hint's last target), not where an animation has got to.
    double scale() const { return scale_; }

private:
    void zoomTo(double scale, int timeMs, engine::Easing easing);

    engine::Scope& scope_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
    engine::Ref<engine::Image> map_;
    double orgScale_;
    double stepScale_;
    double scale_;
};
