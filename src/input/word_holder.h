// The answer places in a row. Places count in answer order from the right: place 1 is the
// rightmost cell, place i is column len + 1 - i. An answer of several words shows a wider gap
// between its words. Reports taps on placed letters and the moment the last empty place is filled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/grid.h"
#include "input/letter_holder.h"
#include "input/letter_tile.h"

namespace engine {
class Stage;
}

class WordHolderListener {
public:
    virtual ~WordHolderListener() = default;
    virtual void onHolderTileClicked(int place, LetterTile& tile) = 0;
    // `value` is the letters of places 1..len in that order.
    virtual void onFullAnswer(const std::string& value) = 0;
};

class WordHolder : public engine::Group {
public:
    // `wordLengths`: the letters of each word in answer order (none or one word: no gap).
    WordHolder(engine::Stage& stage, float centerX, float centerY, float width, float height, int length,
               const std::vector<int>& wordLengths = {});

    // The gap between two words, in place widths beyond the usual padding.
    static constexpr float wordGap = 0.5f;

    // Borrowed; null stops the reports.
    void setListener(WordHolderListener* listener) { listener_ = listener; }

    int len() const { return myLen_; }
    float centerY() const { return grid_->y; }
    float holderHeight() const { return height_; }
    Grid& grid() const { return *grid_; }
    LetterHolder& place(int place) const;
    // The letter tile in the place, or null (also for a place that does not exist).
    LetterTile* getTile(int place) const;
    // The lowest empty place, or 0 when every place is taken.
    int nextPlace() const;
    // Puts the tile into the empty place; when that fills the holder the listener hears the
    // answer. A place out of range is a programming error (std::out_of_range).
    LetterTile& setLetter(int place, std::unique_ptr<LetterTile> tile);
    std::vector<int> getEmptyPlaces() const;
    void removeLetterAtIndex(int place);
    // The places' letters in order, a blank for each empty place.
    std::string getValue() const;
    bool isFull() const { return nextPlace() == 0; }
    // The grid column of a place, and back (the same mapping both ways).
    int columnOf(int place) const { return myLen_ + 1 - place; }

private:
    Grid* grid_;
    int myLen_;
    float height_;
    std::vector<LetterHolder*> places_;  // by place - 1; children of the grid
    WordHolderListener* listener_ = nullptr;
};
