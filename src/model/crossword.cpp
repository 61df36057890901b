/*
 * Keeps one board's state as flat arrays with one entry per cell and answers what a touch on the
 * grid means. The constructor lays every clue's letters over the grid, then loadStatus marks the
 * cells that already show. From there show is the one place that turns a cell on, and clueSolved
 * and revealLetter follow it with saveStatus. Whether a clue is solved is read from its cells, so
 * a word can be completed by the words crossing it. The solved count is a separate number that
 * changes only in updateNumOfSolvedClues and loadStatus.
 */
#include "model/crossword.h"

#include <algorithm>

#include "engine/base/console.h"
#include "model/string_utils.h"
#include "storage/json_values.h"

// The initializers depend on the order of the fields in the class: acrossCount_ is read from
// clues_ while it holds only the across clues, and the three per-cell arrays need rows_ and cols_
// set first.
Crossword::Crossword(std::string puzzleId, int rows, int cols, std::vector<Clue> acrossClues,
                     std::vector<Clue> downClues, comm::DataSaver& puzzlesStats, int& directionCounter)
    : puzzleId_(std::move(puzzleId)),
      rows_(rows),
      cols_(cols),
      clues_(std::move(acrossClues)),
      acrossCount_(clues_.size()),
      puzzlesStats_(puzzlesStats),
      directionCounter_(directionCounter),
      status_(cellCount(), 0),
      available_(cellCount(), false),
      letters_(cellCount()) {
    // Appending the down clues behind the across clues lets acrossClues and downClues be two views
    // of one vector, split at acrossCount_.
    std::move(downClues.begin(), downClues.end(), std::back_inserter(clues_));
    for (const Clue& clue : clues_) {
        const auto cells = clue.getPositions();
        const auto letters = stringUtils::strToArr(clue.getAnswer(true));
        // Stops at the shorter of positions and letters, so a mismatch between them can't read
        // past either one.
        for (std::size_t i = 0; i < cells.size() && i < letters.size(); ++i) {
            if (!insideGrid(cells[i], rows_, cols_)) continue;
            // cellToIndex counts from 1, the arrays from 0. Where two words cross, the clue later
            // in clues_ writes the letter last.
            const int index = cellToIndex(cells[i], cols_) - 1;
            available_[index] = true;
            letters_[index] = letters[i];
        }
    }
    loadStatus();
}

Clue* Crossword::getClue(Direction direction, Cell cell) {
    // The const overload does the search; dropping const again is allowed because this overload
    // runs only on a non-const board.
    return const_cast<Clue*>(std::as_const(*this).getClue(direction, cell));
}

const Clue* Crossword::getClue(Direction direction, Cell cell) const {
    const auto clues = direction == Direction::across ? acrossClues() : downClues();
    const auto found = std::find_if(clues.begin(), clues.end(),
                                    [&](const Clue& clue) { return clue.getPlacement() == cell; });
    // The pointer leads into clues_, not into the local span, so it stays valid after the return.
    return found == clues.end() ? nullptr : &*found;
}

bool Crossword::isAvailable(Cell cell) const {
    return insideGrid(cell, rows_, cols_) && available_[cellToIndex(cell, cols_) - 1];
}

int Crossword::cellStatus(Cell cell) const {
    return insideGrid(cell, rows_, cols_) ? status_[cellToIndex(cell, cols_) - 1] : 0;
}

void Crossword::show(Cell cell) {
    if (insideGrid(cell, rows_, cols_)) status_[cellToIndex(cell, cols_) - 1] = 1;
}

void Crossword::clueSolved(const Clue& clue) {
    for (const Cell cell : clue.getPositions()) show(cell);
    saveStatus();
}

// A letter number outside 1 to the clue's length changes nothing and saves nothing.
void Crossword::revealLetter(const Clue& clue, int i) {
    const auto cells = clue.getPositions();
    if (i < 1 || i > static_cast<int>(cells.size())) return;
    show(cells[i - 1]);
    saveStatus();
}

std::vector<ExposedLetter> Crossword::getExposedLetters(const Clue& clue) const {
    std::vector<ExposedLetter> exposed;
    const auto cells = clue.getPositions();
    const auto letters = stringUtils::strToArr(clue.getAnswer(true));
    for (std::size_t i = 0; i < cells.size() && i < letters.size(); ++i) {
        // The stored number is one more than the loop index, which makes it usable as the i of
        // revealLetter.
        if (cellStatus(cells[i]) == 1) exposed.push_back({static_cast<int>(i) + 1, letters[i]});
    }
    return exposed;
}

bool Crossword::isClueSolve(const Clue& clue) const {
    const auto cells = clue.getPositions();
    return std::all_of(cells.begin(), cells.end(), [&](Cell cell) { return cellStatus(cell) == 1; });
}

void Crossword::updateNumOfSolvedClues() {
    numOfSolved_ = static_cast<int>(
        std::count_if(clues_.begin(), clues_.end(), [&](const Clue& clue) { return isClueSolve(clue); }));
}

std::string Crossword::getLetter(int index) const {
    return index >= 1 && index <= cellCount() ? letters_[index - 1] : std::string();
}

std::optional<std::string> Crossword::getCellValue(Cell cell) const {
    if (cellStatus(cell) != 1) return std::nullopt;
    return getLetter(cellToIndex(cell, cols_));
}

// An across word starts at its highest column, as Arabic runs right to left, and a down word at
// its lowest row. Each loop steps one cell past the word and then back: with columns 3 to 6
// covered and a touch at column 4, it walks to 7, stops and returns 6.
std::optional<Cell> Crossword::cellsHead(Direction direction, const std::vector<Cell>& cells) const {
    if (cells.empty()) return std::nullopt;
    Cell cell = cells.front();
    if (direction == Direction::across) {
        while (cell.col <= cols_ && isAvailable(cell)) ++cell.col;
        --cell.col;
    } else {
        while (cell.row >= 1 && isAvailable(cell)) --cell.row;
        ++cell.row;
    }
    return cell;
}

std::optional<Direction> Crossword::orientation(const std::vector<Cell>& cells) {
    if (cells.empty()) return std::nullopt;
    // Two or more cells are a swipe, and its first two cells alone decide: the same row means
    // across, anything else down.
    if (cells.size() >= 2) return cells[0].row == cells[1].row ? Direction::across : Direction::down;

    auto unsolvedFrom = [&](Direction direction) -> const Clue* {
        // Dereferencing is fine here because cells is known not to be empty. A run of cells at
        // whose head no clue starts gives null, just like a solved clue.
        const Clue* clue = getClue(direction, *cellsHead(direction, cells));
        return clue && !isClueSolve(*clue) ? clue : nullptr;
    };
    const Clue* across = unsolvedFrom(Direction::across);
    const Clue* down = unsolvedFrom(Direction::down);
    if (across && down) {
        // The counter moves only when both words are open. From 0 the first such tap makes it 1,
        // odd, so across; the next makes it 2, so down.
        ++directionCounter_;
        return directionCounter_ % 2 == 0 ? Direction::down : Direction::across;
    }
    if (across) return Direction::across;
    if (down) return Direction::down;
    return std::nullopt;
}

void Crossword::loadStatus() {
    std::fill(status_.begin(), status_.end(), 0);
    numOfSolved_ = 0;
    const nlohmann::json saved = puzzlesStats_.get(puzzleId_);
    // A board with nothing saved is normal and stays hidden without a console line.
    if (saved.is_null()) return;

    const std::string where = puzzlesStats_.fileName() + ": board " + puzzleId_;
    const auto content =
        saved.is_object() && saved.contains("content") ? comm::textOf(saved["content"]) : std::nullopt;
    if (!content) {
        engine::console(where + " has no saved content, every cell starts hidden");
        return;
    }
    bool onlyDigits = true;
    // Character k belongs to cell index k + 1. Content of the wrong length is still used as far as
    // it goes: "0110" on a grid of 6 cells shows cells 2 and 3 and leaves 5 and 6 hidden.
    for (std::size_t k = 0; k < status_.size() && k < content->size(); ++k) {
        const char mark = (*content)[k];
        status_[k] = mark == '1' ? 1 : 0;
        onlyDigits = onlyDigits && (mark == '0' || mark == '1');
    }
    if (content->size() != status_.size() || !onlyDigits) {
        engine::console(where + ": saved content of " + std::to_string(content->size()) + " characters for " +
                        std::to_string(status_.size()) + " cells" +
                        (onlyDigits ? "" : ", with characters other than 0 and 1") +
                        "; cells without a 1 start hidden");
    }
    // The count is taken as saved, not recounted from the cells just read; a missing or unreadable
    // one leaves 0.
    if (saved.contains("solved")) numOfSolved_ = static_cast<int>(comm::intOf(saved["solved"]).value_or(0));
}

void Crossword::saveStatus() {
    std::string content(status_.size(), '0');
    for (std::size_t k = 0; k < status_.size(); ++k) {
        if (status_[k] == 1) content[k] = '1';
    }
    // Writes the count as it stands, so updateNumOfSolvedClues has to run before a save that
    // should carry a new count.
    puzzlesStats_.set(puzzleId_, {{"content", content}, {"solved", numOfSolved_}});
}
