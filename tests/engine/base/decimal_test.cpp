#include "engine/base/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Equal values, both missing, or both not a number.
template <class Number>
::testing::AssertionResult same(std::optional<Number> a, std::optional<Number> b) {
    if (a.has_value() != b.has_value()) return ::testing::AssertionFailure() << "read by one only";
    if (!a || *a == *b || (std::isnan(*a) && std::isnan(*b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << *a << " against " << *b;
}

// The browser build reads numbers through strtod; it must take and refuse exactly the texts
// that from_chars does, and give the same values.
TEST(DecimalTest, StrtodReadingAgreesWithFromChars) {
    const std::vector<std::string> texts = {
        "12",   "-0.5", "1e3", "1.5E-2", ".5",   "5.",   "0",     "-0",    "007",  "",     " 1",
        "1 ",   "+1",   "0x10", "1e",    "1.2.3", "-",   "abc",   "1,5",   "inf",  "nan",  "1e400",
        "-1e400", "1e39", "3.4e38", "1e-50", "1e-40", "1e-310", "12abc"};
    for (const auto& text : texts) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_TRUE(same(parseDecimalWithStrtod<double>(text), parseDecimal<double>(text)));
        EXPECT_TRUE(same(parseDecimalWithStrtod<float>(text), parseDecimal<float>(text)));
    }
}

TEST(DecimalTest, ReadsTheWholeTextOnly) {
    EXPECT_EQ(parseDecimal<double>("2.25"), 2.25);
    EXPECT_EQ(parseDecimal<float>("-3e2"), -300.0f);
    EXPECT_FALSE(parseDecimal<double>("2.25 "));
    EXPECT_FALSE(parseDecimal<double>(std::string_view("1.0\0", 4)));
}

}  // namespace
}  // namespace engine
