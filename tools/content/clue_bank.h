// The clue bank: the clue entries of every res-src/bank/*.json file, read and checked before the
// board builder lays them out. An entry is one clue without its place on a board.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/clue_kind.h"
#include "model/puzzle_database.h"

namespace content {

struct BankEntry {
    std::string where;  // file and entry number, for messages: "text.json, entry 12 "قصير""
    std::string file;
    std::string cat;
    ClueKind kind = ClueKind::text;
    // q, q2, a, p and sp as the bank gives them; t is the clue's own title or the category's;
    // e holds the hand-picked decoys, which the builder completes.
    ClueRecord clue;
    int level = 1;
};

struct ClueBank {
    std::vector<BankEntry> entries;     // files in name order, entries in file order
    std::vector<std::string> problems;  // entries that cannot go into a board as written
    std::vector<std::string> warnings;  // fields the bank does not know
    bool ok() const { return problems.empty(); }
};

inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 3;

// Reads every *.json file of `folder`; picture entries are checked against the files of `pictures`.
ClueBank readClueBank(const std::filesystem::path& folder, const std::filesystem::path& pictures);

// The titles bank entries give themselves (their `t`), for the checker; empty without a bank.
std::set<std::string, std::less<>> readOwnTitles(const std::filesystem::path& folder);

}  // namespace content
