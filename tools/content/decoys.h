// Decoy letters for a clue's keyboard: letters a player could reasonably try (those that look or
// sound like the answer's letters, then frequent ones). A look-alike that turns the answer into
// another dictionary word (جمل and حمل) is the second answer a player would type, so it waits
// until no other letter is left, and other letters that make a word are drawn rarely; a decoy
// that lets the keys spell another answer of the bank comes last of all.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/arabic_dictionary.h"
#include "content/seeded_random.h"

namespace content {

// What a decoy lets the keys spell besides the answer.
enum class DecoyClash {
    none,
    word,    // the answer with one letter changed into this one is a dictionary word
    answer,  // another answer of the bank
};

struct DecoyChoice {
    std::string extra;      // hand-picked letters first, then the decoys
    int wordClashes = 0;    // decoys that change the answer into a dictionary word
    int answerClashes = 0;  // decoys that let the keys spell another answer
};

class DecoyPicker {
public:
    // `dictionary` must outlive the picker; `answers` are every answer of the bank.
    DecoyPicker(const ArabicDictionary& dictionary, std::span<const std::string> answers);

    // Fills the keyboard to 12 keys beside `answer`, keeping `handPicked` (letters already
    // checked to fit) and never taking a letter of `offKeys` (those that would spell another
    // accepted spelling). The decoys are distinct and none repeats a key already there.
    DecoyChoice pick(std::string_view answer, std::string_view handPicked,
                     const std::set<std::string, std::less<>>& offKeys, SeededRandom& random) const;

private:
    // Another answer of the bank, from the keys with the decoy.
    DecoyClash spellsWithKeys(std::string_view answer, const std::vector<std::string>& keys,
                              const std::string& decoy) const;
    // The answer with one of its letters changed into the decoy.
    DecoyClash changesAnswer(std::string_view answer, const std::string& decoy) const;

    const ArabicDictionary& dictionary_;
    std::set<std::string, std::less<>> answers_;  // without blanks
    // Each answer's letters, sorted, by letter count.
    std::map<std::size_t, std::vector<std::pair<std::string, std::vector<std::string>>>> answersByLength_;
};

}  // namespace content
