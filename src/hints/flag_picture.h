// A flag clue: the flag is drawn fully grey and its hint (or the solved clue) brings the
// colours back.
#pragma once

#include "engine/display/image.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;

class FlagPicture final : public PictureKind {
public:
    // A flag coloured on an earlier visit shows grey for a moment, then regains its colours.
    FlagPicture(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Image& flag);

    const char* hintName() const override { return uiTexts::hintColor; }
    bool canUncover() const override;
    bool hintStep() override;
    SolveReveal solveReveal() override;

private:
    void colour(int delayMs);

    engine::Scope& scope_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
    engine::Ref<engine::Image> flag_;
    bool coloured_ = false;
};
