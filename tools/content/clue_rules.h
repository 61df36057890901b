// The rules one clue keeps wherever it is written (the shipped puzzles or the clue bank): its
// answer, its extra letters, its picture paths, its picture parameter and its split text. Each
// problem is one readable line that starts with the field it is about.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle_database.h"

namespace content {

// Whether `letter` (one character, as the model splits texts) is a letter of the Arabic
// alphabet an answer can be built from: hamza forms, taa marbuta and alif maqsura included;
// diacritics, tatweel and the letters of other alphabets not.
bool isAnswerLetter(std::string_view letter);

// Arabic letters and single blanks between words, at most the keyboard's 12 characters.
std::optional<std::string> answerProblem(std::string_view answer);

// Extra letters are answer letters only. With `mustFill` there are exactly as many as fill the
// keyboard beside the answer; otherwise (hand-picked letters the builder completes) at most that.
std::optional<std::string> extraLettersProblem(std::string_view answer, std::string_view extra,
                                               bool mustFill);

// The parts of a split question, as the puzzle screen shows them: the non-empty runs between "$".
std::vector<std::string> splitParts(std::string_view question);

// Every problem of the clue's answer, pictures (their paths, not the files), picture parameter
// and split text. Titles and extra letters are checked by the callers, whose rules differ.
std::vector<std::string> clueProblems(const ClueRecord& clue);

}  // namespace content
