// The rules an editor reads a clue by, beyond its form: a question that gives its answer away,
// an answer that another spelling a player may type would also be, digits, the honorific after
// the Prophet's name, the copy of titles and questions; and across boards, answers that nearly
// repeat, two clues on one topic on a board or too many in a pack, a clue that answers another
// of its pack. Each problem is one readable line.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle_database.h"

namespace content {

// What the clue bank knows of a clue beyond its record.
struct ClueFacts {
    std::vector<std::string> alternatives;  // other accepted spellings, same-length synonyms
    std::vector<std::string> topics;        // what the clue is about, besides its answer
};

// Spellings a right player may type instead of the answer: the entry's own alternatives and,
// for an answer that begins with an alef, the same with the other alefs (إسطنبول, اسطنبول).
std::vector<std::string> acceptedSpellings(std::string_view answer, std::span<const std::string> alternatives);

// The letters that must stay off the keys so that no accepted spelling of the same length
// can be typed with them: the letters each needs beyond the answer's own.
std::set<std::string, std::less<>> lettersOffTheKeys(std::string_view answer,
                                                     std::span<const std::string> alternatives);

// Categories whose question quotes a text to complete.
bool isCompletion(std::string_view cat);

// Every problem of the clue's texts: its question gives the answer away, digits other than the
// Arabic-Indic ones, the Prophet named without the honorific written out or a ligature for it,
// the copy of the question and the title (NFC, hamzat wasl, a space before ! or ؟...).
std::vector<std::string> clueTextProblems(const ClueRecord& clue, std::string_view cat);

// The keys of a placed clue (answer and extra letters) spell another accepted spelling.
std::vector<std::string> alternativeOnKeys(const ClueRecord& clue, std::span<const std::string> alternatives);

struct PlacedClue {
    int board;  // from 1
    const ClueRecord* clue;
    const ClueFacts* facts;  // none for a clue the bank no longer holds
    std::string name;        // for messages
    std::string cat;         // its category's short name, empty for a title of its own
};

inline constexpr int kBoardsPerPack = 9;
// Kinds of clue (text, split, flag…) every whole pack holds.
inline constexpr int kMinKindsPerPack = 5;
inline constexpr int kTopicsPerBoard = 1;
inline constexpr int kTopicsPerPack = 2;

// What `clue` is about: its topics, and the countries of `countries` it names or answers.
std::set<std::string, std::less<>> topicsOf(const PlacedClue& clue, std::span<const std::string> countries);

// Problems between clues: answers that nearly repeat anywhere; a topic twice on a board or
// more than twice in a pack; a question that names the answer of another clue of its pack.
std::vector<std::string> crossClueProblems(std::span<const PlacedClue> clues, std::span<const std::string> countries);

}  // namespace content
