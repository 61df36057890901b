/*
 * Draws one board cell as a background piece with a letter over it. The constructor creates both
 * children, or neither for a hole, and the other methods test those pointers before using them.
 * setLetter and setSelected change the state and then call refresh, which picks the piece and the
 * tint from it.
 */
#include "input/crossword_tile.h"

#include <array>
#include <utility>

#include "input/letter_adjust.h"
#include "ui/colors.h"

namespace {

constexpr float letterSize = 47;
constexpr float letterY = -6;
constexpr std::string_view emptyPiece = "res/ui/board_piece_empty_v4.png";
constexpr std::string_view filledPiece = "res/ui/board_piece_filled.png";
constexpr std::string_view selectedTint = "#FFffaaaa";

// Letters whose shapes sit high, low or small in the font are evened out on the board.
constexpr std::array<LetterAdjust, 10> boardLetterAdjusts{{
    {"ر", 2, -3},
    {"د", 6, 3},
    {"ذ", 6, 3},
    {"ز", 2, -3},
    {"و", 2, -1},
    {"ا", 4, 5},
    {"أ", 4, 5},
    {"ه", 3, 3},
    {"ة", 3, 3},
    {"ي", 0, -3},
}};

}  // namespace

CrosswordTile::CrosswordTile(float width, float height, bool isHole, std::string lettersFont)
    : GridTile(width, height) {
    // Leaves bg_ and letterText_ null; isHole is defined by that, and setLetter, isSet and refresh
    // rely on it.
    if (isHole) return;
    bg_ = &add<engine::Image>(std::string(emptyPiece), width, height);
    letterText_ =
        &add<engine::Text>("", engine::TextStyle{.font = std::move(lettersFont), .size = letterSize});
    letterText_->y = letterY;
}

void CrosswordTile::setSelected(bool selected) {
    selected_ = selected;
    refresh();
}

bool CrosswordTile::isSet() const {
    return letterText_ && !letterText_->text().empty() && letterText_->text() != "  ";
}

void CrosswordTile::setLetter(std::string_view letter) {
    if (!letterText_ || letter.empty() || letter == "  ") return;
    // Size and height are computed from the base constants, not from the tile's current values, so
    // setting a second letter does not add its adjustment to that of the first.
    const LetterAdjust adjust = letterAdjustFor(boardLetterAdjusts, letter);
    letterText_->setText(std::string(letter));
    letterText_->setFontSize(letterSize + adjust.sizeDelta);
    letterText_->y = letterY + adjust.offsetDelta;
    refresh();
}

void CrosswordTile::refresh() {
    if (!bg_) return;
    if (isSet()) {
        bg_->setPath(std::string(filledPiece));
        // Keeps the piece behind the letter, which would otherwise risk being covered.
        bg_->toBack();
    }
    bg_->tint = selected_ ? colors::toRGB(selectedTint) : engine::Color::white();
}
