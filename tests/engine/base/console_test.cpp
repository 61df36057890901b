/*
 * Checks where console lines go and how unsafe bytes are shown. A listener hears both kinds of
 * line whatever the verbose setting, while standard error gets debug lines just when it is on.
 */
#include "engine/base/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ConsoleTest, DebugLinesReachStandardErrorOnlyWhenVerbose) {
    std::vector<std::string> heard;
    ConsoleListener listener([&heard](std::string_view line) { heard.emplace_back(line); });
    for (const bool verbose : {false, true}) {
        setVerbose(verbose);
        testing::internal::CaptureStderr();
        console("a warning");
        debug("a debug line");
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, verbose ? "a warning\na debug line\n" : "a warning\n");
    }
    // The setting is shared by the whole process, so it is put back for the tests that follow.
    setVerbose(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a warning", "a debug line", "a warning", "a debug line"}));
}

TEST(ConsoleTest, PrintableEscapesWhatCouldDriveTheTerminal) {
    struct Case {
        std::string text, shown;
    };
    // Whole UTF-8 letters pass through, but control characters do not, tabs and line ends
    // included. E2 82 lacks its third byte, so both bytes are escaped.
    const std::vector<Case> cases = {
        {"plain text", "plain text"},
        {"مرحبا", "مرحبا"},
        {"a\x1b[2Jb", "a\\x1B[2Jb"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"del\x7f", "del\\x7F"},
        {"c1 \xc2\x9b", "c1 \\xC2\\x9B"},
        {"broken \xff\xd8", "broken \\xFF\\xD8"},
        {"cut \xe2\x82", "cut \\xE2\\x82"},
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace engine
