/*
 * Checks that UTF-8 text is split into characters, not bytes, and that strLen and charAt count
 * those same characters, with positions starting at 1. Broken bytes are kept as entries of their
 * own, so the letters after them stay in place.
 */
#include "model/string_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stringUtils::charAt;
using stringUtils::strLen;
using stringUtils::strToArr;

namespace {

using Letters = std::vector<std::string>;

TEST(StringUtils, SplitsArabicAnswersIntoLettersAndBlanks) {
    EXPECT_EQ(strToArr("كتاب"), (Letters{"ك", "ت", "ا", "ب"}));
    EXPECT_EQ(strToArr("يد فم"), (Letters{"ي", "د", " ", "ف", "م"}));
    EXPECT_EQ(strLen("يد فم"), 4);
    EXPECT_EQ(charAt("يد فم", 3), " ");
    EXPECT_EQ(charAt("يد فم", 5), "م");
    EXPECT_EQ(strToArr(""), Letters{});
}

TEST(StringUtils, StrayCharactersOfOtherWidthsDoNotShiftLaterLetters) {
    struct Case {
        const char* name;
        std::string text;
        Letters letters;
    };
    // In the last case \xE2 announces two more bytes, but "ب" begins with a lead byte, so \xE2
    // stands alone and the letter stays whole.
    const std::vector<Case> cases = {
        {"one-byte digit", "ا1ب", {"ا", "1", "ب"}},
        {"three-byte joiner", "ا\u200Cب", {"ا", "\u200C", "ب"}},
        {"four-byte symbol", "ا\U0001F600ب", {"ا", "\U0001F600", "ب"}},
        {"stray continuation byte", "ا\x80ب", {"ا", "\x80", "ب"}},
        {"lead byte cut short", "ا\xD8", {"ا", "\xD8"}},
        {"lead byte before a letter", "\xE2ب", {"\xE2", "ب"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strToArr(c.text), c.letters) << c.name;
        // The last position is the one that any earlier miscount would shift.
        EXPECT_EQ(charAt(c.text, static_cast<int>(c.letters.size())), c.letters.back()) << c.name;
    }
}

TEST(StringUtils, CharAtOutsideTheTextIsEmpty) {
    EXPECT_EQ(charAt("باب", 0), "");
    EXPECT_EQ(charAt("باب", 4), "");
    EXPECT_EQ(charAt("باب", -1), "");
}

}  // namespace
