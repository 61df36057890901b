/*
 * Runs a table of raw texts through readRemoteValue with one shared default and checks both
 * results of each call: the value returned and the problem text, which is filled in only when the
 * input was broken JSON.
 */
#include "config/remote_config_source.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(RemoteValueReading, FollowsTheReadingRule) {
    // No row contains this text, so getting it back can only mean that the default was used.
    const json fallback = "the default";
    struct Case {
        const char* text;
        json answer;
    };
    // Similar rows can end differently: 12abc gives the default, while nullx stays as its own
    // text.
    const Case cases[] = {
        {"", fallback},
        {"   ", fallback},
        {"120", 120},
        {"0", 0},
        {"-1", -1},
        {"3.6", 3.6},
        {"true", true},
        {"false", false},
        {"null", fallback},
        {R"(["admob"])", json::array({"admob"})},
        {R"([[30, ["admob"]], [100, ["x"]]])", json::parse(R"([[30, ["admob"]], [100, ["x"]]])")},
        {R"({"a": 1})", json({{"a", 1}})},
        {R"("15 Feb 2018 14:59:00")", "15 Feb 2018 14:59:00"},
        // Not JSON from the first character: the text itself.
        {"abc", "abc"},
        {"xxx", "xxx"},
        {"https://tilwan.example/x", "https://tilwan.example/x"},
        {"fb://profile/1", "fb://profile/1"},
        {"twitter://user?screen_name=a", "twitter://user?screen_name=a"},
        {"نص عربي", "نص عربي"},
        {"#tag", "#tag"},
        {"-x", "-x"},
        // JSON that breaks further on: the default.
        {"[1,2", fallback},
        {"{\"a\":", fallback},
        {"\"open string", fallback},
        {"15 Feb 2018 14:59:00", fallback},
        {"true false", fallback},
        {"nullx", "nullx"},
        {"12abc", fallback},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(comm::readRemoteValue(c.text, fallback, &problem), c.answer) << '"' << c.text << '"';
        // A default alone is not a problem. Blank text and null ask for it quietly, while "[1,2"
        // gets it with a message.
        const bool broken = c.answer == fallback &&
                            std::string_view(c.text).find_first_not_of(' ') != std::string::npos &&
                            std::string_view(c.text) != "null";
        EXPECT_EQ(!problem.empty(), broken) << '"' << c.text << "\" problem: " << problem;
    }
}

}  // namespace
