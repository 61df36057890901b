/*
 * Puts letters and selection on CrosswordTile and checks what it then shows. The picture follows
 * whether a letter is set and the tint follows selection, independently of each other. The letter
 * also decides its font size and vertical offset, and a tile built as a hole stays without
 * children whatever is called on it.
 */
#include "input/crossword_tile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/colors.h"

namespace {

TEST(CrosswordTile, BackgroundFollowsLetterAndSelection) {
    CrosswordTile tile(90, 90, false, "AdobeArabic-Bold");
    ASSERT_FALSE(tile.isHole());
    const engine::Color pink = colors::toRGB("#FFffaaaa");
    EXPECT_EQ(tile.bg()->path(), "res/ui/board_piece_empty_v4.png");
    EXPECT_EQ(tile.bg()->tint, engine::Color::white());
    EXPECT_FALSE(tile.isSet());

    tile.setSelected(true);
    EXPECT_EQ(tile.bg()->path(), "res/ui/board_piece_empty_v4.png");
    EXPECT_EQ(tile.bg()->tint, pink);

    tile.setLetter("ب");  // selected and set: the filled piece, still tinted
    EXPECT_TRUE(tile.isSet());
    EXPECT_EQ(tile.bg()->path(), "res/ui/board_piece_filled.png");
    EXPECT_EQ(tile.bg()->tint, pink);
    // Checked after the picture has changed from empty to filled: the piece must still be child 0,
    // or it would be drawn over the letter.
    EXPECT_EQ(&tile.child(0), tile.bg()) << "the piece stays behind the letter";

    tile.setSelected(false);
    EXPECT_EQ(tile.bg()->path(), "res/ui/board_piece_filled.png");
    EXPECT_EQ(tile.bg()->tint, engine::Color::white());
}

TEST(CrosswordTile, NothingOrTwoBlanksLeaveTheLetterAsItIs) {
    CrosswordTile tile(90, 90, false, "AdobeArabic-Bold");
    tile.setLetter("");
    tile.setLetter("  ");
    EXPECT_FALSE(tile.isSet());
    EXPECT_EQ(tile.bg()->path(), "res/ui/board_piece_empty_v4.png");
    tile.setLetter("م");
    // Two blanks are no way to clear a tile: the م set just before must survive.
    tile.setLetter("  ");
    EXPECT_EQ(tile.letterText()->text(), "م");
}

TEST(CrosswordTile, SomeLettersAreDrawnLargerOrShifted) {
    struct Case {
        const char* letter;
        float size;
        float y;
    };
    const std::vector<Case> cases = {
        {"ب", 47, -6}, {"ر", 49, -9}, {"د", 53, -3}, {"ذ", 53, -3}, {"ز", 49, -9}, {"و", 49, -7},
        {"ا", 51, -1}, {"أ", 51, -1}, {"ه", 50, -3}, {"ة", 50, -3}, {"ي", 47, -9},
    };
    for (const Case& c : cases) {
        // A fresh tile per letter, so no case can inherit the size or offset of the one before it.
        CrosswordTile tile(90, 90, false, "AdobeArabic-Bold");
        tile.setLetter(c.letter);
        EXPECT_EQ(tile.letterText()->style().font, "AdobeArabic-Bold");
        EXPECT_FLOAT_EQ(tile.letterText()->style().size, c.size) << c.letter;
        EXPECT_FLOAT_EQ(tile.letterText()->y, c.y) << c.letter;
        EXPECT_EQ(tile.letterText()->color, engine::Color::white());
    }
    CrosswordTile tile(90, 90, false, "AdobeArabic-Bold");
    // د has size 53 and y -3, ب has 47 and -6, so either value left over from د would show.
    tile.setLetter("د");
    tile.setLetter("ب");
    EXPECT_FLOAT_EQ(tile.letterText()->style().size, 47) << "a new letter drops the old one's adjustment";
    EXPECT_FLOAT_EQ(tile.letterText()->y, -6);
}

TEST(CrosswordTile, AHoleHoldsNothingAndIgnoresLettersAndSelection) {
    CrosswordTile hole(90, 90, true, "AdobeArabic-Bold");
    EXPECT_TRUE(hole.isHole());
    EXPECT_EQ(hole.numChildren(), 0u);
    hole.setLetter("ب");
    hole.setSelected(true);
    // With no piece or letter to look at, the state flag and the child count are what show that
    // both calls did nothing.
    EXPECT_FALSE(hole.isSet());
    EXPECT_EQ(hole.numChildren(), 0u);
}

}  // namespace
