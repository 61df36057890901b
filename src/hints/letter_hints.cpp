/*
 * Carries out the two letter hints by changing the keyboard and the stored puzzle together, so the
 * letters on screen agree with what is kept. Each apply() picks at random with the shared
 * generator and calls completed() last. A return before that call means the hint had nothing to
 * do, and so it is not reported as having taken effect.
 */
#include "hints/letter_hints.h"

#include <algorithm>

#include "config/app_configuration.h"
#include "input/keyboard.h"
#include "model/clue.h"
#include "model/crossword.h"
#include "model/string_utils.h"
#include "model/ui_texts.h"

RevealHint::RevealHint(const Clue& clue, Keyboard& keyboard, Crossword& crossword,
                       const AppConfiguration& configuration, std::mt19937& random, CompletedFn onCompleted)
    : Hint(uiTexts::hintReveal, static_cast<int>(configuration.getInt(AppConfiguration::hintRevealCostKey)),
           std::move(onCompleted)),
      clue_(clue),
      keyboard_(keyboard),
      crossword_(crossword),
      random_(random) {}

void RevealHint::apply() {
    // Typed letters must leave the holder before the empty places are read, or the places they
    // fill would not be candidates.
    keyboard_.clearWord();
    std::vector<int> empty = keyboard_.getHiddenLetters();
    if (empty.empty()) return;
    // Shuffling the places and taking the first gives each empty place the same chance.
    std::shuffle(empty.begin(), empty.end(), random_);
    const int place = empty.front();
    const std::string letter = stringUtils::charAt(clue_.getAnswer(true), place);
    keyboard_.lettersToHolder({ExposedLetter{place, letter}}, true);
    crossword_.revealLetter(clue_, place);
    completed();
}

RemoveHint::RemoveHint(Clue& clue, Keyboard& keyboard, const AppConfiguration& configuration,
                       std::mt19937& random, CompletedFn onCompleted)
    : Hint(uiTexts::hintRemove, static_cast<int>(configuration.getInt(AppConfiguration::hintRemoveCostKey)),
           std::move(onCompleted)),
      clue_(clue),
      keyboard_(keyboard),
      count_(static_cast<int>(configuration.getInt(AppConfiguration::hintRemoveCountKey))),
      random_(random) {}

void RemoveHint::apply() {
    std::vector<std::string> decoys = stringUtils::strToArr(clue_.getAnswerExtra());
    std::shuffle(decoys.begin(), decoys.end(), random_);
    // The count is raised to at least 0 before the unsigned cast, since a negative one would turn
    // huge and take every decoy. With 5 decoys, a count of 3 keeps 3 and a count of -1 keeps none.
    decoys.resize(std::min<std::size_t>(decoys.size(), static_cast<std::size_t>(std::max(count_, 0))));
    if (decoys.empty()) return;
    // The word is cleared after the empty check, so a press that finds no decoys leaves the typed
    // letters alone.
    keyboard_.clearWord();
    keyboard_.removeKeys(decoys);
    clue_.removeExtra(decoys);
    completed();
}
