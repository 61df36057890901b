/*
 * Turns lists of argument strings into results through parseCommandLine, which answers either a
 * filled CommandLine or a CommandLineError. Two helpers open that variant: parse expects the first
 * kind, error the second, and each records a test failure and returns an empty value when the
 * other kind arrives. The tests then compare fields, or search the message for a fragment, so the
 * wording around a fragment may change.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace comm {
namespace {

CommandLine parse(std::vector<std::string> arguments) {
    auto result = parseCommandLine(arguments);
    auto* line = std::get_if<CommandLine>(&result);
    // The streamed operand is evaluated only when the expectation fails, so std::get does not
    // throw on a successful parse.
    EXPECT_NE(line, nullptr) << std::get<CommandLineError>(result).message;
    // A function that returns a value cannot use ASSERT_NE, so a default CommandLine keeps the
    // test going without dereferencing null.
    return line ? *line : CommandLine{};
}

std::string error(std::vector<std::string> arguments) {
    auto result = parseCommandLine(arguments);
    auto* failed = std::get_if<CommandLineError>(&result);
    EXPECT_NE(failed, nullptr);
    return failed ? failed->message : "";
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Values are given in both spellings, as the next argument and after an equals sign. The lone
    // dash must be taken as the value of --script, not as an option.
    const CommandLine line = parse({"--data-dir", "/tmp/saves", "--device=iphone-x", "--window", "450x800",
                                    "--headless", "--script", "-", "--screenshot=out.png", "--config-url",
                                    "https://a.example/c", "--clock-url=https://b.example", "--verbose",
                                    "--installed-apps", "twitter,whatsapp"});
    EXPECT_EQ(line.dataDir, std::filesystem::path("/tmp/saves"));
    EXPECT_EQ(line.device, "iphone-x");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(line.window, (std::pair{450, 800}));
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.script, "-");
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_EQ(line.configUrl, "https://a.example/c");
    EXPECT_EQ(line.clockUrl, "https://b.example");
    EXPECT_TRUE(line.verbose);
    EXPECT_EQ(line.installedApps, "twitter,whatsapp");
    EXPECT_EQ(parse({"--installed-apps=none"}).installedApps, "none");

    const CommandLine plain = parse({});
    EXPECT_EQ(plain.device, "simulator");
    EXPECT_FALSE(plain.headless || plain.help || plain.version || plain.verbose);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    EXPECT_NE(error({"--device", "nokia-3310"}).find("unknown device 'nokia-3310'"), std::string::npos);
    EXPECT_NE(error({"--device", "nokia-3310"}).find("iphone-8"), std::string::npos);  // lists the known ones
    EXPECT_NE(error({"--script"}).find("--script needs a value"), std::string::npos);
    // An equals sign with nothing after it counts as a missing value, like an option that ends the
    // list.
    EXPECT_NE(error({"--data-dir="}).find("needs a value"), std::string::npos);
    EXPECT_NE(error({"--fullscreen"}).find("unknown option '--fullscreen'"), std::string::npos);
    EXPECT_NE(error({"--headless=yes"}).find("takes no value"), std::string::npos);
    // One unknown name refuses the whole list, although the first name is accepted elsewhere.
    EXPECT_NE(error({"--installed-apps", "twitter,tiktok"}).find("'tiktok' is not facebook, twitter"), std::string::npos);
    // A missing separator or number, a third number, a negative one, 0 below 16 and 99999 above
    // 16384 all end in the same message.
    for (const char* size :
         {"800", "800x", "x600", "0x600", "800x600x2", "-800x600", "99999x600", "100000x100000"}) {
        EXPECT_NE(error({"--window", size}).find("WIDTHxHEIGHT in pixels from 16 to 16384"),
                  std::string::npos)
            << size;
    }
}

TEST(CommandLineTest, TheLeaderboardSeedIsCheckedBeforeTheGameStarts) {
    const CommandLine line = parse({"--leaderboard", R"({"score": 30, "signedIn": true})"});
    // ASSERT stops here on an empty seed, because the next line dereferences it.
    ASSERT_TRUE(line.leaderboard);
    EXPECT_EQ((*line.leaderboard)["score"], 30);
    EXPECT_NE(error({"--leaderboard", "{score: 30"}).find("--leaderboard wants JSON"), std::string::npos);
    // Valid JSON is not enough: the kind of the score is checked too, with a message of its own.
    EXPECT_NE(error({"--leaderboard", R"({"score": "a lot"})"}).find("--leaderboard wants \"score\""),
              std::string::npos);
}

TEST(CommandLineTest, TheDesktopNotificationOptions) {
    const CommandLine line = parse({"--push-inbox", "/tmp/inbox.json", "--notifier=none"});
    EXPECT_EQ(line.pushInbox, std::filesystem::path("/tmp/inbox.json"));
    EXPECT_EQ(line.notifier, "none");

    const nlohmann::json record = {{"type", "remote"}, {"custom", {{"type", "new release"}, {"releaseNumber", 5}}}};
    EXPECT_EQ(parse({"--launch-notification", record.dump()}).launchNotification, record);
    testing_support::TempDir folder;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // parser opens it.
    std::ofstream(folder / "launch.json") << record.dump();
    EXPECT_EQ(parse({"--launch-notification=" + (folder / "launch.json").string()}).launchNotification, record);

    std::ofstream(folder / "list.json") << "[1, 2]";
    // 65536 letters plus 9 characters of JSON around them make 65545 bytes. The record is well
    // formed, so its size alone is the reason to refuse it.
    std::ofstream(folder / "big.json") << "{\"a\": \"" << std::string(64 * 1024, 'x') << "\"}";
    const struct {
        std::string value, expected;
    } refused[] = {
        {"{\"type\": ", "not JSON"},
        {(folder / "list.json").string(), "wants a JSON record"},
        {(folder / "big.json").string(), "bigger than 65536 bytes"},
        {"{\"a\": \"" + std::string(64 * 1024, 'x') + "\"}", "bigger than 65536 bytes"},
        {(folder / "missing.json").string(), "cannot read"},
        {folder.path().string(), "not a regular file"},
    };
    // The label is cut to 80 characters so that a failure of the oversized inline record does not
    // flood the output.
    for (const auto& c : refused)
        EXPECT_NE(error({"--launch-notification", c.value}).find(c.expected), std::string::npos)
            << c.value.substr(0, 80);
}

TEST(CommandLineTest, UsageListsTheDevices) {
    const std::string text = usage();
    for (const char* device : {"simulator", "iphone-8", "iphone-x", "ipad", "android-tall", "android-small"})
        EXPECT_NE(text.find(device), std::string::npos) << device;
    for (const char* option : {"--push-inbox FILE", "--notifier PROGRAM", "--launch-notification JSON|FILE"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace comm
