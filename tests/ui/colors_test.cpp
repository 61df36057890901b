/*
 * Checks the parser that turns #AARRGGBB text into float channels from 0 to 1, and the named
 * colours that rely on it. Bad text stops in two stages, first on its length and then on its
 * digits, each with its own message in a std::invalid_argument.
 */
#include "ui/colors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ColorsToRgb, SplitsAlphaRedGreenBlueIntoChannelsOfOne) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // In #ff0c99b6 the pairs are alpha ff, red 0c, green 99 and blue b6, giving 12, 153 and 182
    // over 255; alpha comes first in the text but last in the colour.
    const Case cases[] = {
        {"#ff0c99b6", {12 / 255.0f, 153 / 255.0f, 182 / 255.0f, 1}},
        {"#00000000", {0, 0, 0, 0}},
        {"#FF1292A3", {0x12 / 255.0f, 0x92 / 255.0f, 0xa3 / 255.0f, 1}},  // upper-case digits
        {"#80ffffff", {1, 1, 1, 128 / 255.0f}},
        {"ff0c#99b6", {12 / 255.0f, 153 / 255.0f, 182 / 255.0f, 1}},  // the hash may stand anywhere
    };
    for (const Case& c : cases) {
        const engine::Color color = colors::toRGB(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.text;
    }
}

// Another type of exception is not caught here and fails the calling test.
std::string failureOf(std::string_view text) {
    try {
        colors::toRGB(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ColorsToRgb, AnyLengthButNineStopsWithTheFormMessage) {
    for (const char* text : {"#0c99b6", "", "#ff0c99b6a", "ff0c99b6"}) {
        EXPECT_EQ(failureOf(text), "The hex value must be passed in the form of #XXXXXX")
            << '"' << text << '"';
    }
}

TEST(ColorsToRgb, NineCharactersThatAreNotEightHexDigitsStopAndNameTheText) {
    // All three pass the length check and then fail for a z, a second hash, and a ninth digit
    // where the hash is due.
    for (const char* text : {"#ffzz99b6", "##ff0c99b", "ff0c99b6a"}) {
        EXPECT_EQ(failureOf(text), std::string("toRGB: \"") + text + "\" is not a colour text #AARRGGBB");
    }
}

TEST(Colors, EveryNamedColourIsAValidColourText) {
    for (std::string_view text :
         {colors::newBlue, colors::darkBlue, colors::lightBlue, colors::yellow, colors::red, colors::newGreen,
          colors::green, colors::redYellow, colors::hintTextColor, colors::cellTextDefault,
          colors::hintCounter, colors::wordHolderTileColor, colors::keyColor, colors::transparent}) {
        EXPECT_NO_THROW(colors::toRGB(text)) << text;
    }
    EXPECT_EQ(colors::whiteRgb, colors::toRGB("#ffffffff"));
}

}  // namespace
