// The desktop analytics and crash log, written by a whole App into its documents folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop_analytics.h"
#include "scenes/game_world.h"
#include "support/json_lines.h"

namespace {

using game_testing::GameWorld;
using game_testing::playOptions;
using game_testing::WorldOptions;
using nlohmann::json;
using testing_support::readJsonLines;

// The hook gets the world's own documents folder, so the analytics writes where the tests later
// read the file.
WorldOptions withDesktopAnalytics() {
    WorldOptions options = playOptions();
    options.services = [](platform::Services& services, const std::filesystem::path& documents) {
        services.analytics = std::make_unique<platform::DesktopAnalytics>(documents);
    };
    return options;
}

int countOf(const std::vector<json>& records, const std::string& action) {
    int n = 0;
    // Each record must carry a "fields" object, because operator[] on a const json may not be used
    // with an absent key. A record without an action, such as a screen view, falls back to the
    // empty text and is not counted.
    for (const auto& record : records)
        if (record["fields"].value("action", "") == action) ++n;
    return n;
}

TEST(AnalyticsFile, AReportOnceEventIsWrittenOnceAcrossLaunches) {
    GameWorld world(withDesktopAnalytics());
    const auto file = world.headless.documents / platform::DesktopAnalytics::fileName;
    world.openLevel(1);
    world.go("scene_levels");
    world.openLevel(1);
    world.restart();
    // This third opening comes after a restart, so the once-only rule has to hold across launches
    // and not just within one. The three screen views below show that the board really opened each
    // time.
    world.openLevel(1);

    const auto records = readJsonLines(file);
    EXPECT_EQ(countOf(records, "1BoardOpen"), 1);
    int boardViews = 0;
    for (const auto& record : records)
        if (record["name"] == "screen_view" && record["fields"]["screen_name"] == "scene_board") ++boardViews;
    EXPECT_EQ(boardViews, 3);
    EXPECT_TRUE(world.app->eventRecorder.hasOccured("report_once 1BoardOpenanalytics"));
}

TEST(AnalyticsFile, WithAnalyticsOffNothingIsWrittenAndTheMarkerWaits) {
    GameWorld world(withDesktopAnalytics());
    const auto file = world.headless.documents / platform::DesktopAnalytics::fileName;
    world.setRemote("firebaseAnalytics2", "false");
    world.openLevel(1);
    EXPECT_EQ(countOf(readJsonLines(file), "1BoardOpen"), 0);
    // The marker must stay unset while analytics is off. Were it set here, the opening after the
    // switch to "true" would count as already reported and the last check would find 0 records
    // instead of 1.
    EXPECT_FALSE(world.app->eventRecorder.hasOccured("report_once 1BoardOpenanalytics"));

    world.setRemote("firebaseAnalytics2", "true");
    // Going back to the level list first makes the next openLevel a fresh opening of the board.
    world.go("scene_levels");
    world.openLevel(1);
    EXPECT_EQ(countOf(readJsonLines(file), "1BoardOpen"), 1);
}

}  // namespace
