// A letter on a key or in an answer place: a button piece (yellow for a letter that is fixed in
// the answer), the letter, and a white overlay that flashes a colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "input/grid.h"

class LetterTile : public GridTile {
public:
    // `letter` is one letter (or a blank); `lettersFont` the font it is drawn in.
    LetterTile(std::string letter, float width, float height, bool fixed, std::string lettersFont);

    const std::string& getLetter() const { return letter_; }
    void setLetter(std::string letter);
    // A fixed letter never leaves the answer place it was put in.
    bool fixed() const { return fixed_; }

    // Flashes the overlay in red, or in gold for a right answer.
    void wrongAnimate(engine::Scope& scope);
    void correctAnimate(engine::Scope& scope);

    engine::Image& bg() const { return *bg_; }
    engine::Image& wbg() const { return *wbg_; }
    engine::Text& letterText() const { return *letterText_; }

private:
    void flash(engine::Scope& scope, engine::Color color);

    std::string letter_;
    bool fixed_;
    engine::Image* bg_;
    engine::Image* wbg_;
    engine::Text* letterText_;
};
