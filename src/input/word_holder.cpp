/*
 * Builds a one-row grid of letter places and translates between answer order, counted from the
 * right, and grid columns, counted from the left. The grid holds the place tiles, while places_
 * points to the same tiles in answer order, so code outside the constructor can work by place
 * number alone. Letters enter through setLetter, which reports the whole answer once no place is
 * empty. Taps arrive as columns, are turned back into places and reach the listener only when a
 * letter lies there.
 */
#include "input/word_holder.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Places run from the right, so the gap after the k-th letter of the answer comes after grid
// column len - k.
std::vector<int> columnsBeforeWordGaps(int length, const std::vector<int>& wordLengths) {
    std::vector<int> columns;
    int letters = 0;
    // The last word is left out because no gap follows it; writing i + 1 < size also keeps an
    // empty list from wrapping below zero. For length 7 and words of 3 and 4 letters the sum is 3,
    // so the gap comes after column 4: places 1 to 3 are columns 7 to 5.
    for (std::size_t i = 0; i + 1 < wordLengths.size(); ++i) {
        letters += wordLengths[i];
        // Sums that reach the row's length, as when the word lengths exceed it, would put a gap
        // outside the row and are dropped.
        if (letters > 0 && letters < length) columns.push_back(length - letters);
    }
    return columns;
}

}  // namespace

// A length below 1 still gives one place, so the grid never gets zero columns.
WordHolder::WordHolder(engine::Stage& stage, float centerX, float centerY, float width, float height,
                       int length, const std::vector<int>& wordLengths)
    : myLen_(std::max(length, 1)), height_(height) {
    grid_ = &Grid::newInArea(stage, *this,
                             {.centerX = centerX,
                              .centerY = centerY,
                              .rows = 1,
                              .cols = myLen_,
                              .width = width,
                              .height = height,
                              .cellAspectRatio = 1,
                              .rowPadding = 0,
                              .colPadding = 10,
                              .wideGapsAfter = columnsBeforeWordGaps(myLen_, wordLengths),
                              .wideGap = wordGap});
    places_.resize(myLen_);
    for (int col = 1; col <= myLen_; ++col) {
        auto& holder = grid_->addTile<LetterHolder>(grid_->getCellWidth(), grid_->getCellHight(),
                                                    "res/ui/board_piece_empty_v4.png");
        // The grid takes tiles from left to right, so they land here back to front: with 5 places,
        // column 1 becomes place 5 at index 4.
        places_[columnOf(col) - 1] = &holder;
    }
    grid_->layoutCells();
    // The listener is looked up at each tap, so one set or cleared after construction takes
    // effect.
    grid_->setTapListener([this](int, int col) {
        const int tapped = columnOf(col);
        if (LetterTile* tile = getTile(tapped); tile && listener_)
            listener_->onHolderTileClicked(tapped, *tile);
    });
}

LetterHolder& WordHolder::place(int place) const {
    if (place < 1 || place > myLen_)
        throw std::out_of_range("word holder: no place " + std::to_string(place));
    return *places_[place - 1];
}

LetterTile* WordHolder::getTile(int place) const {
    return place >= 1 && place <= myLen_ ? places_[place - 1]->getLetter() : nullptr;
}

int WordHolder::nextPlace() const {
    for (int p = 1; p <= myLen_; ++p)
        if (places_[p - 1]->isEmpty()) return p;
    return 0;
}

LetterTile& WordHolder::setLetter(int target, std::unique_ptr<LetterTile> tile) {
    LetterTile& placed = place(target).setLetter(std::move(tile));
    // Runs after the tile is in, so the reported value includes the letter just placed.
    if (isFull() && listener_) listener_->onFullAnswer(getValue());
    return placed;
}

std::vector<int> WordHolder::getEmptyPlaces() const {
    std::vector<int> empty;
    for (int p = 1; p <= myLen_; ++p)
        if (places_[p - 1]->isEmpty()) empty.push_back(p);
    return empty;
}

void WordHolder::removeLetterAtIndex(int target) {
    if (target >= 1 && target <= myLen_) places_[target - 1]->removeLetter();
}

std::string WordHolder::getValue() const {
    std::string value;
    // An empty place adds a blank rather than nothing, which keeps the later letters in position.
    for (const LetterHolder* holder : places_) value += holder->getLetterVal();
    return value;
}
