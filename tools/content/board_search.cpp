/*
 * Fills a board by recursion: each step tries the caller's words in order, lists the sound places
 * where one crosses what is already laid, goes down into the best few and takes the word back when
 * nothing follows. Placements, clue records and per-cell counts grow and shrink together, so they
 * describe the same partial board whenever a step begins. One budget of tried places covers the
 * whole search, restarts with another first word included. On success the placements are left
 * standing and returned; no result means that no layout was found within these limits.
 */
#include "content/board_search.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "content/layout_rules.h"

namespace content {
namespace {

// How many words, and how many places for each, a step tries before it backtracks further.
constexpr int kFirstWords = 12;
constexpr int kWordsPerStep = 8;
constexpr int kPlacesPerWord = 3;

class Searcher {
public:
    // Keeps references to the caller's search, words, order and generator, which must outlive the
    // object. The extra slot in cover_ admits a cell index equal to the cell count.
    Searcher(const LayoutSearch& search, std::span<const SearchWord> words,
             std::span<const std::size_t> order, SeededRandom& random)
        : search_(search), words_(words), order_(order), random_(random), cover_(cellCount() + 1, 0) {}

    std::optional<std::vector<Placement>> run() {
        // The given words are laid without asking admits and checked once as a whole; with a fault
        // among them no search starts. They count towards wordCount.
        for (const Placement& placement : search_.start) push(placement);
        if (!search_.start.empty()) {
            if (!layoutFaults(search_.rows, search_.cols, records_, true).empty()) return std::nullopt;
            if (extend()) return placements_;
            return std::nullopt;
        }
        int tried = 0;
        for (const std::size_t word : order_) {
            // Words that are refused or fit neither middle line do not count as tried. tried_ is
            // not reset between first words, so a costly early one leaves less budget for the
            // rest.
            if (tried >= kFirstWords || exhausted()) break;
            if (!admits(word)) continue;
            const auto starts = middleStarts(word);
            if (starts.empty()) continue;
            ++tried;
            for (const Placement& placement : starts) {
                push(placement);
                if (extend()) return placements_;
                pop();
            }
        }
        return std::nullopt;
    }

private:
    struct Option {
        Placement placement;
        int crossings;
        int area;
        std::size_t tieBreak;
    };

    int cellCount() const { return search_.rows * search_.cols; }
    // Checked between words, not between places: crossings finishes the word it is on and may run
    // past the budget, and places it already found may still complete the board.
    bool exhausted() const { return tried_ >= search_.budget; }

    bool admits(std::size_t word) const {
        if (std::any_of(placements_.begin(), placements_.end(),
                        [&](const Placement& p) { return p.word == word; }))
            return false;
        return !search_.admits || search_.admits(placements_, word);
    }

    void push(const Placement& placement) {
        placements_.push_back(placement);
        records_.push_back(placedClue(placement, words_));
        for (const Cell cell : cluePositions(records_.back())) {
            if (insideGrid(cell, search_.rows, search_.cols)) ++cover_[cellToIndex(cell, search_.cols)];
        }
    }

    // Must undo the latest push. The counts go down first, because the cells are read from the
    // record about to be dropped.
    void pop() {
        for (const Cell cell : cluePositions(records_.back())) {
            if (insideGrid(cell, search_.rows, search_.cols)) --cover_[cellToIndex(cell, search_.cols)];
        }
        placements_.pop_back();
        records_.pop_back();
    }

    // The word across the middle row, or down the middle column, centred; in random order.
    std::vector<Placement> middleStarts(std::size_t word) {
        const int length = static_cast<int>(words_[word].letters.size());
        std::vector<Placement> starts;
        if (length <= search_.cols) {
            // Across words run from right to left, so the start is the rightmost cell: with 9
            // columns and 4 letters, leftmost is 3, the start is column 6 and the word covers 6
            // down to 3.
            const int leftmost = (search_.cols - length) / 2 + 1;
            starts.push_back({word, {(search_.rows + 1) / 2, leftmost + length - 1}, Direction::across});
        }
        if (length <= search_.rows) {
            starts.push_back(
                {word, {(search_.rows - length) / 2 + 1, (search_.cols + 1) / 2}, Direction::down});
        }
        random_.shuffle(starts);
        return starts;
    }

    // Returns true with the full layout still in placements_, or false with the board as it was on
    // entry.
    bool extend() {
        if (static_cast<int>(placements_.size()) >= search_.wordCount) return true;
        int wordsTried = 0;
        // The scan restarts from the first word at each step, since a word that crossed nothing
        // before may cross the one just laid.
        for (const std::size_t word : order_) {
            if (wordsTried >= kWordsPerStep || exhausted()) return false;
            if (!admits(word)) continue;
            const auto options = crossings(word);
            if (options.empty()) continue;
            ++wordsTried;
            for (std::size_t k = 0; k < options.size() && k < static_cast<std::size_t>(kPlacesPerWord); ++k) {
                push(options[k].placement);
                if (extend()) return true;
                pop();
            }
        }
        return false;
    }

    // Every sound place where the word crosses a placed word, best first.
    std::vector<Option> crossings(std::size_t word) {
        const auto& letters = words_[word].letters;
        const int length = static_cast<int>(letters.size());
        std::set<std::tuple<int, int, int>> seen;
        std::vector<Option> options;
        for (const Placement& placed : placements_) {
            const auto& placedLetters = words_[placed.word].letters;
            const Direction direction =
                placed.direction == Direction::across ? Direction::down : Direction::across;
            const auto cells =
                wordPositions(placed.start, placed.direction, static_cast<int>(placedLetters.size()));
            for (std::size_t i = 0; i < placedLetters.size(); ++i) {
                for (int j = 0; j < length; ++j) {
                    if (placedLetters[i] != letters[j]) continue;
                    // Letter j of the new word lies on the placed word's letter i.
                    const Cell start = direction == Direction::across ? Cell{cells[i].row, cells[i].col + j}
                                                                      : Cell{cells[i].row - j, cells[i].col};
                    // A word that crosses two placed words reaches the same start from both; the
                    // second find is skipped, so it neither costs budget nor appears twice.
                    if (!seen.emplace(start.row, start.col, static_cast<int>(direction)).second) continue;
                    const Placement placement{word, start, direction};
                    const auto positions = wordPositions(start, direction, length);
                    if (!insideGrid(positions.front(), search_.rows, search_.cols) ||
                        !insideGrid(positions.back(), search_.rows, search_.cols)) {
                        continue;
                    }
                    ++tried_;
                    // The candidate joins records_ only for the check. placements_ must stay
                    // untouched here, because the outer loop is iterating over it.
                    records_.push_back(placedClue(placement, words_));
                    const bool sound = layoutFaults(search_.rows, search_.cols, records_, true).empty();
                    records_.pop_back();
                    if (!sound) continue;
                    options.push_back(
                        {placement, crossingCount(positions), areaWith(positions), random_.below(1u << 30)});
                }
            }
        }
        // More crossings win, then the smaller box, then the random draw: 2 crossings in area 30
        // come before 1 crossing in area 20.
        std::sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
            return std::tie(b.crossings, a.area, a.tieBreak) < std::tie(a.crossings, b.area, b.tieBreak);
        });
        return options;
    }

    int crossingCount(const std::vector<Cell>& positions) const {
        int count = 0;
        for (const Cell cell : positions) count += cover_[cellToIndex(cell, search_.cols)] > 0 ? 1 : 0;
        return count;
    }

    // The area of the box around every placed word and the new one.
    int areaWith(const std::vector<Cell>& positions) const {
        int top = positions.front().row, bottom = top, left = positions.front().col, right = left;
        const auto widen = [&](Cell cell) {
            top = std::min(top, cell.row);
            bottom = std::max(bottom, cell.row);
            left = std::min(left, cell.col);
            right = std::max(right, cell.col);
        };
        for (const Cell cell : positions) widen(cell);
        for (const ClueRecord& record : records_) {
            for (const Cell cell : cluePositions(record)) widen(cell);
        }
        return (bottom - top + 1) * (right - left + 1);
    }

    const LayoutSearch& search_;
    std::span<const SearchWord> words_;
    std::span<const std::size_t> order_;
    SeededRandom& random_;
    std::vector<Placement> placements_;
    std::vector<ClueRecord> records_;
    std::vector<int> cover_;  // words over each cell, by cell index
    std::size_t tried_ = 0;
};

}  // namespace

ClueRecord placedClue(const Placement& placement, std::span<const SearchWord> words) {
    ClueRecord record;
    record.a = words[placement.word].answer;
    record.r = placement.start.row;
    record.c = placement.start.col;
    record.d = placement.direction;
    return record;
}

// The search draws from the caller's generator, so the layout also depends on the draws made
// before the call.
std::optional<std::vector<Placement>> searchLayout(const LayoutSearch& search,
                                                   std::span<const SearchWord> words,
                                                   std::span<const std::size_t> order, SeededRandom& random) {
    return Searcher(search, words, order, random).run();
}

}  // namespace content
