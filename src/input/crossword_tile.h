// One cell of the crossword board: an empty or filled piece with the cell's letter, tinted while
// it is selected. A hole (a cell of no word) holds nothing and draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "input/grid.h"

class CrosswordTile : public GridTile {
public:
    // `lettersFont` is the font the letter is drawn in (the setting of that name).
    CrosswordTile(float width, float height, bool isHole, std::string lettersFont);

    bool isHole() const { return bg_ == nullptr; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // True when the tile shows a letter.
    bool isSet() const;
    // Shows `letter`; nothing (or two blanks, the way an empty cell reads) leaves the tile as it is.
    void setLetter(std::string_view letter);

    engine::Image* bg() const { return bg_; }
    engine::Text* letterText() const { return letterText_; }

private:
    void refresh();

    engine::Image* bg_ = nullptr;
    engine::Text* letterText_ = nullptr;
    bool selected_ = false;
};
