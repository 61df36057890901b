/*
 * Turns boards into the two texts a build writes: the JSON of the puzzle database and a Markdown
 * report about it. Both functions return a string and leave the writing to the caller.
 * databaseText sets the brackets and line breaks by hand and leaves strings and clues to the JSON
 * library, which gives one line per clue. buildReport goes over the same boards for the totals,
 * for each pack and for each board, and adds the sections on notes, changes, unknown answers and
 * unused entries only when there is something to list.
 */
#include "content/database_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "model/clue_kind.h"
#include "model/pack_info.h"

namespace content {
namespace {

using ordered = nlohmann::ordered_json;

std::string dump(const ordered& value) {
    // An indent of -1 keeps the value on one line, false leaves Arabic as UTF-8 instead of numeric
    // escapes, and strict makes the library throw on invalid UTF-8 rather than replace or drop it.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

ordered clueJson(const ClueRecord& clue) {
    // The ordered type keeps fields as they are added, so the order of these lines is the order in
    // the file. Optional fields are left out when unset, which keeps a missing sp apart from one
    // set to false.
    ordered record;
    record["q"] = clue.q;
    if (clue.q2) record["q2"] = *clue.q2;
    record["a"] = clue.a;
    record["e"] = clue.e;
    record["t"] = clue.t;
    record["r"] = clue.r;
    record["c"] = clue.c;
    record["d"] = static_cast<int>(clue.d);
    if (clue.p) record["p"] = *clue.p;
    if (clue.sp) record["sp"] = *clue.sp;
    if (clue.tSize) record["tSize"] = *clue.tSize;
    return record;
}

// Takes a ratio and rounds to the nearest whole number: 0.756 gives 76%.
std::string percent(double ratio) { return std::to_string(static_cast<int>(std::lround(100 * ratio))) + "%"; }

std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string kindsText(const std::map<ClueKind, int>& kinds) {
    std::string text;
    // Going through allClueKinds gives the same order of names on each board. A kind that occurs
    // once is given by name alone, and one that occurs three times is followed by 3.
    for (const ClueKind kind : allClueKinds) {
        const auto found = kinds.find(kind);
        if (found == kinds.end()) continue;
        if (!text.empty()) text += ", ";
        text += clueKindName(kind);
        if (found->second > 1) text += ' ' + std::to_string(found->second);
    }
    return text;
}

// One row of a Markdown table, and the rule under a header of `columns` cells.
std::string tableRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    // Cells go in as they are, so a cell must hold neither "|" nor a line break.
    for (const std::string& cell : cells) {
        row += ' ';
        row += cell;
        row += " |";
    }
    return row + "\n";
}

std::string tableRule(std::size_t columns) {
    std::string rule = "|";
    for (std::size_t k = 0; k < columns; ++k) rule += "---|";
    return rule + "\n";
}

}  // namespace

std::string databaseText(std::span<const BoardRecord> boards) {
    std::string text = "[\n";
    for (std::size_t b = 0; b < boards.size(); ++b) {
        const BoardRecord& board = boards[b];
        // The id goes through dump for its quotes and escapes; plain numbers need neither.
        text += "{\"puzzleId\": " + dump(board.puzzleId) + ", \"rows\": " + std::to_string(board.rows) +
                ", \"cols\": " + std::to_string(board.cols) + ", \"clues\": [\n";
        for (std::size_t k = 0; k < board.clues.size(); ++k) {
            // The comma depends on whether another clue follows, since JSON allows none after the
            // last, and the boards are joined in the same way. Without boards the text is just the
            // two brackets, still valid JSON.
            text += "  " + dump(clueJson(board.clues[k])) + (k + 1 < board.clues.size() ? ",\n" : "\n");
        }
        text += std::string("]}") + (b + 1 < boards.size() ? ",\n" : "\n");
    }
    return text + "]\n";
}

std::string buildReport(const BuildResult& result, const ClueBank& bank, const BuildOptions& options) {
    const auto& boards = result.boards;
    std::size_t clues = 0;
    double fill = 0;
    for (const BuiltBoard& board : boards) {
        clues += board.record.clues.size();
        fill += board.fillRatio();
    }
    std::map<std::string, int> perFile;
    // A file seen for the first time starts at 0, and the map later lists the files sorted by
    // name.
    for (const BankEntry& entry : bank.entries) ++perFile[entry.file];
    std::string files;
    for (const auto& [file, count] : perFile)
        files += (files.empty() ? "" : ", ") + file + " " + std::to_string(count);

    std::string text = "# Puzzle database report\n\n";
    text += "Written by `tools/content/content build` (seed " + std::to_string(options.seed) +
            ") together with `puzzles.json`; rebuild both rather than editing them.\n\n";
    text += "- Bank: " + std::to_string(bank.entries.size()) + " entries (" + files + ")\n";
    text += "- Boards: " + std::to_string(boards.size()) + " in " +
            std::to_string(buildPacks(int(boards.size())).size()) + " packs, " + std::to_string(clues) +
            " clues\n";
    // Only the number of kept boards is counted, yet the text names them as boards 1 to that
    // number. This holds as long as kept boards come before the new ones.
    const auto kept = std::count_if(boards.begin(), boards.end(), [](const BuiltBoard& b) { return b.kept; });
    if (kept > 0)
        text += "- Kept unchanged from the previous database: boards 1 to " + std::to_string(kept) + "\n";
    // Averages the boards' own ratios, so a small board weighs as much as a large one. Without
    // boards the division by 0 is avoided and 0% is shown.
    text += "- Mean fill ratio: " + percent(boards.empty() ? 0 : fill / double(boards.size())) + "\n";
    text += "- Bank entries on no board: " + std::to_string(result.leftovers.size()) + "\n";
    text +=
        "- Decoys that change one letter of the answer into another dictionary word (drawn rarely, and a "
        "look-alike letter only when no other is left): " +
        std::to_string(result.wordClashes) + "\n";
    if (!result.notes.empty()) {
        text += "\n## To look at\n\n";
        for (const std::string& note : result.notes) text += "- " + note + "\n";
    }

    if (!result.keptChanges.empty()) {
        text += "\n## Kept clues changed\n\nPlace, answer and id stay; what changed and why:\n\n";
        for (const std::string& change : result.keptChanges) text += "- " + change + "\n";
    }

    // The curve: the mean difficulty score of each pack (1 easy to 10 hard), drawn as a bar, and
    // how many clues of each band and each kind the pack has.
    std::vector<std::string> header{"pack",  "boards", "clues", "mean score", "curve", "easy",
                                    "medium", "hard",  "kinds", "fill"};
    for (const ClueKind kind : allClueKinds) header.emplace_back(clueKindName(kind));
    // The bounds of the bands are written out in this sentence, while the counting below uses
    // kMediumFrom and kHardFrom, so they have to change together.
    text += "\n## Curve and kinds per pack\n\nScores: easy 1–3, medium 4–6, hard 7–10; \"kinds\" counts the "
            "kinds of clue the pack has.\n\n" +
            tableRow(header) + tableRule(header.size());
    for (const PackInfo& pack : buildPacks(static_cast<int>(boards.size()))) {
        std::map<ClueKind, int> kinds;
        int bands[3] = {0, 0, 0};
        int packClues = 0;
        int scored = 0;
        double scores = 0;
        double packFill = 0;
        for (int level = pack.startLevel; level <= pack.endLevel; ++level) {
            // Levels count from 1 and the list from 0. The packs are made from the number of
            // boards, so a different number passed to buildPacks could send this index past the
            // end.
            const BuiltBoard& board = boards[static_cast<std::size_t>(level - 1)];
            for (std::size_t k = 0; k < board.record.clues.size(); ++k) {
                ++kinds[clueKind(board.record.clues[k])];
                ++packClues;
                // entries runs parallel to the clues of the record and holds null for a clue
                // without a bank entry. Such a clue counts among the clues and kinds but not in
                // the score or the bands, so easy, medium and hard can add up to less than the
                // clues column.
                if (const BankEntry* entry = board.entries[k]) {
                    scores += entry->score;
                    ++scored;
                    ++bands[entry->score >= kHardFrom ? 2 : entry->score >= kMediumFrom ? 1 : 0];
                }
            }
            packFill += board.fillRatio();
        }
        // Divides by the scored clues and not by all of them, so those without a score do not pull
        // the mean down. A pack with no scored clue shows 0.00 and an empty bar.
        const double mean = scores / std::max(1, scored);
        std::string bar;
        // Each point of the mean is worth two blocks: 5.25 gives 10.5, which is rounded to 11.
        for (int step = 0; step < static_cast<int>(std::lround(2 * mean)); ++step) bar += "█";
        std::vector<std::string> row{std::to_string(pack.num),  std::to_string(pack.numOfLevels),
                                     std::to_string(packClues), decimal(mean),
                                     bar,                       std::to_string(bands[0]),
                                     std::to_string(bands[1]),  std::to_string(bands[2]),
                                     std::to_string(kinds.size()), percent(packFill / pack.numOfLevels)};
        // Indexing adds a zero entry for each kind the pack lacks and so changes kinds.size(),
        // which is why the "kinds" cell has to be filled before this loop. The cells follow the
        // order in which the kinds were added to the header.
        for (const ClueKind kind : allClueKinds) row.push_back(std::to_string(kinds[kind]));
        text += tableRow(row);
    }

    const std::vector<std::string> boardHeader{"board",      "size",  "clues",     "fill",
                                               "mean score", "kinds", "categories"};
    text += "\n## Boards\n\n" + tableRow(boardHeader) + tableRule(boardHeader.size());
    for (const BuiltBoard& board : boards) {
        std::map<ClueKind, int> kinds;
        std::map<std::string, int> cats;
        for (std::size_t k = 0; k < board.record.clues.size(); ++k) {
            ++kinds[clueKind(board.record.clues[k])];
            ++cats[board.entries[k] ? board.entries[k]->cat : "(not in the bank)"];
        }
        std::string catText;
        for (const auto& [cat, count] : cats) {
            if (!catText.empty()) catText += ", ";
            catText += cat;
            if (count > 1) catText += ' ' + std::to_string(count);
        }
        if (board.relaxedMix) catText += " (looser mix)";
        if (board.kept) catText += " (kept)";
        // The cells must stay in the order of boardHeader. The rule under the header is sized from
        // the header alone, so a cell added here needs a name there.
        text += tableRow({board.record.puzzleId,
                          std::to_string(board.record.rows) + " x " + std::to_string(board.record.cols),
                          std::to_string(board.record.clues.size()), percent(board.fillRatio()),
                          decimal(board.meanScore()), kindsText(kinds), catText});
    }

    if (!result.unknownAnswers.empty()) {
        text +=
            "\n## Answers the dictionary does not know\n\nThe dictionary rejects many correct loanwords and "
            "names;"
            " check these spellings by hand.\n\n";
        for (const BankEntry* entry : result.unknownAnswers) text += "- " + entry->where + "\n";
    }
    // The count near the top is printed even when it is 0; this section, with the reason for each
    // entry, appears only when there are entries to list.
    if (!result.leftovers.empty()) {
        text += "\n## Bank entries on no board\n\n";
        for (const Leftover& leftover : result.leftovers)
            text += "- " + leftover.entry->where + ": " + leftover.reason + "\n";
    }
    return text;
}

}  // namespace content
