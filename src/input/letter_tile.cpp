/*
 * Stacks three children, the button piece, the white overlay and the letter, and later changes the
 * overlay and the letter in place. The constructor builds them all and then passes the first
 * letter through the same setter that later changes use, so size and height follow the letter each
 * time. Both answer animations share one flash that differs only in its colour.
 */
#include "input/letter_tile.h"

#include <array>
#include <utility>

#include "engine/anim/easing.h"
#include "input/letter_adjust.h"
#include "ui/colors.h"

namespace {

constexpr float letterSize = 66;
constexpr float letterY = -8;
constexpr std::string_view correctColor = "#fffdca6d";

// Letters whose shapes sit high, low or small in the font are evened out on the keys.
constexpr std::array<LetterAdjust, 10> keyLetterAdjusts{{
    {"ر", 3, 0},
    {"د", 6, 3},
    {"ذ", 6, 3},
    {"ز", 2, 0},
    {"و", 3, 0},
    {"ا", 4, 5},
    {"أ", 4, 5},
    {"ه", 3, 3},
    {"ة", 3, 3},
    {"ي", 0, -3},
}};

}  // namespace

LetterTile::LetterTile(std::string letter, float width, float height, bool fixed, std::string lettersFont)
    : GridTile(width, height), fixed_(fixed) {
    bg_ = &add<engine::Image>(fixed ? "res/ui/board_piece_yellow_filled.png" : "res/ui/letter_button.png",
                              width, height);
    wbg_ = &add<engine::Image>("res/ui/letter_button_white.png", width, height);
    wbg_->tint = colors::toRGB(colors::red);
    // The overlay stays invisible until a flash raises its alpha.
    wbg_->alpha = 0;
    letterText_ =
        &add<engine::Text>("", engine::TextStyle{.font = std::move(lettersFont), .size = letterSize},
                           fixed ? colors::toRGB(colors::darkBlue) : engine::Color::white());
    // Comes last because it writes to letterText_, which must exist by then.
    setLetter(std::move(letter));
}

void LetterTile::setLetter(std::string letter) {
    letter_ = std::move(letter);
    // For an unlisted letter the result views letter_ itself, so letter_ must not change while
    // adjust is in use.
    const LetterAdjust adjust = letterAdjustFor(keyLetterAdjusts, letter_);
    letterText_->setText(letter_);
    // Both values start from the constants, not from the current state, so corrections do not add
    // up over calls. For "د" the size is 66 + 6 = 72 and y is -8 + 3 = -5.
    letterText_->setFontSize(letterSize + adjust.sizeDelta);
    letterText_->y = letterY + adjust.offsetDelta;
}

void LetterTile::wrongAnimate(engine::Scope& scope) { flash(scope, colors::toRGB(colors::red)); }

void LetterTile::correctAnimate(engine::Scope& scope) { flash(scope, colors::toRGB(correctColor)); }

void LetterTile::flash(engine::Scope& scope, engine::Color color) {
    // Ends a flash still running, whose tweens would otherwise go on changing the same alpha.
    scope.cancelAll(*wbg_);
    wbg_->tint = color;
    wbg_->alpha = 0;
    scope.to(*wbg_, {.alpha = 1, .time = 300, .easing = engine::easing::inOutSine});
    // The delay of 400 exceeds the 300 of the rise, so the overlay holds full colour briefly
    // before it fades.
    scope.to(*wbg_, {.alpha = 0, .time = 200, .delay = 400});
}
