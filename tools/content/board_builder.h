// The board builder: lays the clue bank out into the boards of the shipped puzzles, easy boards
// first, with kinds and categories mixed on every board and every keyboard filled with decoys.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/arabic_dictionary.h"
#include "content/clue_bank.h"
#include "model/puzzle_database.h"

namespace content {

// Every kind of clue appears in the first packs, so a new player meets them all.
inline constexpr int kIntroPacks = 3;

struct BuildOptions {
    std::uint64_t seed = 1;
    // Fewer boards than this is a failure (packs 1 to 6 are promised to players).
    int minBoards = 6 * kBoardsPerPack;
    int maxBoards = kMaxBoards;
    // Boards of the current database kept as they are, from board 1: players' saved progress is
    // keyed by board id, so boards already shipped never change when packs are added.
    int keepBoards = 0;
};

struct BuiltBoard {
    BoardRecord record;
    // The bank entry of each clue, in clue order; none for a kept clue whose answer left the bank.
    std::vector<const BankEntry*> entries;
    bool kept = false;        // taken unchanged from the current database
    bool relaxedMix = false;  // laid out with looser limits on repeated kinds and categories
    double meanScore() const;
    // Cells holding a letter, over all the grid's cells.
    double fillRatio() const;
};

struct Leftover {
    const BankEntry* entry;
    std::string reason;
};

struct BuildResult {
    std::vector<BuiltBoard> boards;                // empty whenever `errors` is not
    std::vector<std::string> errors;               // why the bank cannot be laid out
    std::vector<std::string> notes;                // what a content author should look at
    std::vector<Leftover> leftovers;               // bank entries on no board
    std::vector<const BankEntry*> unknownAnswers;  // answers on the boards the dictionary does not know
    int wordClashes = 0;                           // decoys that change the answer into a dictionary word
    int answerClashes = 0;                         // decoys that let the keys spell another answer
    std::vector<std::string> keptChanges;          // what changed in a kept clue, and why
    bool ok() const { return errors.empty(); }
};

using Progress = std::function<void(const std::string&)>;

// The same bank, dictionary, seed and kept boards always give the same boards. `kept` come first,
// unchanged, and their answers are not used again.
BuildResult buildBoards(const ClueBank& bank, const ArabicDictionary& dictionary, const BuildOptions& options,
                        std::span<const BoardRecord> kept = {}, const Progress& progress = {});

}  // namespace content
