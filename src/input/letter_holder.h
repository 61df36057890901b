// One place of the answer: an empty piece that holds at most one letter tile.
#pragma once

#include <memory>
#include <string>

#include "engine/display/image.h"
#include "input/grid.h"
#include "input/letter_tile.h"

class LetterHolder : public GridTile {
public:
    LetterHolder(float width, float height, std::string background);

    // Takes the tile, centred on the place and sized to it. A place that already holds a letter
    // is a programming error: std::logic_error "set Letter already in use".
    LetterTile& setLetter(std::unique_ptr<LetterTile> tile);
    void removeLetter();
    LetterTile* getLetter() const { return tile_.get(); }
    // The tile's letter, or a single blank when the place is empty.
    std::string getLetterVal() const;
    bool isEmpty() const { return !tile_; }

    engine::Image& bg() const { return *bg_; }

private:
    engine::Image* bg_;
    engine::Ref<LetterTile> tile_;
};
