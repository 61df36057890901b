#include "content/board_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "content/board_search.h"
#include "content/database_check.h"
#include "content/decoys.h"
#include "content/seeded_random.h"
#include "model/string_utils.h"

namespace content {
namespace {

constexpr int kMinSide = 8;
constexpr int kMaxSide = 10;
constexpr int kIntroBoards = kIntroPacks * kBoardsPerPack;
// From row 2, column 7 an across word reaches column 1 and a down word row 8 of the 8 x 8 board.
constexpr int kGuideWordMax = 7;
constexpr int kGuidePairs = 40;
// Words of each missing kind moved to the front while the first packs still lack the kind.
constexpr int kKindBoost = 3;
constexpr std::size_t kSearchBudget = 20000;

struct Shape {
    int rows;
    int cols;
    std::vector<int> wordCounts;  // tried in this order
    bool crop;                    // general boards shrink to their words, within 8 to 10 a side
};

// How many clues of one kind or one category a board may hold.
struct MixLimits {
    std::map<ClueKind, int> kinds;
    std::map<std::string, int, std::less<>> cats;
};

class Builder {
public:
    Builder(const ClueBank& bank, const ArabicDictionary& dictionary, const BuildOptions& options,
            std::span<const BoardRecord> kept, const Progress& progress)
        : bank_(bank),
          dictionary_(dictionary),
          options_(options),
          kept_(kept),
          progress_(progress),
          used_(bank.entries.size(), false),
          layoutRandom_(options.seed),
          decoyRandom_(options.seed ^ 0x9E3779B97F4A7C15ull) {
        for (const BankEntry& entry : bank.entries) {
            words_.push_back({entry.clue.a, stringUtils::strToArr(stringUtils::removeBlanks(entry.clue.a))});
        }
    }

    BuildResult run() {
        const int maxBoards = std::min(options_.maxBoards, kMaxBoards);
        if (static_cast<int>(kept_.size()) > maxBoards) {
            result_.errors.push_back("cannot keep " + std::to_string(kept_.size()) + " boards in at most " +
                                     std::to_string(maxBoards));
            return finishFailed();
        }
        keepBoards();
        orderPool();
        for (int number = static_cast<int>(kept_.size()) + 1; number <= maxBoards; ++number) {
            auto board = layOut(number);
            if (!board) {
                if (number <= static_cast<int>(std::size(kFixedShapes))) {
                    result_.errors.push_back(fixedFailure(number));
                    return finishFailed();
                }
                break;
            }
            for (const BankEntry* entry : board->entries) {
                used_[static_cast<std::size_t>(entry - bank_.entries.data())] = true;
                if (number <= kIntroBoards) introKinds_.insert(entry->kind);
            }
            report("board " + std::to_string(number) + ": " + std::to_string(board->record.rows) + " x " +
                   std::to_string(board->record.cols) + ", " + std::to_string(board->record.clues.size()) +
                   " clues, fill " + std::to_string(static_cast<int>(std::lround(100 * board->fillRatio()))) +
                   "%" + (board->relaxedMix ? " (looser mix)" : ""));
            result_.boards.push_back(std::move(*board));
        }
        const int made = static_cast<int>(result_.boards.size());
        if (made < options_.minBoards) {
            result_.errors.push_back(
                "the bank makes only " + std::to_string(made) + " boards, at least " +
                std::to_string(options_.minBoards) + " are needed; " + std::to_string(unusedCount()) +
                " entries are left that do not cross into another board: add clues to the bank");
            return finishFailed();
        }
        orderByLevel();
        fillDecoys();
        collectLeftovers();
        noteMissingKinds();
        return std::move(result_);
    }

private:
    void report(const std::string& line) const {
        if (progress_) progress_(line);
    }

    BuildResult finishFailed() {
        result_.boards.clear();
        return std::move(result_);
    }

    std::size_t unusedCount() const {
        return static_cast<std::size_t>(
            std::count_if(pool_.begin(), pool_.end(), [&](std::size_t id) { return !used_[id]; }));
    }

    void keepBoards() {
        std::map<std::string, const BankEntry*> byAnswer;
        for (const BankEntry& entry : bank_.entries)
            byAnswer.emplace(stringUtils::removeBlanks(entry.clue.a), &entry);
        for (std::size_t b = 0; b < kept_.size(); ++b) {
            BuiltBoard board;
            board.record = kept_[b];
            board.kept = true;
            for (const ClueRecord& clue : board.record.clues) {
                const std::string key = stringUtils::removeBlanks(clue.a);
                keptAnswers_.insert(key);
                const auto found = byAnswer.find(key);
                board.entries.push_back(found == byAnswer.end() ? nullptr : found->second);
                if (static_cast<int>(b) < kIntroBoards) introKinds_.insert(clueKind(clue));
            }
            report("board " + std::to_string(b + 1) + ": kept");
            result_.boards.push_back(std::move(board));
        }
    }

    // Easiest first, in a seeded order within a level; each answer once.
    void orderPool() {
        std::vector<std::size_t> ids(bank_.entries.size());
        std::iota(ids.begin(), ids.end(), 0);
        layoutRandom_.shuffle(ids);
        std::stable_sort(ids.begin(), ids.end(), [&](std::size_t a, std::size_t b) {
            return bank_.entries[a].level < bank_.entries[b].level;
        });
        std::map<std::string, std::size_t> owner;
        for (const std::size_t id : ids) {
            const BankEntry& entry = bank_.entries[id];
            if (words_[id].letters.size() > static_cast<std::size_t>(kMaxSide)) {
                result_.leftovers.push_back({&entry, "longer than the largest board (10 letters)"});
                continue;
            }
            const std::string key = stringUtils::removeBlanks(entry.clue.a);
            if (keptAnswers_.contains(key)) {
                if (!keptEntries_.insert(key).second)
                    result_.leftovers.push_back({&entry, "the answer of a kept board"});
                continue;
            }
            const auto [first, isNew] = owner.emplace(key, id);
            if (!isNew) {
                result_.leftovers.push_back({&entry, "the answer of " + bank_.entries[first->second].where});
                continue;
            }
            pool_.push_back(id);
        }
    }

    Shape shapeOf(int number) {
        if (number <= static_cast<int>(std::size(kFixedShapes))) {
            const FixedShape& fixed = kFixedShapes[number - 1];
            return {fixed.rows, fixed.cols, {fixed.clues}, false};
        }
        static constexpr int kTargets[] = {5, 6, 6, 7};
        const int target = kTargets[layoutRandom_.below(std::size(kTargets))];
        std::vector<int> counts{target};
        for (const int other : {6, 5, 7}) {
            if (other != target) counts.push_back(other);
        }
        return {kMaxSide, kMaxSide, counts, true};
    }

    // The entries still waiting, easiest first; while the first packs lack a kind, a few of its
    // entries come first.
    std::vector<std::size_t> candidates(int number) const {
        std::vector<std::size_t> order;
        for (const std::size_t id : pool_) {
            if (!used_[id]) order.push_back(id);
        }
        if (number < 2 || number > kIntroBoards) return order;
        std::vector<std::size_t> boosted;
        for (const ClueKind kind : allClueKinds) {
            if (introKinds_.contains(kind)) continue;
            int taken = 0;
            for (const std::size_t id : order) {
                if (taken < kKindBoost && bank_.entries[id].kind == kind) {
                    boosted.push_back(id);
                    ++taken;
                }
            }
        }
        std::vector<std::size_t> rest;
        for (const std::size_t id : order) {
            if (std::find(boosted.begin(), boosted.end(), id) == boosted.end()) rest.push_back(id);
        }
        boosted.insert(boosted.end(), rest.begin(), rest.end());
        return boosted;
    }

    // A kind or a category may take about its share of the waiting entries on a board, at least one;
    // `slack` more are allowed when that does not lay out.
    MixLimits limits(int wordCount, int slack) const {
        std::map<ClueKind, int> kindCount;
        std::map<std::string, int, std::less<>> catCount;
        int total = 0;
        for (const std::size_t id : pool_) {
            if (used_[id]) continue;
            ++kindCount[bank_.entries[id].kind];
            ++catCount[bank_.entries[id].cat];
            ++total;
        }
        const auto cap = [&](int count) {
            return std::max(1, static_cast<int>(std::ceil(double(wordCount) * count / std::max(1, total)))) +
                   slack;
        };
        MixLimits mix;
        for (const auto& [kind, count] : kindCount) mix.kinds[kind] = cap(count);
        for (const auto& [cat, count] : catCount) mix.cats[cat] = cap(count);
        return mix;
    }

    bool admits(const MixLimits& mix, std::span<const Placement> placed, std::size_t candidate) const {
        const BankEntry& entry = bank_.entries[candidate];
        int sameKind = 1;
        int sameCat = 1;
        for (const Placement& p : placed) {
            const BankEntry& other = bank_.entries[p.word];
            if (other.kind == entry.kind) ++sameKind;
            if (other.cat == entry.cat) ++sameCat;
        }
        return sameKind <= mix.kinds.at(entry.kind) && sameCat <= mix.cats.find(entry.cat)->second;
    }

    // Board 1: an across and a down word from row 2, column 7, sharing their first letter, and
    // the other words crossing them.
    std::optional<std::vector<Placement>> guideLayout(LayoutSearch search,
                                                      const std::vector<std::size_t>& order) {
        int pairs = 0;
        const Cell guide{kGuideRow, kGuideCol};
        for (const std::size_t across : order) {
            if (words_[across].letters.size() > static_cast<std::size_t>(kGuideWordMax)) continue;
            const Placement first{across, guide, Direction::across};
            if (!search.admits({}, across)) continue;
            for (const std::size_t down : order) {
                if (down == across || words_[down].letters.size() > static_cast<std::size_t>(kGuideWordMax) ||
                    words_[down].letters.front() != words_[across].letters.front() ||
                    !search.admits(std::span(&first, 1), down)) {
                    continue;
                }
                if (++pairs > kGuidePairs) return std::nullopt;
                search.start = {first, {down, guide, Direction::down}};
                if (auto placements = searchLayout(search, words_, order, layoutRandom_)) return placements;
            }
        }
        return std::nullopt;
    }

    std::optional<BuiltBoard> layOut(int number) {
        const Shape shape = shapeOf(number);
        const auto order = candidates(number);
        for (const int slack : {0, 1}) {
            for (const int count : shape.wordCounts) {
                const MixLimits mix = limits(count, slack);
                LayoutSearch search;
                search.rows = shape.rows;
                search.cols = shape.cols;
                search.wordCount = count;
                search.budget = kSearchBudget;
                search.admits = [&](std::span<const Placement> placed, std::size_t candidate) {
                    return admits(mix, placed, candidate);
                };
                const auto placements = number == 1 ? guideLayout(search, order)
                                                    : searchLayout(search, words_, order, layoutRandom_);
                if (placements) return makeBoard(shape, *placements, slack > 0);
            }
        }
        return std::nullopt;
    }

    BuiltBoard makeBoard(const Shape& shape, const std::vector<Placement>& placements, bool relaxed) const {
        std::vector<ClueRecord> records;
        for (const Placement& p : placements) records.push_back(placedClue(p, words_));
        int rows = shape.rows;
        int cols = shape.cols;
        if (shape.crop) {
            int top = kMaxGridSide, bottom = 0, left = kMaxGridSide, right = 0;
            for (const ClueRecord& record : records) {
                for (const Cell cell : cluePositions(record)) {
                    top = std::min(top, cell.row);
                    bottom = std::max(bottom, cell.row);
                    left = std::min(left, cell.col);
                    right = std::max(right, cell.col);
                }
            }
            const int height = bottom - top + 1;
            const int width = right - left + 1;
            rows = std::max(kMinSide, height);
            cols = std::max(kMinSide, width);
            const int rowShift = 1 - top + (rows - height) / 2;
            const int colShift = 1 - left + (cols - width) / 2;
            for (ClueRecord& record : records) {
                record.r += rowShift;
                record.c += colShift;
            }
        }
        // Reading order: across words by row from the right, then down words by column from the right.
        std::vector<std::size_t> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const ClueRecord& x = records[a];
            const ClueRecord& y = records[b];
            if (x.d != y.d) return x.d == Direction::across;
            return x.d == Direction::across ? std::tie(x.r, y.c) < std::tie(y.r, x.c)
                                            : std::tie(y.c, x.r) < std::tie(x.c, y.r);
        });
        BuiltBoard board;
        board.record.rows = rows;
        board.record.cols = cols;
        board.relaxedMix = relaxed;
        for (const std::size_t k : order) {
            const BankEntry& entry = bank_.entries[placements[k].word];
            ClueRecord clue = entry.clue;
            clue.r = records[k].r;
            clue.c = records[k].c;
            clue.d = records[k].d;
            board.record.clues.push_back(std::move(clue));
            board.entries.push_back(&entry);
        }
        return board;
    }

    std::string fixedFailure(int number) const {
        const FixedShape& shape = kFixedShapes[number - 1];
        std::string what = "cannot lay out board " + std::to_string(number) + " \"" + shape.puzzleId +
                           "\" (" + std::to_string(shape.rows) + " x " + std::to_string(shape.cols) + ", " +
                           std::to_string(shape.clues) + " clues";
        if (number == 1) what += ", an across and a down clue both starting at row 2, column 7";
        return what + ") from the " + std::to_string(unusedCount()) +
               " bank entries left: their answers do not cross into such a board, or their kinds and "
               "categories "
               "are too few to mix";
    }

    // Easy to hard within the first packs and after them; the first packs keep every kind.
    void orderByLevel() {
        auto& boards = result_.boards;
        const auto byLevel = [](const BuiltBoard& a, const BuiltBoard& b) {
            return a.meanLevel() < b.meanLevel();
        };
        const auto fixedEnd =
            boards.begin() + static_cast<std::ptrdiff_t>(std::max(std::size(kFixedShapes), kept_.size()));
        const auto introEnd =
            std::max(fixedEnd, boards.begin() + std::min<std::ptrdiff_t>(kIntroBoards, std::ssize(boards)));
        std::stable_sort(fixedEnd, introEnd, byLevel);
        std::stable_sort(introEnd, boards.end(), byLevel);
        for (std::size_t i = kept_.size(); i < boards.size(); ++i)
            boards[i].record.puzzleId = "c_" + std::to_string(i + 1);
    }

    void fillDecoys() {
        std::vector<std::string> answers;
        for (const BankEntry& entry : bank_.entries) answers.push_back(entry.clue.a);
        const DecoyPicker picker(dictionary_, answers);
        for (BuiltBoard& board : result_.boards) {
            if (board.kept) continue;
            for (std::size_t k = 0; k < board.record.clues.size(); ++k) {
                ClueRecord& clue = board.record.clues[k];
                const DecoyChoice choice = picker.pick(clue.a, board.entries[k]->clue.e, decoyRandom_);
                clue.e = choice.extra;
                result_.wordClashes += choice.wordClashes;
                result_.answerClashes += choice.answerClashes;
                if (!dictionary_.spellsAnswer(clue.a)) result_.unknownAnswers.push_back(board.entries[k]);
            }
        }
    }

    void collectLeftovers() {
        for (const std::size_t id : pool_) {
            if (!used_[id]) {
                result_.leftovers.push_back(
                    {&bank_.entries[id],
                     "on no board (level " + std::to_string(bank_.entries[id].level) + ")"});
            }
        }
    }

    void noteMissingKinds() {
        std::set<ClueKind> inBank;
        for (const BankEntry& entry : bank_.entries) inBank.insert(entry.kind);
        for (const ClueKind kind : allClueKinds) {
            if (introKinds_.contains(kind)) continue;
            result_.notes.push_back(inBank.contains(kind)
                                        ? "no " + std::string(clueKindName(kind)) +
                                              " clue fits the boards of packs 1 to 3"
                                        : "the bank has no " + std::string(clueKindName(kind)) + " clue");
        }
        if (result_.answerClashes > 0) {
            result_.notes.push_back(
                std::to_string(result_.answerClashes) +
                " decoys let the keys spell another answer of the bank, for want of a better letter");
        }
    }

    const ClueBank& bank_;
    const ArabicDictionary& dictionary_;
    const BuildOptions& options_;
    std::span<const BoardRecord> kept_;
    const Progress& progress_;
    std::set<std::string> keptAnswers_;  // without blanks
    std::set<std::string> keptEntries_;  // kept answers already matched to their bank entry
    std::vector<SearchWord> words_;      // by bank entry
    std::vector<std::size_t> pool_;      // entries that may go on a board, easiest first
    std::vector<bool> used_;             // by bank entry
    std::set<ClueKind> introKinds_;
    SeededRandom layoutRandom_;
    SeededRandom decoyRandom_;
    BuildResult result_;
};

}  // namespace

double BuiltBoard::meanLevel() const {
    double sum = 0;
    int known = 0;
    for (const BankEntry* entry : entries) {
        if (!entry) continue;
        sum += entry->level;
        ++known;
    }
    return known == 0 ? 0 : sum / known;
}

double BuiltBoard::fillRatio() const {
    std::set<int> cells;
    for (const ClueRecord& clue : record.clues) {
        for (const Cell cell : cluePositions(clue)) cells.insert(cellToIndex(cell, record.cols));
    }
    return record.rows * record.cols == 0 ? 0 : double(cells.size()) / (record.rows * record.cols);
}

BuildResult buildBoards(const ClueBank& bank, const ArabicDictionary& dictionary, const BuildOptions& options,
                        std::span<const BoardRecord> kept, const Progress& progress) {
    return Builder(bank, dictionary, options, kept, progress).run();
}

}  // namespace content
