/*
 * Checks the easing curves, looked up by name and called as f(t, d, b, c) with time, duration,
 * start value and change. One test compares sample points with a table of normalised values; the
 * other builds the curve names from families and kinds and checks both ends and a zero duration.
 */
#include "engine/anim/easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Easing;
namespace easing = engine::easing;

// Half curves are scaled whole ones: outInQuad at 0.25 is outQuad at 0.5 halved, 0.75 / 2 = 0.375.
struct Point {
    const char* name;
    double p;         // t / d
    double expected;  // f(p) for b = 0, c = 1
};

// Reference values from Penner's equations, worked out by hand.
const Point kPoints[] = {
    {"linear", 0.3, 0.3},
    {"inQuad", 0.5, 0.25},
    {"outQuad", 0.5, 0.75},
    {"inOutQuad", 0.25, 0.125},
    {"inOutQuad", 0.75, 0.875},
    {"outInQuad", 0.25, 0.375},
    {"outInQuad", 0.75, 0.625},
    {"inCubic", 0.5, 0.125},
    {"outCubic", 0.5, 0.875},
    {"inOutCubic", 0.25, 0.0625},
    {"inQuart", 0.5, 0.0625},
    {"outQuart", 0.5, 0.9375},
    {"inOutQuart", 0.75, 0.96875},
    {"inQuint", 0.5, 0.03125},
    {"outQuint", 0.5, 0.96875},
    {"inOutQuint", 0.25, 0.015625},
    {"inSine", 0.5, 0.2928932188},
    {"outSine", 0.5, 0.7071067812},
    {"inOutSine", 0.25, 0.1464466094},
    {"inExpo", 0.5, 0.03125},
    {"outExpo", 0.5, 0.96875},
    {"inOutExpo", 0.25, 0.015625},
    {"inCirc", 0.5, 0.1339745962},
    {"outCirc", 0.5, 0.8660254038},
    {"inOutCirc", 0.75, 0.9330127019},
    {"inBack", 0.5, -0.0876975},
    {"outBack", 0.5, 1.0876975},
    {"inOutBack", 0.25, -0.0996818438},
    {"inElastic", 0.5, -0.015625},
    {"outElastic", 0.5, 1.015625},
    {"inOutElastic", 0.25, 0.0119694444},
    {"outBounce", 0.5, 0.765625},
    {"inBounce", 0.5, 0.234375},
    {"outBounce", 0.9, 0.988125},
    {"inOutBounce", 0.25, 0.1171875},
    {"outInBounce", 0.75, 0.6171875},
};

TEST(Easing, MatchesPennerValuesAtSamplePoints) {
    for (const auto& point : kPoints) {
        Easing f = easing::byName(point.name);
        ASSERT_NE(f, nullptr) << point.name;
        // In Penner form over d = 400 from b = 10 by c = -20, to check the scaling too.
        const double value = f(point.p * 400, 400, 10, -20);
        // inQuad at 0.5 is called with t = 200 and must give 10 - 20 * 0.25 = 5. The tolerance
        // leaves room for the rounded table values.
        EXPECT_NEAR(value, 10 - 20 * point.expected, 2e-6) << point.name << " at " << point.p;
    }
}

TEST(Easing, EveryCurveStartsAtBAndEndsAtBPlusC) {
    std::vector<std::string> all = {"linear"};
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Back", "Elastic", "Bounce"})
        for (const char* kind : {"in", "out", "inOut", "outIn"}) all.push_back(std::string(kind) + family);
    for (const auto& name : all) {
        Easing f = easing::byName(name);
        ASSERT_NE(f, nullptr) << name;
        // The ends must be met exactly. The bare exponential formula gives 1/1024 at the start,
        // about 3.007 here instead of 3.
        EXPECT_DOUBLE_EQ(f(0, 250, 3, 7), 3) << name;
        EXPECT_DOUBLE_EQ(f(250, 250, 3, 7), 10) << name;
        // With no duration the curve counts as finished and returns 3 + 7, where dividing t by d
        // would give no number.
        EXPECT_DOUBLE_EQ(f(0, 0, 3, 7), 10) << name << " with no duration";
    }
    // A known kind with an unknown family gives null, so callers can test the result before
    // calling it.
    EXPECT_EQ(easing::byName("inOutWobble"), nullptr);
}

}  // namespace
