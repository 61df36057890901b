/*
 * Checks a board in two passes over its words and turns each fault into a sentence. The first pass
 * of layoutFaults writes the words into one grid per direction and finds clashes on shared cells.
 * The second needs those grids complete, because it looks at the cells before, after and beside
 * each word, where a later clue may lie. A word that leaves the grid is reported once and then
 * takes no part in either grid or in the second pass. FaultList gathers the results and drops
 * repeats, and describeFault must be given the same clues, since faults hold only indexes.
 */
#include "content/layout_rules.h"

#include <set>
#include <tuple>

#include "model/string_utils.h"

namespace content {
namespace {

// Marks a cell that no word covers; 0 cannot serve, as it is the index of the first clue.
constexpr int kNone = -1;

// Keeps faults in the order found. The cell is not part of the key, so two words that overlap on
// three cells give one fault, showing the first cell met.
class FaultList {
public:
    FaultList(bool firstOnly) : firstOnly_(firstOnly) {}

    // Symmetric rules are kept once per pair of words, whichever of the two found it.
    void add(LayoutRule rule, std::size_t clue, std::size_t other, Cell cell) {
        // The remaining rules speak of one word's own start or end, so endToEnd for 2 against 5
        // and for 5 against 2 stay two faults, while sideBySide found from both sides has the
        // single key (2, 5).
        const bool symmetric = rule == LayoutRule::sameStart || rule == LayoutRule::overlap ||
                               rule == LayoutRule::crossingLetters || rule == LayoutRule::sideBySide;
        const auto key = symmetric ? std::make_tuple(rule, std::min(clue, other), std::max(clue, other))
                                   : std::make_tuple(rule, clue, other);
        if (seen_.insert(key).second) faults_.push_back({rule, clue, other, cell});
    }
    // The loops test this between words, so the last word examined may have added more than one
    // fault.
    bool done() const { return firstOnly_ && !faults_.empty(); }
    // Moves the list out, so it has to be the last call on the collector.
    std::vector<LayoutFault> take() { return std::move(faults_); }

private:
    bool firstOnly_;
    std::set<std::tuple<LayoutRule, std::size_t, std::size_t>> seen_;
    std::vector<LayoutFault> faults_;
};

// A negative step goes back towards the word's start: across from column 5, 1 gives column 4 and
// -1 gives column 6.
Cell step(Cell cell, Direction direction, int by) {
    // Across words run right to left: the next letter is one column to the left.
    return direction == Direction::across ? Cell{cell.row, cell.col - by} : Cell{cell.row + by, cell.col};
}

std::string cellText(Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col);
}

std::string clueName(std::span<const ClueRecord> clues, std::size_t index) {
    return "clue " + std::to_string(index + 1) + " \"" + clues[index].a + "\"";
}

std::string_view directionName(Direction direction) {
    return direction == Direction::across ? "across" : "down";
}

}  // namespace

std::vector<LayoutFault> layoutFaults(int rows, int cols, std::span<const ClueRecord> clues, bool firstOnly) {
    FaultList faults(firstOnly);
    const int cells = rows * cols;
    // One array per direction lets a cell hold an across and a down word at once; a second word in
    // the same array is a clash.
    std::vector<int> across(cells + 1, kNone);
    std::vector<int> down(cells + 1, kNone);
    std::vector<std::string> letterAt(cells + 1);
    std::vector<bool> inside(clues.size(), true);

    for (std::size_t k = 0; k < clues.size() && !faults.done(); ++k) {
        const ClueRecord& clue = clues[k];
        const auto positions = cluePositions(clue);
        for (const Cell cell : positions) {
            // The whole word is tested before any cell is marked, so a word partly outside leaves
            // no trace in the grids and no index is worked out for an outside cell.
            if (!insideGrid(cell, rows, cols)) {
                faults.add(LayoutRule::outside, k, k, cell);
                inside[k] = false;
                break;
            }
        }
        if (!inside[k]) continue;
        // Letters and positions are read with the same index below, so there must be a letter for
        // every position once the blanks are gone.
        const auto letters = stringUtils::strToArr(stringUtils::removeBlanks(clue.a));
        auto& own = clue.d == Direction::across ? across : down;
        const auto& crossing = clue.d == Direction::across ? down : across;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const int index = cellToIndex(positions[i], cols);
            // The earlier word keeps the cell and the letter is not compared. An across word
            // starting at column 6 on top of one covering columns 8 to 5 is an overlap; only equal
            // row and column of both starts make it sameStart.
            if (own[index] != kNone) {
                const auto other = static_cast<std::size_t>(own[index]);
                const bool sameStart = clues[other].r == clue.r && clues[other].c == clue.c;
                faults.add(sameStart ? LayoutRule::sameStart : LayoutRule::overlap, other, k, positions[i]);
                continue;
            }
            own[index] = static_cast<int>(k);
            // The first word to reach a cell sets its letter. As the own slot was free, a letter
            // already here came from the crossing word, which is the one named.
            if (letterAt[index].empty()) {
                letterAt[index] = letters[i];
            } else if (letterAt[index] != letters[i] && crossing[index] != kNone) {
                faults.add(LayoutRule::crossingLetters, static_cast<std::size_t>(crossing[index]), k,
                           positions[i]);
            }
        }
    }

    // A cell beyond the border counts as free, so words may touch the edge. When two words cover
    // the cell, the one running in the preferred direction is named.
    const auto coveredBy = [&](Cell cell, Direction prefer) -> int {
        if (!insideGrid(cell, rows, cols)) return kNone;
        const int index = cellToIndex(cell, cols);
        const auto& first = prefer == Direction::across ? across : down;
        const auto& second = prefer == Direction::across ? down : across;
        return first[index] != kNone ? first[index] : second[index];
    };

    for (std::size_t k = 0; k < clues.size() && !faults.done(); ++k) {
        if (!inside[k]) continue;
        const ClueRecord& clue = clues[k];
        const auto positions = cluePositions(clue);
        // For an across word on columns 8 to 5 this is column 9, and the cell after it is column
        // 4. A word of either direction there is a fault.
        const Cell before = step(positions.front(), clue.d, -1);
        if (const int other = coveredBy(before, clue.d); other != kNone) {
            faults.add(LayoutRule::beforeStart, k, static_cast<std::size_t>(other), before);
        }
        const Cell after = step(positions.back(), clue.d, 1);
        if (const int other = coveredBy(after, clue.d); other != kNone) {
            faults.add(LayoutRule::endToEnd, k, static_cast<std::size_t>(other), after);
        }
        // Beside each letter, across the word's direction, lies either nothing or the word that
        // crosses it there and goes on.
        const Direction across90 = clue.d == Direction::across ? Direction::down : Direction::across;
        const auto& crossing = clue.d == Direction::across ? down : across;
        for (const Cell cell : positions) {
            const int here = crossing[cellToIndex(cell, cols)];
            for (const int side : {-1, 1}) {
                const Cell next = step(cell, across90, side);
                const int other = coveredBy(next, clue.d);
                if (other == kNone) continue;
                // The neighbour is allowed only if the same crossing word covers both cells: a
                // down word on rows 2 to 4 may pass through an across word on row 3, but one that
                // stops at row 2 is reported. The index is valid because coveredBy found a word
                // there, so the cell is inside.
                if (here != kNone && crossing[cellToIndex(next, cols)] == here) continue;
                faults.add(LayoutRule::sideBySide, k, static_cast<std::size_t>(other), next);
            }
        }
    }
    return faults.take();
}

std::string describeFault(const LayoutFault& fault, int rows, int cols, std::span<const ClueRecord> clues) {
    const std::string clue = clueName(clues, fault.clue);
    const std::string other = clueName(clues, fault.other);
    const std::string at = cellText(fault.cell);
    // One direction serves both words, as sameStart and overlap arise only between words of the
    // same direction.
    const std::string_view direction = directionName(clues[fault.clue].d);
    switch (fault.rule) {
        case LayoutRule::outside:
            return clue + " runs outside the " + std::to_string(rows) + " x " + std::to_string(cols) +
                   " grid at " + at;
        case LayoutRule::sameStart:
            return clue + " and " + other + " both start " + std::string(direction) + " at " + at;
        case LayoutRule::overlap:
            return clue + " and " + other + " both run " + std::string(direction) + " over " + at;
        case LayoutRule::crossingLetters:
            return clue + " and " + other + " cross at " + at + " with different letters";
        case LayoutRule::beforeStart:
            return "the cell before the first letter of " + clue + ", " + at + ", belongs to " + other +
                   ": a tap cannot select " + clue;
        case LayoutRule::endToEnd:
            return clue + " ends against " + other + " at " + at;
        case LayoutRule::sideBySide:
            return clue + " and " + other + " lie side by side at " + at + " without crossing there";
    }
    // Reached only by a value outside the enum; every rule has its own case.
    return clue;
}

}  // namespace content
