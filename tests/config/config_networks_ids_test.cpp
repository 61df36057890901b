/*
 * Checks how the ids for the ad networks are read from a JSON file with one record per platform.
 * Three form checks decide whether a single field is acceptable; parseNetworksIds applies such
 * rules to the record of the given platform, and loadNetworksIds does the same for a file. A bad
 * field is left empty and the others stand, while an unusable file gives an empty record. Problems
 * go to the console as one line, so the tests capture it and count.
 */
#include "config/config_networks_ids.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/console.h"
#include "support/temp_dir.h"

namespace comm {
namespace {

// A well-formed unit has 38 characters: an 11-character prefix, 16 digits, a slash and 10 digits.
// The rows of the table below each change one of these.
constexpr const char* unit = "ca-app-pub-1234567890123456/1234567890";
// A well-formed token is 32 hexadecimal digits, in either case.
constexpr const char* token = "0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d";

TEST(NetworksIdsForms, EachFieldAcceptsOnlyItsStatedForm) {
    struct Case {
        // A plain function pointer lets one table drive all three checks.
        bool (*check)(std::string_view);
        std::string text;
        bool valid;
    };
    // The rows with 15 + 11 and 17 + 9 digits keep the total of 38 characters, so a check of
    // length and digits alone would accept them; the slash has to be in its exact place. In the
    // same way "-1234" has five characters but only four digits.
    const Case cases[] = {
        {isAdUnitId, unit, true},
        {isAdUnitId, "ca-app-pub-1234567890123456~1234567890", false},   // not a slash
        {isAdUnitId, "ca-app-pub-123456789012345/12345678901", false},   // 15 + 11 digits
        {isAdUnitId, "ca-app-pub-12345678901234567/123456789", false},   // 17 + 9 digits
        {isAdUnitId, "ca-app-pub-1234567890123456/123456789", false},    // 37 characters
        {isAdUnitId, "ca-app-pub-1234567890123456/12345678901", false},  // 39 characters
        {isAdUnitId, "xx-app-pub-1234567890123456/1234567890", false},   // another prefix
        {isAdUnitId, "ca-app-pub-12345678901234a6/1234567890", false},   // a letter among the digits
        {isAdUnitId, "ca-app-pub-1234567890123456/12345 7890", false},
        {isAdUnitId, "", false},
        {isFyberAppId, "12345", true},
        {isFyberAppId, "1234", false},
        {isFyberAppId, "123456", false},
        {isFyberAppId, "1234a", false},
        {isFyberAppId, "-1234", false},
        {isFyberToken, token, true},
        {isFyberToken, "0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D", true},
        {isFyberToken, "0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5", false},    // 31
        {isFyberToken, "0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6", false},  // 33
        {isFyberToken, "0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5g", false},   // not hexadecimal
        {isFyberToken, "", false},
    };
    // The quotes around the text make an empty or blank case visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.valid) << '"' << c.text << '"';
}

// Builds a file text with both platforms. Their ids differ, 1111 against 2222, so a mix-up shows
// at once. The token is put in without escaping, so it must not contain a quote or a backslash.
std::string record(const std::string& androidToken) {
    return std::string(R"({"ios": {"admobVideo_unitId": "ca-app-pub-1111111111111111/1111111111",
                               "admob_entrance_unit": "ca-app-pub-1111111111111111/2222222222",
                               "admob_unit_p1": "ca-app-pub-1111111111111111/3333333333",
                               "admob_ingame_banner": "ca-app-pub-1111111111111111/4444444444",
                               "fyber_app_id": "99999", "fyber_token": "ffffffffffffffffffffffffffffffff"},
                       "android": {"admobVideo_unitId": "ca-app-pub-2222222222222222/1111111111",
                                   "admob_entrance_unit": "ca-app-pub-2222222222222222/2222222222",
                                   "admob_unit_p1": "ca-app-pub-2222222222222222/3333333333",
                                   "admob_ingame_banner": "ca-app-pub-2222222222222222/4444444444",
                                   "fyber_app_id": "12345", "fyber_token": ")") +
           androidToken + "\"}}";
}

TEST(NetworksIds, ThePlatformPicksItsRecordAndTheOfferwallIsAndroidOnly) {
    engine::ConsoleCapture console;
    const ConfigNetworksIds ios = parseNetworksIds(record(token), DevicePlatform::iOS());
    EXPECT_EQ(ios.admobVideo_unitId, "ca-app-pub-1111111111111111/1111111111");
    EXPECT_EQ(ios.admob_ingame_banner, "ca-app-pub-1111111111111111/4444444444");
    // The iOS record does hold a well-formed app id and token, so empty fields here mean that they
    // were ignored for the platform, not that they were absent.
    EXPECT_TRUE(ios.fyber_app_id.empty());
    EXPECT_TRUE(ios.fyber_token.empty());

    const ConfigNetworksIds android = parseNetworksIds(record(token), DevicePlatform::android());
    EXPECT_EQ(android.admobVideo_unitId, "ca-app-pub-2222222222222222/1111111111");
    EXPECT_EQ(android.admob_entrance_unit, "ca-app-pub-2222222222222222/2222222222");
    EXPECT_EQ(android.admob_unit_p1, "ca-app-pub-2222222222222222/3333333333");
    EXPECT_EQ(android.fyber_app_id, "12345");
    // The token is read through a named call and not compared directly like the other ids.
    EXPECT_EQ(android.fyber_token.valueForSdkSetUp(), token);
    EXPECT_TRUE(console.lines().empty());
}

TEST(NetworksIds, AMalformedFieldIsRefusedByNameWithoutItsValue) {
    // This text has exactly 32 characters, so its length is right and it is refused for not being
    // hexadecimal.
    const std::string badToken = "not-a-token-but-a-secret-anyway!";
    engine::ConsoleCapture console;
    const ConfigNetworksIds ids = parseNetworksIds(record(badToken), DevicePlatform::android());
    EXPECT_TRUE(ids.fyber_token.empty());
    EXPECT_EQ(ids.fyber_app_id, "12345");  // the other fields stand
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_NE(console.lines()[0].find("fyber_token"), std::string::npos);
    // The line has to name the field but must not repeat the value, because a mistyped token may
    // still be close to a real one.
    EXPECT_EQ(console.lines()[0].find(badToken), std::string::npos);
}

TEST(NetworksIds, BrokenFilesGiveAnEmptyRecordWithOneLine) {
    testing_support::TempDir dir;
    // Creates the file and answers its path, so the table below can write its files while it is
    // being filled.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return dir.path() / name;
    };
    // The cases fail at different stages: opening, parsing, finding the platform, and size. The
    // huge one is still valid JSON, 70 KiB of spaces and then an empty map.
    const std::filesystem::path cases[] = {
        dir.path() / "missing.json",
        write("not_json", "{\"android\": "),
        write("no_platform", R"({"ios": {}})"),
        write("huge", std::string(70 * 1024, ' ') + "{}"),
        dir.path(),  // a folder
    };
    for (const auto& file : cases) {
        // A capture per file shows that each failure is reported exactly once and does not go on
        // to complain about every empty field.
        engine::ConsoleCapture console;
        const ConfigNetworksIds ids = loadNetworksIds(file, DevicePlatform::android());
        EXPECT_TRUE(ids.admobVideo_unitId.empty()) << file;
        EXPECT_TRUE(ids.fyber_token.empty()) << file;
        EXPECT_EQ(console.lines().size(), 1u) << file;
    }
}

TEST(NetworksIds, TheShippedFileHoldsWellFormedPlaceholdersForEveryPlatform) {
    // Reads the file from the source tree, so an edit that breaks the form of an id in it fails
    // here.
    const auto file = std::filesystem::path(TILWAN_SOURCE_DIR) / networksIdsFile;
    for (const DevicePlatform platform : {DevicePlatform::iOS(), DevicePlatform::android()}) {
        engine::ConsoleCapture console;
        const ConfigNetworksIds ids = loadNetworksIds(file, platform);
        // The message after << is evaluated only when the check fails, and then there is at least
        // one line, so front() is never called on an empty list.
        EXPECT_TRUE(console.lines().empty()) << console.lines().front();
        EXPECT_FALSE(ids.admob_unit_p1.empty());
        // The token must be empty on iOS and filled on Android; one comparison covers both turns
        // of the loop.
        EXPECT_EQ(ids.fyber_token.empty(), platform.isiOS);
    }
}

}  // namespace
}  // namespace comm
