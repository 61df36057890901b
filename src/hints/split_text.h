// A question told in parts (separated by "$" in the question text): the first part shows, each
// "tell me more" adds the next one on its own line, and the solved clue tells the rest one part
// a second.
#pragma once

#include <string>
#include <vector>

#include "engine/display/text.h"
#include "hints/picture_kind.h"
#include "model/ui_texts.h"

namespace engine {
class Scope;
}
class Clue;
class ClueHintsState;

class SplitText final : public PictureKind {
public:
    static constexpr float partsFontSize = 35;
    static constexpr int revealPartMs = 1000;

    // The non-empty runs of `question` between its "$" marks.
    static std::vector<std::string> parts(const std::string& question);

    // Shows the first part and the parts told on earlier visits.
    SplitText(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState, engine::Text& clueText);

    const char* hintName() const override { return uiTexts::hintTellMore; }
    bool canUncover() const override;
    bool hintStep() override;
    SolveReveal solveReveal() override;

    int told() const { return told_; }

private:
    void show();

    engine::Scope& scope_;
    const Clue& clue_;
    ClueHintsState& hintsState_;
    engine::Ref<engine::Text> text_;
    std::vector<std::string> parts_;
    int told_ = 0;  // parts shown after the first
};
