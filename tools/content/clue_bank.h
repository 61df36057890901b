// The clue bank: the clue entries of every res-src/bank/*.json file, read and checked before the
// board builder lays them out. An entry is one clue without its place on a board.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/clue_kind.h"
#include "content/editorial_rules.h"
#include "model/puzzle_database.h"

namespace content {

struct BankEntry {
    std::string where;  // file and entry number, for messages: "text.json, entry 12 "قصير""
    std::string file;
    std::string cat;
    ClueKind kind = ClueKind::text;
    // q, q2, a, p and sp as the bank gives them; t is the clue's own title or the category's;
    // e holds the hand-picked decoys, which the builder completes. Texts are in NFC.
    ClueRecord clue;
    // The other accepted spellings (`alt`) and the topics (`topic`).
    ClueFacts facts;
    // How hard the clue is, 1 (a child knows it) to 10 (a quiz champion's).
    int score = 1;
};

struct ClueBank {
    std::vector<BankEntry> entries;     // files in name order, entries in file order
    std::vector<std::string> problems;  // entries that cannot go into a board as written
    std::vector<std::string> warnings;  // fields the bank does not know
    bool ok() const { return problems.empty(); }
};

inline constexpr int kMinScore = 1;
inline constexpr int kMaxScore = 10;
// The bands of the score the report counts: easy 1-3, medium 4-6, hard 7-10.
inline constexpr int kMediumFrom = 4;
inline constexpr int kHardFrom = 7;

// Reads every *.json file of `folder`; picture entries are checked against the files of `pictures`.
ClueBank readClueBank(const std::filesystem::path& folder, const std::filesystem::path& pictures);

// The countries a clue may be about: the answers of the bank's flags and maps, and of the
// geography entries whose topic is their own answer (a country asked in words).
std::vector<std::string> bankCountries(const ClueBank& bank);

// The titles bank entries give themselves (their `t`), for the checker; empty without a bank.
std::set<std::string, std::less<>> readOwnTitles(const std::filesystem::path& folder);

}  // namespace content
