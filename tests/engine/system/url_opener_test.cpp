/*
 * Checks which addresses may be opened and how an accepted one is handed to an external program.
 * The first test asks urlRefusal alone. SpawnTest puts a small script in place of the real opener
 * and reads back the arguments it received, or checks that it was not started.
 */
#include "engine/system/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/console.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, OpensOnlyPlainWebAndMailAddresses) {
    const char* accepted[] = {
        "https://example.com/app?id=1&x=%20",
        "http://example.com",
        "HTTPS://Example.com/",
        "mailto:support@example.com",
    };
    // A result that converts to true means refused. The uppercase HTTPS entry needs the scheme to
    // be compared without regard to case.
    for (const char* url : accepted) EXPECT_FALSE(urlRefusal(url)) << url;

    // The 20 characters before the padding push the length past the limit by 20.
    const std::string tooLong = "https://example.com/" + std::string(maxUrlLength, 'a');
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "example.com",
        "-https://example.com",
        "--help",
        "https://example.com/a b",
        "https://example.com/\nrm -rf",
        std::string("https://example.com/\x1b[2J"),
        "https://",
        "https:///path",
        "mailto:",
        // A mail program may act on a query: "attach" sends one of the player's files.
        "mailto:support@example.com?attach=/home/player/.ssh/id_rsa",
        "mailto:support@example.com?subject=تلوان",
        tooLong,
    };
    for (const std::string& url : refused) EXPECT_TRUE(urlRefusal(url)) << url;
}

// SetUp writes the script but leaves opener null; a test creates it before it calls
// argumentsSeen().
class SpawnTest : public ::testing::Test {
protected:
    // A stand-in for xdg-open that writes each argument it got on a line of its own.
    void SetUp() override {
        program = folder / "fake-open";
        // The stream is a temporary, closed at the end of this statement. Linux will not execute a
        // file that is still open for writing.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                      (folder / "args").string() + "\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::string argumentsSeen() {
        // The shell creates args before it writes to it, so the file being there is not enough;
        // the script must also have ended, which reap() reports. This first wait gives up after
        // 200 * 10 ms = 2 s.
        for (int i = 0; i < 200 && !std::filesystem::exists(folder / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!opener->reap()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(folder / "args");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    testing_support::TempDir folder;
    std::filesystem::path program;
    std::unique_ptr<SystemUrlOpener> opener;
};

TEST_F(SpawnTest, TheAddressIsOneArgumentAndNoShellSeesIt) {
    opener = std::make_unique<SystemUrlOpener>(program.string());
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);`id`&b='c'";
    ASSERT_TRUE(opener->openURL(url));
    // One unchanged line back means one argument; splitting or expansion would have altered it.
    EXPECT_EQ(argumentsSeen(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SpawnTest, RefusedAddressesStartNothingAndSaySo) {
    opener = std::make_unique<SystemUrlOpener>(program.string());
    ConsoleCapture console;
    EXPECT_FALSE(opener->openURL("file:///etc/passwd"));
    EXPECT_FALSE(opener->openURL("https://example.com/\x1b]0;title\x07"));
    EXPECT_EQ(console.lines().size(), 2u);
    EXPECT_TRUE(console.contains("openURL: refused file:///etc/passwd"));
    // Read as unsigned char, because with a signed char the bytes from 0x80 up would be negative
    // and fail the comparison.
    for (const auto& line : console.lines())
        for (unsigned char c : line) EXPECT_GE(c, 0x20) << "a control character reached the console";
    EXPECT_FALSE(std::filesystem::exists(folder / "args"));
}

TEST(UrlOpenerTest, AMissingHandlerIsReported) {
    SystemUrlOpener opener("tilwan-no-such-program");
    ConsoleCapture console;
    EXPECT_FALSE(opener.openURL("https://example.com"));
    EXPECT_TRUE(console.contains("tilwan-no-such-program"));
}

}  // namespace
}  // namespace engine
