#include "storage/json_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "storage/comm_datasaver.h"
#include "support/temp_dir.h"

namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(ParseJson, RefusesNestingPastTheLimitAndOnlyThat) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {"at the limit", nested(comm::maxJsonDepth), true},
        {"at the limit with a value", nested(comm::maxJsonDepth, "1"), true},
        {"one past the limit", nested(comm::maxJsonDepth + 1), false},
        {"maps count as lists do", std::string(comm::maxJsonDepth, '[') + "{}" + std::string(comm::maxJsonDepth, ']'),
         false},
        {"brackets inside a text", "[\"" + std::string(1000, '[') + "\"]", true},
        {"an escaped quote keeps the text open", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
        {"an escaped backslash closes it", "[\"\\\\\"," + nested(comm::maxJsonDepth) + "]", false},
        {"not JSON at all", "[1,", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto value = comm::parseJson(c.text, &error);
        EXPECT_EQ(value.has_value(), c.parses);
        if (!c.parses) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    comm::parseJson(nested(comm::maxJsonDepth + 1), &error);
    EXPECT_EQ(error, "nested deeper than 200 levels");
}

// A long list of maps used to take seconds to open (the depth check rescanned the list after
// every map); its speed is in bench/storage_bench.cpp.
TEST(ParseJson, AStoreOfAHundredAndSixtyThousandMapsOpensWhole) {
    testing_support::TempDir dir;
    std::string text = "{\"a\":[";
    for (int i = 0; i < 160'000; ++i) text += i ? ",{}" : "{}";
    text += "]}";
    std::ofstream(dir / "settings", std::ios::binary) << text;
    comm::DataSaver store(dir.path(), "settings");
    ASSERT_TRUE(store.get("a").is_array());
    EXPECT_EQ(store.get("a").size(), 160'000u);
}

}  // namespace
