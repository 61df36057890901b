#include "ui/comm_utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using comm::utils::fixTextSize;
using comm::utils::inOutCubicOvershoot;
using comm::utils::overShoot;

// A text with no stage measures 0.6 x size per character and one size per line.
TEST(FixTextSize, KeepsTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        float maxSize, maxWidth, maxHeight;
        float expected;
    };
    const std::vector<Case> cases = {
        // 6 x size must stay within 120: the last size tried, 20.5625, overflows; 19.75 fits.
        {"abcdefghij", 36, 120, 100, 19.75f},
        {"abcdefghij", 36, 1000, 20, 19.75f},  // bounded by the height alone
        {"abcdefghij", 36, 1000, 1000, 35.1875f},
        {"abcdefghij", 36, 10, 10, 10.0f},  // nothing fits: the smallest size
    };
    for (const Case& c : cases) {
        engine::Text text(c.text, {"font", 34});
        fixTextSize(text, c.maxSize, c.maxWidth, c.maxHeight);
        EXPECT_FLOAT_EQ(text.style().size, c.expected)
            << c.text << " in " << c.maxWidth << " x " << c.maxHeight;
        if (c.expected > 10) {
            EXPECT_LE(text.textWidth(), c.maxWidth);
            EXPECT_LE(text.height(), c.maxHeight);
        }
    }
}

TEST(FixTextSize, TriesNothingBelowTwelve) {
    engine::Text text("abc", {"font", 34});
    fixTextSize(text, 11, 1, 1);
    EXPECT_EQ(text.style().size, 34);
}

TEST(Easing, CurvesStartAndEndOnTheirValuesAndOvershootBetween) {
    for (const auto curve : {inOutCubicOvershoot, overShoot}) {
        EXPECT_NEAR(curve(0, 1000, 5, 10), 5, 1e-9);
        EXPECT_NEAR(curve(1000, 1000, 5, 10), 15, 1e-9);
        EXPECT_EQ(curve(0, 0, 5, 10), 15);  // a zero duration is already over
    }
    EXPECT_LT(inOutCubicOvershoot(150, 1000, 0, 1), 0);  // dips below the start
    EXPECT_GT(inOutCubicOvershoot(850, 1000, 0, 1), 1);  // and past the end
    EXPECT_NEAR(inOutCubicOvershoot(500, 1000, 0, 1), 0.5, 1e-9);
    EXPECT_LT(overShoot(50, 1000, 0, 1), 0);
    EXPECT_GT(overShoot(750, 1000, 0, 1), 1);
}

}  // namespace
