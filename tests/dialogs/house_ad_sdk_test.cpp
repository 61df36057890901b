// The desktop's house video: the events it sends for each of its modes, and what the player sees
// (the panel, the countdown, the close button) between them.
#include "dialogs/house_ad_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/text.h"
#include "scenes/game_world.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

constexpr const char* unit = "ca-app-pub-0000000000000000/0000000001";

struct HouseVideoWorld : GameWorld {
    explicit HouseVideoWorld(HouseVideoMode mode) : sdk(stage(), {.countdownSeconds = 3, .mode = mode}) {
        sdk.start([this](const platform::AdSdkEvent& event) {
            phases.push_back(event.phase);
            if (event.data.find("\"isError\":true") != std::string::npos) phases.back() += " error";
        });
        settle(50);
    }
    void loadAndShow() {
        sdk.load(platform::adFormat::rewardedVideo, unit, true);
        settle(600);
        sdk.show(platform::adFormat::rewardedVideo, unit);
        settle(20);
    }
    std::string countdown() { return get<engine::Text>("house_video_countdown").text(); }
    bool closeShows() { return find("house_video_close") && find("house_video_close")->worldVisible(); }

    HouseAdSdk sdk;
    std::vector<std::string> phases;
};

using Phases = std::vector<std::string>;

TEST(HouseVideo, CountsDownThenPaysAndOffersTheCloseButton) {
    HouseVideoWorld world(HouseVideoMode::normal);
    world.loadAndShow();
    ASSERT_TRUE(world.sdk.isShowing());
    EXPECT_FALSE(world.sdk.isLoaded(platform::adFormat::rewardedVideo, unit)) << "a shown video is used up";
    EXPECT_EQ(world.countdown(), "3");
    EXPECT_FALSE(world.closeShows());
    world.settle(1000);
    EXPECT_EQ(world.countdown(), "2");
    world.settle(2000);
    EXPECT_EQ(world.countdown(), "0");
    EXPECT_TRUE(world.closeShows());
    EXPECT_EQ(world.phases, (Phases{"init", "loaded", "displayed", "reward"}));
    world.tap(*world.find("house_video_close"));
    world.settle(50);
    EXPECT_FALSE(world.sdk.isShowing());
    EXPECT_EQ(world.find("house_video"), nullptr);
    EXPECT_EQ(world.phases.back(), "closed");
}

TEST(HouseVideo, ClosedEarlyItSendsNoReward) {
    HouseVideoWorld world(HouseVideoMode::closeEarly);
    world.loadAndShow();
    ASSERT_TRUE(world.closeShows());
    world.settle(1000);
    world.tap(*world.find("house_video_close"));
    world.settle(5000);
    EXPECT_EQ(world.phases, (Phases{"init", "loaded", "displayed", "closed"}));
}

TEST(HouseVideo, EachModeStartsAndLoadsAsItSays) {
    struct Case {
        HouseVideoMode mode;
        int waitMs;
        Phases phases;
    };
    const std::vector<Case> cases{
        {HouseVideoMode::neverStart, 20000, {"loaded"}},
        {HouseVideoMode::slowStart, 1000, {"loaded"}},
        {HouseVideoMode::slowStart, 9000, {"loaded", "init"}},
        {HouseVideoMode::failLoad, 1000, {"init", "failed error"}},
    };
    for (const Case& c : cases) {
        HouseVideoWorld world(c.mode);
        world.sdk.load(platform::adFormat::rewardedVideo, unit, true);
        world.settle(c.waitMs);
        EXPECT_EQ(world.phases, c.phases) << static_cast<int>(c.mode) << " after " << c.waitMs;
    }
}

TEST(HouseVideo, OnlyALoadedVideoShowsAndALoadUnderWayIsNotAskedTwice) {
    HouseVideoWorld world(HouseVideoMode::normal);
    world.sdk.show(platform::adFormat::rewardedVideo, unit);
    EXPECT_FALSE(world.sdk.isShowing());
    world.sdk.load(platform::adFormat::rewardedVideo, unit, true);
    world.sdk.load(platform::adFormat::rewardedVideo, unit, true);
    world.settle(600);
    EXPECT_EQ(world.phases, (Phases{"init", "loaded"}));
}

}  // namespace
}  // namespace dialogs
