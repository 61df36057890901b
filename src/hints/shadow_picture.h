// A shadow clue: the picture is tinted to a dark silhouette that each light hint greys up by
// 0.06. Past a grey of 0.4 the picture is plain enough that further light is free.
#pragma once

#include "engine/display/image.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;

class ShadowPicture final : public PictureKind {
public:
    static constexpr double lightStep = 0.06;
    static constexpr double paidBelow = 0.4;
    static constexpr double revealStep = 0.07;
    static constexpr int revealSteps = 9;
    static constexpr int revealStepMs = 100;

    ShadowPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Image& picture);

    const char* hintName() const override { return uiTexts::hintLight; }
    bool canUncover() const override { return true; }
    bool hintStep() override;
    // Lightens in steps without saving: a solved clue is not drawn from its hint state again.
    SolveReveal solveReveal() override;

    double level() const { return level_; }

private:
    engine::Scope& scope_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
    engine::Ref<engine::Image> picture_;
    double level_;
};
