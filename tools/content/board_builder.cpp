#include "content/board_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "content/board_search.h"
#include "content/clue_rules.h"
#include "content/database_check.h"
#include "content/decoys.h"
#include "content/editorial_rules.h"
#include "content/seeded_random.h"
#include "content/word_stems.h"
#include "model/string_utils.h"

namespace content {
namespace {

constexpr int kMinSide = 8;
constexpr int kMaxSide = 10;
constexpr int kIntroBoards = kIntroPacks * kBoardsPerPack;
// From row 2, column 7 an across word reaches column 1 and a down word row 8 of the 8 x 8 board.
constexpr int kGuideWordMax = 7;
constexpr int kGuidePairs = 40;
// Words of each kind a pack lacks moved to the front of its next board.
constexpr int kKindBoost = 3;
// How much harder than the easiest waiting entry those words may be, after packs 1 to 3.
constexpr int kKindReach = 1;
// Clues on a board on average, to tell how many boards the waiting entries still make.
constexpr int kWordsPerBoard = 6;
constexpr std::size_t kSearchBudget = 20000;

// What layOut asks of a board. A fixed shape has one word count and keeps its size; a general one
// has several counts to fall back on.
struct Shape {
    int rows;
    int cols;
    std::vector<int> wordCounts;  // tried in this order
    bool crop;                    // general boards shrink to their words, within 8 to 10 a side
};

// What the mix of a board and a pack is judged by, worked out once per bank entry.
struct EntryForms {
    AnswerForms answer;
    std::vector<std::string> question;  // content stems; none for a picture
    // Two rules read these: admits lets no two clues of a board share a topic, and fitsPack limits
    // how often a topic returns in a pack.
    std::vector<std::string> topics;
};

// How many clues of one kind or one category a board may hold, and of one kind its pack.
struct MixLimits {
    std::map<ClueKind, int> kinds;
    std::map<std::string, int, std::less<>> cats;
    std::map<ClueKind, int> packKinds;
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
        const std::vector<std::string> countries = bankCountries(bank);
        // Entries that orderPool later drops get their words and forms too. Skipping one here
        // would shift the indexes and pair later entries with the wrong letters.
        for (const BankEntry& entry : bank.entries) {
            // Blanks take no cell, so the letters are split from the answer without them; a
            // two-word answer runs on as one word in the grid.
            words_.push_back({entry.clue.a, stringUtils::strToArr(stringUtils::removeBlanks(entry.clue.a))});
            EntryForms forms;
            forms.answer = answerForms(entry.clue.a);
            // A quoted text cannot be reworded: only our own questions are held to naming no answer.
            if (!isPictureKind(entry.kind) && !isCompletion(entry.cat)) forms.question = contentStems(entry.clue.q);
            const auto topics = topicsOf({0, &entry.clue, &entry.facts, entry.where, entry.cat}, countries);
            forms.topics.assign(topics.begin(), topics.end());
            forms_.push_back(std::move(forms));
        }
    }

    BuildResult run() {
        const int maxBoards = std::min(options_.maxBoards, kMaxBoards);
        maxBoards_ = maxBoards;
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
        orderByScore();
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
        // A failed build hands out no boards, yet its errors, leftovers and kept changes stay in
        // the result for the caller.
        result_.boards.clear();
        return std::move(result_);
    }

    std::size_t unusedCount() const {
        // Counts within the pool, so entries orderPool set aside are not offered as still
        // available.
        return static_cast<std::size_t>(
            std::count_if(pool_.begin(), pool_.end(), [&](std::size_t id) { return !used_[id]; }));
    }

    void keepBoards() {
        std::map<std::string, const BankEntry*> byAnswer;
        // emplace keeps the first entry of an answer, so with duplicates in the bank a kept clue
        // follows the earliest one.
        for (const BankEntry& entry : bank_.entries)
            byAnswer.emplace(stringUtils::removeBlanks(entry.clue.a), &entry);
        for (std::size_t b = 0; b < kept_.size(); ++b) {
            BuiltBoard board;
            board.record = kept_[b];
            board.kept = true;
            for (ClueRecord& clue : board.record.clues) {
                const std::string key = stringUtils::removeBlanks(clue.a);
                // These answers and forms keep the same entries out of the pool, which is why
                // used_ is not set for kept boards.
                keptAnswers_.insert(key);
                keptForms_.push_back(answerForms(clue.a));
                const auto found = byAnswer.find(key);
                // A null stands for an answer the bank no longer has. It is pushed all the same,
                // so that entries and clues stay in step by index.
                board.entries.push_back(found == byAnswer.end() ? nullptr : found->second);
                if (found != byAnswer.end()) refreshKept(board.record.puzzleId, clue, *found->second);
                // The kind is read after the refresh, from the clue as it will be published.
                if (static_cast<int>(b) < kIntroBoards) introKinds_.insert(clueKind(clue));
            }
            report("board " + std::to_string(b + 1) + ": kept");
            result_.boards.push_back(std::move(board));
        }
    }

    // New packs follow the kept ones on the curve: no entry easier than the mean score of the last
    // nine kept boards, rounded down, joins them (the curve would dip); easier ones wait in the bank
    // for a rebuild of every pack.
    int keptFloor() const {
        if (kept_.empty()) return kMinScore;
        const std::size_t from = result_.boards.size() >= kBoardsPerPack ? result_.boards.size() - kBoardsPerPack : 0;
        double sum = 0;
        for (std::size_t b = from; b < result_.boards.size(); ++b) sum += result_.boards[b].meanScore();
        return std::max(kMinScore, static_cast<int>(sum / static_cast<double>(result_.boards.size() - from)));
    }

    // A kept clue keeps its place, answer and keys; its texts and picture follow the bank, where
    // corrections are made.
    void refreshKept(const std::string& board, ClueRecord& clue, const BankEntry& entry) {
        const ClueRecord& bank = entry.clue;
        // The differences are noted before the copying below, which would make both sides equal.
        std::vector<std::string> changed;
        if (clue.q != bank.q || clue.q2 != bank.q2) changed.push_back("question");
        if (clue.t != bank.t) changed.push_back("title");
        if (clue.p != bank.p || clue.sp != bank.sp) changed.push_back("picture parameter");
        clue.q = bank.q;
        clue.q2 = bank.q2;
        clue.t = bank.t;
        clue.p = bank.p;
        clue.sp = bank.sp;
        // A clue that already matches the bank leaves no line in the list of changes.
        if (changed.empty()) return;
        std::string what;
        for (const std::string& part : changed) what += (what.empty() ? "" : ", ") + part;
        result_.keptChanges.push_back(board + " \"" + clue.a + "\": " + what + " from the bank");
    }

    // Easiest first, in a seeded order within a score; each answer once, none nearly repeating a
    // kept one.
    void orderPool() {
        std::vector<std::size_t> ids(bank_.entries.size());
        std::iota(ids.begin(), ids.end(), 0);
        // The shuffle followed by a stable sort gives the seeded order within a score. An unstable
        // sort could reorder equal scores and lose it.
        layoutRandom_.shuffle(ids);
        std::stable_sort(ids.begin(), ids.end(), [&](std::size_t a, std::size_t b) {
            return bank_.entries[a].score < bank_.entries[b].score;
        });
        // Maps an answer to the entry that claimed it. As the ids run from easy to hard, the
        // easiest entry of a repeated answer goes into the pool and the others become leftovers.
        std::map<std::string, std::size_t> owner;
        const int floor = keptFloor();
        for (const std::size_t id : ids) {
            const BankEntry& entry = bank_.entries[id];
            // Counts cells, not characters: blanks are already out, so an answer of two
            // five-letter words still fits.
            if (words_[id].letters.size() > static_cast<std::size_t>(kMaxSide)) {
                result_.leftovers.push_back({&entry, "longer than the largest board (10 letters)"});
                continue;
            }
            if (entry.score < floor) {
                result_.leftovers.push_back(
                    {&entry, "easier than the kept packs the new ones follow (score below " + std::to_string(floor) + ")"});
                continue;
            }
            const std::string key = stringUtils::removeBlanks(entry.clue.a);
            if (keptAnswers_.contains(key)) {
                // The first entry to arrive with a kept answer is taken as the one already on the
                // board and is not reported. Further entries with that answer are leftovers.
                if (!keptEntries_.insert(key).second)
                    result_.leftovers.push_back({&entry, "the answer of a kept board"});
                continue;
            }
            // Exact repeats were caught above; this finds answers that differ from a kept one but
            // come too close to it.
            const auto kept = std::find_if(keptForms_.begin(), keptForms_.end(), [&](const AnswerForms& forms) {
                return nearRepeat(forms, forms_[id].answer);
            });
            if (kept != keptForms_.end()) {
                result_.leftovers.push_back({&entry, "nearly the answer of a kept board"});
                continue;
            }
            const auto [first, isNew] = owner.emplace(key, id);
            if (!isNew) {
                result_.leftovers.push_back({&entry, "the answer of " + bank_.entries[first->second].where});
                continue;
            }
            // Appending in this order keeps the pool sorted by score, which candidates() and the
            // rise from pack to pack rely on.
            pool_.push_back(id);
        }
    }

    Shape shapeOf(int number) {
        if (number <= static_cast<int>(std::size(kFixedShapes))) {
            // Board numbers start at 1, the table at 0.
            const FixedShape& fixed = kFixedShapes[number - 1];
            return {fixed.rows, fixed.cols, {fixed.clues}, false};
        }
        // 6 is listed twice, so it is drawn for about half of the general boards.
        static constexpr int kTargets[] = {5, 6, 6, 7};
        const int target = kTargets[layoutRandom_.below(std::size(kTargets))];
        std::vector<int> counts{target};
        // The two counts not drawn follow as fallbacks: a target of 7 gives 7, 6, 5 and a target
        // of 5 gives 5, 6, 7.
        for (const int other : {6, 5, 7}) {
            if (other != target) counts.push_back(other);
        }
        // The search gets the full 10 x 10 area; makeBoard crops it afterwards.
        return {kMaxSide, kMaxSide, counts, true};
    }

    // The entries still waiting, easiest first, but a kind the board's pack still lacks comes first
    // with a few of its entries; after packs 1 to 3, where a new player must meet every kind, only
    // entries at most a point harder than the easiest waiting one, so that variety does not pull
    // hard clues forward on the curve.
    std::vector<std::size_t> candidates(int number) const {
        std::vector<std::size_t> order;
        for (const std::size_t id : pool_) {
            if (!used_[id]) order.push_back(id);
        }
        if (number < 2 || order.empty()) return order;
        std::set<ClueKind> present;
        for (const std::size_t id : packEntries_) present.insert(bank_.entries[id].kind);
        const int reach = number <= kIntroBoards ? kMaxScore : bank_.entries[order.front()].score + kKindReach;
        std::vector<std::size_t> boosted;
        for (const ClueKind kind : allClueKinds) {
            if (present.contains(kind)) continue;
            int taken = 0;
            for (const std::size_t id : order) {
                const BankEntry& entry = bank_.entries[id];
                if (taken < kKindBoost && entry.kind == kind && entry.score <= reach) {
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
        for (const auto& [kind, count] : packKindCaps_) mix.packKinds[kind] = count + slack;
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
            if (sharedStem(forms_[candidate].topics, forms_[p.word].topics)) return false;
        }
        if (sameKind > mix.kinds.at(entry.kind) || sameCat > mix.cats.find(entry.cat)->second) return false;
        const auto packCap = mix.packKinds.find(entry.kind);
        if (packCap != mix.packKinds.end()) {
            const auto inPack = std::count_if(packEntries_.begin(), packEntries_.end(), [&](std::size_t id) {
                return bank_.entries[id].kind == entry.kind;
            });
            if (sameKind + inPack > packCap->second) return false;
        }
        return fitsPack(placed, candidate);
    }

    // No topic more than twice in the pack and no question naming another clue's answer there.
    bool fitsPack(std::span<const Placement> placed, std::size_t candidate) const {
        // The pack so far is the boards already laid out plus the words placed on this one, which
        // are not in packEntries_ yet.
        std::vector<std::size_t> pack = packEntries_;
        for (const Placement& p : placed) pack.push_back(p.word);
        const EntryForms& mine = forms_[candidate];
        for (const std::string& topic : mine.topics) {
            const auto count = std::count_if(pack.begin(), pack.end(), [&](std::size_t id) {
                return std::find(forms_[id].topics.begin(), forms_[id].topics.end(), topic) != forms_[id].topics.end();
            });
            // The candidate is not counted yet, so reaching the limit already means it would be
            // one too many.
            if (count >= kTopicsPerPack) return false;
        }
        // Tested both ways, as the candidate's question may name an answer in the pack and a
        // question there may name the candidate's answer. Pictures and quoted texts have no
        // question stems and so name nothing.
        return std::none_of(pack.begin(), pack.end(), [&](std::size_t id) {
            return namesHeadWord(mine.question, forms_[id].answer) || namesHeadWord(forms_[id].question, mine.answer);
        });
    }

    // Board 1: an across and a down word from row 2, column 7, sharing their first letter, and
    // the other words crossing them.
    std::optional<std::vector<Placement>> guideLayout(LayoutSearch search,
                                                      const std::vector<std::size_t>& order) {
        int pairs = 0;
        const Cell guide{kGuideRow, kGuideCol};
        // Both loops run through the order from its front, so pairs of easy entries are tried
        // first.
        for (const std::size_t across : order) {
            if (words_[across].letters.size() > static_cast<std::size_t>(kGuideWordMax)) continue;
            const Placement first{across, guide, Direction::across};
            // The across word is tested against an empty board, then the down word against the
            // across word, so the fixed start obeys the same mix rules as the rest.
            if (!search.admits({}, across)) continue;
            for (const std::size_t down : order) {
                // front() needs a letter, so an entry in the order must not have an empty answer.
                if (down == across || words_[down].letters.size() > static_cast<std::size_t>(kGuideWordMax) ||
                    words_[down].letters.front() != words_[across].letters.front() ||
                    !search.admits(std::span(&first, 1), down)) {
                    continue;
                }
                // Counts pairs that passed the tests above, so mismatched first letters cost
                // nothing. The 41st pair ends the attempt unsearched.
                if (++pairs > kGuidePairs) return std::nullopt;
                // The search was passed by value, so the start set here does not reach the
                // caller's copy.
                search.start = {first, {down, guide, Direction::down}};
                if (auto placements = searchLayout(search, words_, order, layoutRandom_)) return placements;
            }
        }
        return std::nullopt;
    }

    // The entries of the boards already laid out in the pack of board `number`; at the first new
    // board of a pack, each kind's share of the pack: its waiting entries spread over the packs
    // still to lay out, at least one, so that the kinds with few entries reach the last packs too.
    void startPack(int number) {
        packEntries_.clear();
        const std::size_t first = static_cast<std::size_t>((number - 1) / kBoardsPerPack * kBoardsPerPack);
        if (packKindCaps_.empty() || static_cast<std::size_t>(number - 1) == first) {
            std::map<ClueKind, int> waiting;
            int total = 0;
            for (const std::size_t id : pool_) {
                if (used_[id]) continue;
                ++waiting[bank_.entries[id].kind];
                ++total;
            }
            // The boards still to come: up to the last one allowed, or as many as the waiting
            // entries fill at about six a board.
            const int boardsLeft =
                std::max(1, std::min(maxBoards_ - static_cast<int>(first), total / kWordsPerBoard));
            packKindCaps_.clear();
            for (const auto& [kind, count] : waiting) {
                packKindCaps_[kind] =
                    std::max(1, static_cast<int>(std::ceil(double(count) * kBoardsPerPack / boardsLeft)));
            }
        }
        for (std::size_t b = first; b < result_.boards.size(); ++b) {
            for (const BankEntry* entry : result_.boards[b].entries) {
                if (entry) packEntries_.push_back(static_cast<std::size_t>(entry - bank_.entries.data()));
            }
        }
    }

    std::optional<BuiltBoard> layOut(int number) {
        // Must run before the search, because admits reads packEntries_ through fitsPack.
        startPack(number);
        const Shape shape = shapeOf(number);
        const auto order = candidates(number);
        // All word counts are tried with the strict mix before any is tried with the looser one:
        // another number of clues is preferred to a less even board.
        for (const int slack : {0, 1}) {
            for (const int count : shape.wordCounts) {
                const MixLimits mix = limits(count, slack);
                LayoutSearch search;
                search.rows = shape.rows;
                search.cols = shape.cols;
                search.wordCount = count;
                search.budget = kSearchBudget;
                // Captures the mix of this round by reference, so the search must not be used
                // after the round ends.
                search.admits = [&](std::span<const Placement> placed, std::size_t candidate) {
                    return admits(mix, placed, candidate);
                };
                const auto placements = number == 1 ? guideLayout(search, order)
                                                    : searchLayout(search, words_, order, layoutRandom_);
                // The first layout found is taken; there is no comparison with other counts.
                if (placements) return makeBoard(shape, *placements, slack > 0);
            }
        }
        return std::nullopt;
    }

    BuiltBoard makeBoard(const Shape& shape, const std::vector<Placement>& placements, bool relaxed) const {
        std::vector<ClueRecord> records;
        // These records serve for the positions; the published clues are copied from the bank
        // further down.
        for (const Placement& p : placements) records.push_back(placedClue(p, words_));
        int rows = shape.rows;
        int cols = shape.cols;
        if (shape.crop) {
            // Each bound starts at the far side, so the first cell replaces it.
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
            // Moves the words to row 1 and then halves the spare room. Words on rows 3 to 8 have
            // height 6 on 8 rows, so the shift is 1 - 3 + 1 = -1 and they land on rows 2 to 7. An
            // odd spare row stays at the high end.
            const int rowShift = 1 - top + (rows - height) / 2;
            const int colShift = 1 - left + (cols - width) / 2;
            for (ClueRecord& record : records) {
                record.r += rowShift;
                record.c += colShift;
            }
        }
        // Reading order: across words by row from the right, then down words by column from the right.
        std::vector<std::size_t> order(records.size());
        // Sorts indexes instead of the records, because records[k] and placements[k] must go on
        // describing the same word.
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const ClueRecord& x = records[a];
            const ClueRecord& y = records[b];
            if (x.d != y.d) return x.d == Direction::across;
            // Swapping x and y for the column makes it run from high to low: in row 2 the word at
            // column 7 comes before the one at column 3. Rows run from low to high.
            return x.d == Direction::across ? std::tie(x.r, y.c) < std::tie(y.r, x.c)
                                            : std::tie(y.c, x.r) < std::tie(x.c, y.r);
        });
        BuiltBoard board;
        board.record.rows = rows;
        board.record.cols = cols;
        board.relaxedMix = relaxed;
        for (const std::size_t k : order) {
            const BankEntry& entry = bank_.entries[placements[k].word];
            // The copy brings the texts, picture and hand-picked decoys along; just the place and
            // direction come from the layout.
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
        // The number must belong to a fixed shape, which run() checks before calling.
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

    // Easy to hard within each pack, so that a pack keeps the mix it was laid out with. The pool's
    // order makes the packs rise one after the other; the whole new packs are then put in the order
    // of their mean score too, since two packs laid out from entries of one score come out a few
    // hundredths apart either way.
    void orderByScore() {
        auto& boards = result_.boards;
        const auto byScore = [](const BuiltBoard& a, const BuiltBoard& b) { return a.meanScore() < b.meanScore(); };
        const std::ptrdiff_t fixed = static_cast<std::ptrdiff_t>(std::max(std::size(kFixedShapes), kept_.size()));
        orderNewPacks(static_cast<std::size_t>(fixed));
        for (std::ptrdiff_t pack = 0; pack < std::ssize(boards); pack += kBoardsPerPack) {
            const auto from = boards.begin() + std::max(pack, fixed);
            const auto to = boards.begin() + std::min<std::ptrdiff_t>(pack + kBoardsPerPack, std::ssize(boards));
            if (from < to) std::stable_sort(from, to, byScore);
        }
        for (std::size_t i = kept_.size(); i < boards.size(); ++i)
            boards[i].record.puzzleId = "c_" + std::to_string(i + 1);
    }

    // Whole packs that hold no kept or fixed board, by the mean score of their clues.
    void orderNewPacks(std::size_t fixed) {
        auto& boards = result_.boards;
        const std::size_t first = (fixed + kBoardsPerPack - 1) / kBoardsPerPack * kBoardsPerPack;
        const std::size_t whole = boards.size() / kBoardsPerPack * kBoardsPerPack;
        if (first + kBoardsPerPack >= whole) return;
        struct Pack {
            double mean;
            std::vector<BuiltBoard> boards;
        };
        std::vector<Pack> packs;
        for (std::size_t b = first; b < whole; b += kBoardsPerPack) {
            Pack pack{0, {}};
            double sum = 0;
            int known = 0;
            for (std::size_t k = b; k < b + kBoardsPerPack; ++k) {
                for (const BankEntry* entry : boards[k].entries) {
                    if (!entry) continue;
                    sum += entry->score;
                    ++known;
                }
                pack.boards.push_back(std::move(boards[k]));
            }
            pack.mean = known == 0 ? 0 : sum / known;
            packs.push_back(std::move(pack));
        }
        std::stable_sort(packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.mean < b.mean; });
        std::size_t at = first;
        for (Pack& pack : packs) {
            for (BuiltBoard& board : pack.boards) boards[at++] = std::move(board);
        }
    }

    void fillDecoys() {
        std::vector<std::string> answers;
        // Takes the answers of the whole bank, including entries that are on no board.
        for (const BankEntry& entry : bank_.entries) answers.push_back(entry.clue.a);
        const DecoyPicker picker(dictionary_, answers);
        for (BuiltBoard& board : result_.boards) {
            for (std::size_t k = 0; k < board.record.clues.size(); ++k) {
                ClueRecord& clue = board.record.clues[k];
                if (board.kept) {
                    // A kept keyboard changes only when it lets a right player type another
                    // accepted spelling, or when the clue is new in its place (no decoys yet).
                    const BankEntry* kept = board.entries[k];
                    const bool fresh = extraLettersProblem(clue.a, clue.e, true).has_value();
                    // Without a bank entry the accepted spellings are unknown, so the keyboard
                    // stays as it is.
                    if (!kept || (!fresh && alternativeOnKeys(clue, kept->facts.alternatives).empty())) continue;
                    const auto off = lettersOffTheKeys(clue.a, kept->facts.alternatives);
                    std::string handPicked;
                    for (const std::string& letter : stringUtils::strToArr(clue.e)) {
                        // Old decoys that do no harm are handed back to the picker as hand-picked
                        // letters; those that another accepted spelling needs are left out.
                        if (!off.contains(letter)) handPicked += letter;
                    }
                    clue.e = picker.pick(clue.a, handPicked, off, decoyRandom_).extra;
                    result_.keptChanges.push_back(board.record.puzzleId + " \"" + clue.a + "\": decoys " +
                                                  (fresh ? "drawn for the clue new in this place"
                                                         : "that spelt another accepted spelling replaced"));
                    continue;
                }
                const BankEntry& entry = *board.entries[k];
                // On a new board the bank's own extra letters are the hand-picked ones.
                const DecoyChoice choice =
                    picker.pick(clue.a, entry.clue.e, lettersOffTheKeys(clue.a, entry.facts.alternatives), decoyRandom_);
                clue.e = choice.extra;
                result_.wordClashes += choice.wordClashes;
                result_.answerClashes += choice.answerClashes;
                // An unknown answer is listed for a person to look at and does not stop the build.
                if (!dictionary_.spellsAnswer(clue.a)) result_.unknownAnswers.push_back(board.entries[k]);
            }
        }
    }

    void collectLeftovers() {
        // Adds to the leftovers orderPool has already listed with their reasons; entries dropped
        // there are not in the pool, so none is listed twice.
        for (const std::size_t id : pool_) {
            if (!used_[id]) {
                result_.leftovers.push_back(
                    {&bank_.entries[id],
                     "on no board (score " + std::to_string(bank_.entries[id].score) + ")"});
            }
        }
    }

    void noteMissingKinds() {
        // Tells a kind the bank lacks from one that it has but that reached no board of the first
        // packs, as the two call for different work on the bank.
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
    std::vector<EntryForms> forms_;      // by bank entry
    std::vector<AnswerForms> keptForms_;
    std::vector<std::size_t> packEntries_;  // bank entries on the boards laid out in the current pack
    std::map<ClueKind, int> packKindCaps_;  // how many clues of each kind the current pack may hold
    int maxBoards_ = kMaxBoards;
    std::vector<std::size_t> pool_;      // entries that may go on a board, easiest first
    std::vector<bool> used_;             // by bank entry
    // Kinds seen on the boards of the first packs, kept and new alike. candidates() reads it
    // during layout and noteMissingKinds() at the end.
    std::set<ClueKind> introKinds_;
    SeededRandom layoutRandom_;
    // Has its own stream, so a change in how many numbers the layout draws does not shift the
    // decoy draws.
    SeededRandom decoyRandom_;
    BuildResult result_;
};

}  // namespace

double BuiltBoard::meanScore() const {
    double sum = 0;
    int known = 0;
    for (const BankEntry* entry : entries) {
        // Clues without a bank entry have no score and are left out of the mean rather than
        // counted as zero.
        if (!entry) continue;
        sum += entry->score;
        ++known;
    }
    return known == 0 ? 0 : sum / known;
}

double BuiltBoard::fillRatio() const {
    // A set, so a cell where two words cross counts once: two five-letter words that cross fill 9
    // cells, about 14% of an 8 x 8 board.
    std::set<int> cells;
    for (const ClueRecord& clue : record.clues) {
        for (const Cell cell : cluePositions(clue)) cells.insert(cellToIndex(cell, record.cols));
    }
    return record.rows * record.cols == 0 ? 0 : double(cells.size()) / (record.rows * record.cols);
}

BuildResult buildBoards(const ClueBank& bank, const ArabicDictionary& dictionary, const BuildOptions& options,
                        std::span<const BoardRecord> kept, const Progress& progress) {
    // A new Builder for each call, so nothing carries over between builds. On failure the result
    // has errors and no boards.
    return Builder(bank, dictionary, options, kept, progress).run();
}

}  // namespace content
