// A clue with a second picture (an equation among them): the second one waits, invisible, over
// the first in the same masked group, and the hint or the solved clue cross-fades to it.
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;

class DoubledPicture final : public PictureKind {
public:
    // `first` is the fitted first picture in `group`; the second (q2 in the clue pictures) is fitted into the
    // same box and, when the hint was already used, faded in.
    DoubledPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Group& group,
                   engine::Image& first, float boxW, float boxH);

    const char* hintName() const override { return uiTexts::hintSecondPicture; }
    bool canUncover() const override { return !doubleExposed_ && secImage_; }
    bool hintStep() override;
    SolveReveal solveReveal() override;

    engine::Image* secImage() const { return secImage_.get(); }
    bool doubleExposed() const { return doubleExposed_; }

private:
    void crossFade(int firstMs, int secondMs, int delayMs);

    engine::Scope& scope_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
    engine::Ref<engine::Image> first_;
    engine::Ref<engine::Image> secImage_;
    bool doubleExposed_ = false;
};
