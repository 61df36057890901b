/*
 * Tells a question piece by piece, with told_ as the one piece of progress: the text, the saved
 * state and the remaining steps all follow from it. Hints and the solved clue's timers go through
 * the same hintStep(), so the parts told on solving are saved too.
 */
#include "hints/split_text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/clue.h"
#include "model/clue_hints_state.h"

std::vector<std::string> SplitText::parts(const std::string& question) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= question.size()) {
        // Without a further mark, find() gives npos and the end becomes the text's size, which
        // also ends the loop. "A$$B" gives "A" and "B"; the empty run between the marks is
        // skipped.
        const std::size_t end = std::min(question.find('$', start), question.size());
        if (end > start) result.push_back(question.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

SplitText::SplitText(engine::Scope& scope, const Clue& clue, ClueHintsState& hintsState,
                     engine::Text& clueText)
    : scope_(scope), clue_(clue), hintsState_(hintsState), text_(clueText), parts_(parts(clue.getQueston())) {
    const int most = std::max(static_cast<int>(parts_.size()) - 1, 0);
    const double saved = hintsState.get(clue.clueId());
    // The saved number may not suit the question: with 3 parts a saved 5 becomes 2, and the
    // difference is logged. Without the clamp show() would read past the parts.
    told_ = std::clamp(static_cast<int>(std::lround(saved)), 0, most);
    if (told_ != saved)
        engine::console("clueHints_Stat: " + clue.clueId() + " told " + std::to_string(saved) + " of " +
                        std::to_string(parts_.size()) + " parts, showing " + std::to_string(told_));
    // A question of one part keeps the text and font size it came with.
    if (parts_.size() > 1) {
        clueText.setFontSize(partsFontSize);
        show();
    }
}

bool SplitText::canUncover() const {
    return parts_.size() > 1 && told_ + 1 < static_cast<int>(parts_.size());
}

bool SplitText::hintStep() {
    // Callers check canUncover() first; there is no bound here, and show() indexes parts_ up to
    // told_.
    ++told_;
    show();
    hintsState_.set(clue_.clueId(), told_);
    return true;
}

SolveReveal SplitText::solveReveal() {
    // With 4 parts and 1 told, two timers fire at 0 and 1000 ms and the screen returns at 3000,
    // leaving the last part up for two seconds.
    SolveReveal reveal{.returnDelayMs = (static_cast<int>(parts_.size()) - told_) * revealPartMs};
    const int untold = canUncover() ? static_cast<int>(parts_.size()) - 1 - told_ : 0;
    for (int k = 0; k < untold; ++k) {
        reveal.timers.push_back(scope_.performWithDelay(
            k * revealPartMs,
            [this] {
                // Checked again when the timer fires, as a hint in the meantime may have told the
                // last part already.
                if (canUncover()) hintStep();
            },
            1, text_));
    }
    return reveal;
}

void SplitText::show() {
    engine::Text* text = text_.get();
    if (!text) return;
    // The whole text is rebuilt from told_, so a restored clue and a fresh step give the same
    // result. There must be at least one part.
    std::string shown = parts_.front();
    for (int k = 1; k <= told_; ++k) shown += "\n" + parts_[k];
    text->setText(std::move(shown));
}
