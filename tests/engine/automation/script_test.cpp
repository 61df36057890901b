/*
 * Checks how script text becomes commands, first line by line and then through the sources that
 * feed a runner. Parsing a line gives one of three outcomes: a command, nothing for blanks and
 * comments, or an error with its line number. A source hands out commands through next, and an
 * empty result means either the end or a failure, which error tells apart. Text is checked whole
 * before its first command, while a stream is read as it goes.
 */
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// The fixed line number 7 lets callers check that it is carried into the command. A failure is
// recorded with EXPECT because ASSERT cannot be used in a function that returns a value; the empty
// command then lets the test go on.
ScriptCommand parsed(std::string_view line) {
    auto result = parseScriptLine(line, 7);
    auto* command = std::get_if<ScriptCommand>(&result);
    EXPECT_NE(command, nullptr) << line;
    return command ? *command : ScriptCommand{};
}

TEST(ScriptTest, ParsesEveryCommand) {
    auto wait = parsed("wait 250");
    EXPECT_EQ(wait.kind, Kind::wait);
    EXPECT_EQ(wait.ms, 250);
    EXPECT_EQ(wait.line, 7);

    // Blanks around the line are dropped, and coordinates may be fractions or negative, unlike the
    // value of wait.
    auto tap = parsed("  tap 12.5 -3  ");
    EXPECT_EQ(tap.kind, Kind::tap);
    EXPECT_FLOAT_EQ(tap.x1, 12.5f);
    EXPECT_FLOAT_EQ(tap.y1, -3);

    auto drag = parsed("drag 1 2 3 4");
    // The fifth value is optional; without it the shared default applies.
    EXPECT_EQ(drag.steps, defaultDragSteps);
    EXPECT_FLOAT_EQ(drag.y2, 4);
    EXPECT_EQ(parsed("drag 1 2 3 4 25").steps, 25);

    // Texts keep their inner spaces; quotes keep outer ones.
    EXPECT_EQ(parsed("tapText المجموعة الأولى").text, "المجموعة الأولى");
    EXPECT_EQ(parsed("expectText \" 12/27 \"").text, " 12/27 ");
    // A tab separates the command from its value just as a space does.
    EXPECT_EQ(parsed("tapName\tkey_3").text, "key_3");
    EXPECT_EQ(parsed("key back").text, "back");
    EXPECT_EQ(parsed("expectScene scene_board").kind, Kind::expectScene);
    EXPECT_EQ(parsed("screenshot out/a.png").text, "out/a.png");
    EXPECT_EQ(parsed("dump -").text, "-");
    EXPECT_EQ(parsed("suspend").kind, Kind::suspend);
    EXPECT_EQ(parsed("resume").kind, Kind::resume);
    EXPECT_EQ(parsed("quit").kind, Kind::quit);
}

TEST(ScriptTest, SkipsBlankLinesAndComments) {
    for (std::string_view line : {"", "   ", "# tap 1 2", "\t# note"}) {
        // The monostate means there is nothing to run, which must not be mistaken for an error.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parseScriptLine(line, 1))) << line;
    }
}

TEST(ScriptTest, RefusesBadLinesWithTheirNumber) {
    const char* bad[] = {
        "tapp 1 2",          // unknown command
        "wait",              // missing value
        "wait -5",           // negative
        "wait 1.5",          // not whole
        "tap 1",             // too few values
        "tap 1 2 3",         // too many
        "tap x 2",           // not a number
        "tap nan 2",         // not a usable number
        "drag 1 2 3 4 0",    // no steps
        "drag 1 2 3 4 5 6",  // too many
        "tapText",           // missing text
        "key back home",     // one key at a time
        "key warpdrive",     // no such key
        "key A",             // key names are lower case
        "key \x01",          // not a key
        "quit now",          // takes nothing
        "Wait 10",           // names are case-sensitive
    };
    for (const char* line : bad) {
        auto result = parseScriptLine(line, 12);
        auto* error = std::get_if<ScriptError>(&result);
        ASSERT_NE(error, nullptr) << line;
        EXPECT_EQ(error->line, 12);
        // Searching backwards from position 0 can match just at the start, so this checks that the
        // description begins with the line number.
        EXPECT_EQ(error->describe().rfind("script line 12: ", 0), 0u) << error->describe();
    }
}

TEST(ScriptTest, KnownKeyNamesAreAccepted) {
    for (const char* name : {"back", "backspace", "return", "space", "left", "f12", "a", ";", "'", "["}) {
        EXPECT_EQ(parsed(std::string("key ") + name).text, name);
    }
}

TEST(ScriptTest, MessagesShowControlAndBrokenBytesEscaped) {
    // The escape byte and FF are shown as hex, while the printable [2J between them stays as it
    // is. Nothing raw from the script reaches the terminal through the message.
    auto result = parseScriptLine("ta\x1b[2Jp\xff 1 2", 3);
    const auto* error = std::get_if<ScriptError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "unknown command 'ta\\x1B[2Jp\\xFF'");
    // C2 9B is valid UTF-8, but it encodes a control character, so being well formed is not enough
    // to be shown raw.
    result = parseScriptLine("key \xc2\x9b", 3);
    error = std::get_if<ScriptError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find("'\\xC2\\x9B'"), std::string::npos) << error->message;
}

TEST(ScriptTest, AByteOrderMarkOpensTheFirstLineOnly) {
    auto source = ScriptSource::fromText("\xEF\xBB\xBFwait 10\nquit\n");
    EXPECT_EQ(source->next()->kind, Kind::wait);
    EXPECT_FALSE(source->error());
    std::stringstream input("\xEF\xBB\xBF# comment\nwait 5\n\xEF\xBB\xBFquit\n");
    auto stream = ScriptSource::fromStream(input);
    EXPECT_EQ(stream->next()->kind, Kind::wait);
    EXPECT_FALSE(stream->next());
    ASSERT_TRUE(stream->error());
    EXPECT_EQ(stream->error()->line, 3);
}

TEST(ScriptTest, AFileIsCheckedWholeBeforeItsFirstCommand) {
    auto source = ScriptSource::fromText("wait 10\n\n# fine so far\ntap 1 2\ntap oops\nquit\n");
    EXPECT_FALSE(source->next());
    ASSERT_TRUE(source->error());
    EXPECT_EQ(source->error()->line, 5);
}

TEST(ScriptTest, UnreadableFilesAreErrors) {
    testing_support::TempDir folder;
    // The folder itself is tried too: it exists but cannot be read as a script.
    for (auto path : {folder / "missing.txt", folder.path()}) {
        auto source = ScriptSource::open(path.string());
        ASSERT_TRUE(source->error()) << path;
        EXPECT_EQ(source->error()->line, 0);
        EXPECT_NE(source->error()->describe().find(path.string()), std::string::npos);
        EXPECT_FALSE(source->next());
    }
    std::ofstream(folder / "ok.txt") << "wait 5\nquit";  // no newline at the end
    auto source = ScriptSource::open((folder / "ok.txt").string());
    EXPECT_EQ(source->next()->kind, Kind::wait);
    // The last line counts even without a newline after it.
    EXPECT_EQ(source->next()->kind, Kind::quit);
    EXPECT_FALSE(source->next());
    EXPECT_FALSE(source->error());
}

TEST(ScriptTest, AStreamIsReadOneCommandAtATime) {
    std::stringstream input;
    input << "wait 5\n";
    auto source = ScriptSource::fromStream(input);
    EXPECT_EQ(source->next()->ms, 5);
    // Nothing more yet: a driving program writes the next line only after reading our answer.
    EXPECT_EQ(input.tellg(), 7);
    // Clearing the state flags makes sure that the write below is not refused.
    input.clear();
    input << "bogus\n";
    EXPECT_FALSE(source->next());
    ASSERT_TRUE(source->error());
    // Line numbers run on across calls to next, so the line that arrived later is the second.
    EXPECT_EQ(source->error()->line, 2);
}

}  // namespace
}  // namespace engine
