/*
 * Checks how deeply JSON text may nest before the parser refuses it, that a very long list still
 * opens whole, and which value a typed read falls back to. The first and last run tables of cases
 * through a loop; the middle one goes through a file on disk, as a store does.
 */
#include "storage/json_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "storage/comm_datasaver.h"
#include "support/temp_dir.h"

namespace {

// Depth 2 around "1" gives "[[1]]"; with nothing inside, the innermost list is empty.
std::string nested(int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(ParseJson, RefusesNestingPastTheLimitAndOnlyThat) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    // With the limit at 200, 200 lists around "{}" make 201 levels. Brackets inside a text don't
    // count, so the escape cases turn on where the text ends: after `\"` the 1000 braces are still
    // text, but after `\\` the quote closes it, and the outer list plus 200 more makes 201.
    const Case cases[] = {
        {"at the limit", nested(comm::maxJsonDepth), true},
        {"at the limit with a value", nested(comm::maxJsonDepth, "1"), true},
        {"one past the limit", nested(comm::maxJsonDepth + 1), false},
        {"maps count as lists do",
         std::string(comm::maxJsonDepth, '[') + "{}" + std::string(comm::maxJsonDepth, ']'), false},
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
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the store opens it.
    std::ofstream(dir / "settings", std::ios::binary) << text;
    comm::DataSaver store(dir.path(), "settings");
    ASSERT_TRUE(store.get("a").is_array());
    EXPECT_EQ(store.get("a").size(), 160'000u);
}

}  // namespace

TEST(ReadOrDefault, TheValueThenTheBuiltInThenZeroAndOnlyRealMismatchesAreTold) {
    using nlohmann::json;
    struct Case {
        const char* name;
        json value;
        json builtIn;
        std::int64_t expected;
        bool told;
    } cases[] = {
        {"a value of the kind", 7, 3, 7, false},
        {"a fraction is cut", 7.9, 3, 7, false},
        {"nothing set", json(), 3, 3, false},
        {"a value of another kind", "seven", 3, 3, true},
        {"the built-in value itself, of another kind", "x", "x", 0, false},
        {"neither of the kind", true, "x", 0, true},
        {"no built-in value", json::array(), json(), 0, true},
    };
    for (const Case& c : cases) {
        std::string told;
        const std::int64_t read =
            comm::readOrDefault<std::int64_t>(c.value, c.builtIn, [&](const char* kind) { told = kind; });
        EXPECT_EQ(read, c.expected) << c.name;
        // `told` is made afresh for each case, so an empty string here means the callback was not
        // called.
        EXPECT_EQ(told, c.told ? "number" : "") << c.name;
    }
    std::string kind;
    const auto remember = [&](const char* name) { kind = name; };
    EXPECT_EQ(comm::readOrDefault<std::string>(json(5), json("on"), remember), "on");
    EXPECT_EQ(kind, "text");
    EXPECT_TRUE(comm::readOrDefault<bool>(json("yes"), json(true), remember));
    EXPECT_EQ(kind, "boolean");
}
