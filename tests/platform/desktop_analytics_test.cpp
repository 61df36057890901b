/*
 * Checks the desktop analytics client by reading back what it leaves on disk. The Analytics
 * fixture ties a client to a temporary folder, an on/off switch, a set of markers and a fixed
 * clock through callbacks, so a test can flip the switch or look at the markers while the client
 * lives. Reports pass through the client into a file of JSON lines, which readJsonLines parses for
 * comparison. The marker text is also checked by itself, without a client.
 */
#include "platform/desktop_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/json_lines.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using platform::DesktopAnalytics;
using testing_support::readJsonLines;

struct Analytics {
    explicit Analytics(std::size_t cap = DesktopAnalytics::defaultCapBytes) : client(folder.path(), cap) {
        // The callbacks hold this, so an Analytics has to stay where it was built: a copy's client
        // would still ask the first one's switch and markers.
        client.connect({.enabled = [this] { return enabled; },
                        .hasMarker = [this](const std::string& m) { return markers.contains(m); },
                        .recordMarker = [this](const std::string& m) { markers.insert(m); },
                        .unixSeconds = [] { return std::int64_t{1700000000}; }});
    }
    std::filesystem::path file() const { return folder / DesktopAnalytics::fileName; }

    // Declared before client, which is built from its path; members are initialised in this order
    // and destroyed in reverse.
    testing_support::TempDir folder;
    bool enabled = true;
    std::set<std::string> markers;
    DesktopAnalytics client;
};

TEST(DesktopAnalytics, EventsAndScreensAreOneJsonRecordALine) {
    Analytics analytics;
    // The line break in the label has to be escaped, or this record would spread over two lines of
    // the file.
    EXPECT_TRUE(analytics.client.report("Hints", "level3", "كتاب \"x\"\nline"));
    EXPECT_TRUE(analytics.client.report("Progress", "Solved", ""));
    EXPECT_TRUE(analytics.client.showScene("scene_board"));

    const auto records = readJsonLines(analytics.file());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(
        records[0],
        (json{{"time", 1700000000},
              {"name", "custom_event"},
              {"fields", {{"category", "Hints"}, {"action", "level3"}, {"label", "كتاب \"x\"\nline"}}}}));
    // An empty label leaves the field out instead of storing "".
    EXPECT_FALSE(records[1]["fields"].contains("label"));
    EXPECT_EQ(records[2]["name"], "screen_view");
    EXPECT_EQ(records[2]["fields"], (json{{"screen_name", "scene_board"}, {"screen_class", "scene_board"}}));
}

TEST(DesktopAnalytics, WhileOffNothingIsSentAndNoMarkerIsSpent) {
    Analytics analytics;
    analytics.enabled = false;
    EXPECT_FALSE(analytics.client.report("Stars", "level_1", "2"));
    EXPECT_FALSE(analytics.client.showScene("scene_main"));
    // A marker spent here would swallow the event for good once the switch is on.
    analytics.client.reportOnce("1BoardOpen");
    EXPECT_FALSE(std::filesystem::exists(analytics.file()));
    EXPECT_TRUE(analytics.markers.empty());

    analytics.enabled = true;
    analytics.client.reportOnce("1BoardOpen");
    analytics.client.reportOnce("1BoardOpen");
    EXPECT_EQ(analytics.markers, std::set<std::string>{"report_once 1BoardOpenanalytics"});
    const auto records = readJsonLines(analytics.file());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["fields"], (json{{"category", "report_once"}, {"action", "1BoardOpen"}}));
}

TEST(DesktopAnalytics, AFailedWriteAnswersFalseAndSpendsNoMarker) {
    Analytics analytics;
    // A directory can't be opened for writing, so the write fails.
    std::filesystem::create_directory(analytics.file());  // the file's place is taken
    EXPECT_FALSE(analytics.client.report("Logo", "tapped", "1"));
    analytics.client.reportOnce("2PuzzleOpen");
    EXPECT_TRUE(analytics.markers.empty());
}

TEST(DesktopAnalytics, TheFileIsMovedAsideAtTheCapKeepingOnePrevious) {
    // A record takes about 100 bytes even in compact form, so 400 bytes hold three at most and 30
    // reports move the file aside repeatedly.
    Analytics analytics(400);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(analytics.client.report("Stars", "level_" + std::to_string(i), "1"));

    const auto current = readJsonLines(analytics.file());
    const auto previous = readJsonLines(platform::JsonLinesFile::previousOf(analytics.file()));
    EXPECT_LE(std::filesystem::file_size(analytics.file()), 400u);
    EXPECT_LE(std::filesystem::file_size(platform::JsonLinesFile::previousOf(analytics.file())), 400u);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    // The newest events are kept, in order, across the two files.
    EXPECT_EQ(current.back()["fields"]["action"], "level_29");
    // If current holds level_28 and level_29, previous has to end with level_27, which is 29 - 2;
    // a gap or an overlap fails.
    EXPECT_EQ(previous.back()["fields"]["action"],
              "level_" + std::to_string(29 - static_cast<int>(current.size())));
}

TEST(ReportOnceMarker, NamesTheActionAndLabelBeforeTheSuffix) {
    // The suffix follows without a space, while a label is set off by one.
    EXPECT_EQ(platform::reportOnceMarker("1BoardOpen"), "report_once 1BoardOpenanalytics");
    EXPECT_EQ(platform::reportOnceMarker("share", "fb"), "report_once share fbanalytics");
}

}  // namespace
