// The rewarded video end to end on the game's own wrapper, over a scripted ad SDK: what goes out
// to the SDK, in which order, and what the player's coins do for every order of its events.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/admob_wrapper.h"
#include "scenes/game_world.h"

namespace {

using game_testing::GameWorld;

// A GameWorld with the scripted SDK, plus helpers that send its events and count the recorded
// requests for the game's own unit. They look things up through app on each call, so they stay
// right after restart().
struct VideoWorld : GameWorld {
    VideoWorld() : GameWorld({.scriptedAdSdk = true}) {}
    std::string unit() const { return app->networksIds.admobVideo_unitId; }
    platform::RewardedVideo& video() { return *app->platform.rewardedVideo; }
    int loads() { return fakes.count("sdk.load rewardedVideo " + unit()); }
    int shows() { return fakes.count("sdk.show rewardedVideo " + unit()); }
    int coins() { return app->coinsManager.coins(); }
    void send(const std::string& phase, bool isError = false) { fakes.sdkSend(phase, unit(), isError); }
    // Brings the video to the loaded state, then empties the call log so that a test's counts
    // start from zero. "init" comes first because a load asked before it is held back.
    void startedAndLoaded() {
        send("init");
        video().load();
        send("loaded");
        fakes.calls.clear();
    }
};

TEST(RewardedVideo, ALoadAskedBeforeTheSdkStartsGoesOutOnceWhicheverOfStartAndTimeOutComesFirst) {
    {
        VideoWorld world;
        ASSERT_FALSE(world.unit().empty());
        world.video().load();
        EXPECT_EQ(world.loads(), 0);
        world.send("init");
        EXPECT_EQ(world.loads(), 1);
        world.settle(11000);  // past the start time-out
        // Neither the elapsed time-out nor a second start may release the same load again.
        world.send("init");
        EXPECT_EQ(world.loads(), 1);
    }
    {
        VideoWorld world;
        world.video().load();
        world.settle(9000);
        EXPECT_EQ(world.loads(), 0);
        // The waits add up to 9000 + 1500 = 10500, so the default time-out must fall after 9000
        // and no later than 10500.
        world.settle(1500);
        EXPECT_EQ(world.loads(), 1) << "the time-out stands in for the start";
        world.send("init");
        EXPECT_EQ(world.loads(), 1);
        world.video().load();
        EXPECT_EQ(world.loads(), 2) << "after the start a load goes straight out";
    }
}

TEST(RewardedVideo, AStartTimeOutOfXxxOrZeroWaitsForTheSdk) {
    for (const char* timeout : {"xxx", "0"}) {
        VideoWorld world;
        world.setRemote("admobInitTimeout", timeout);
        // The restart comes after the remote value is set, so that the app starts up with it.
        world.restart();
        world.video().load();
        // Far longer than the default time-out tested above, so a load held back until here is
        // really waiting for the SDK.
        world.settle(20000);
        EXPECT_EQ(world.loads(), 0) << timeout;
        world.send("init");
        EXPECT_EQ(world.loads(), 1) << timeout;
    }
}

// Each order of events after a show of a loaded video, and the coins it pays.
TEST(RewardedVideo, OnlyTheRewardEventPaysAndItPaysOneCoin) {
    struct Case {
        const char* name;
        std::vector<std::string> events;
        int paid;
    };
    // The SDK may report the reward after the closing, so "closed" must not end the claim to it.
    // Equally, "closed" alone must not pay.
    const std::vector<Case> cases{
        {"watched to the end", {"displayed", "reward", "closed"}, 1},
        {"closed before the reward", {"displayed", "closed"}, 0},
        {"reward arriving after closed", {"displayed", "closed", "reward"}, 1},
        {"never displayed", {}, 0},
        {"failed to show", {"failed"}, 0},
    };
    for (const Case& c : cases) {
        VideoWorld world;
        world.startedAndLoaded();
        // The starting balance is read rather than assumed, as only the difference matters.
        const int before = world.coins();
        ASSERT_TRUE(world.video().isAvailable()) << c.name;
        world.video().show();
        EXPECT_EQ(world.shows(), 1) << c.name;
        EXPECT_EQ(world.coins(), before) << c.name << ": showing pays nothing";
        for (const std::string& event : c.events) world.send(event);
        EXPECT_EQ(world.coins(), before + c.paid) << c.name;
    }
}

TEST(RewardedVideo, AShownVideoFetchesTheNextAndTheRewardPlaysTheAwardSound) {
    VideoWorld world;
    world.startedAndLoaded();
    world.video().show();
    world.send("displayed");
    // The log was cleared after the first load, so this one request is the one that "displayed"
    // set off.
    EXPECT_EQ(world.loads(), 1) << "the next video is asked for while this one plays";
    world.send("reward");
    ASSERT_FALSE(world.played().empty());
    EXPECT_EQ(world.played().back(), "res/sounds/correct_coin.mp3");
}

TEST(RewardedVideo, ShowingWithNothingLoadedOrTwiceOverOneVideoShowsAtMostOnce) {
    VideoWorld world;
    world.send("init");
    world.video().show();
    // With nothing loaded the request is dropped before it reaches the SDK.
    EXPECT_EQ(world.shows(), 0);
    world.video().load();
    world.send("loaded");
    world.video().show();
    world.send("displayed");
    // The displayed video is used up and the next has not reported "loaded", so this second call
    // must not reach the SDK.
    world.video().show();
    EXPECT_EQ(world.shows(), 1);
}

TEST(RewardedVideo, ThreeLoadErrorsInARowGiveTwoRetriesThenAShownVideoStartsTheCountAfresh) {
    VideoWorld world;
    world.send("init");
    world.video().load();
    // The first failure causes load 2, the second causes load 3, and the third gives up.
    for (int i = 0; i < 3; ++i) world.send("failed", true);
    EXPECT_EQ(world.loads(), 3) << "the caller's load and two retries";
    world.video().load();
    EXPECT_EQ(world.loads(), 4) << "a caller's load still goes out";
    world.send("loaded");
    world.video().show();
    world.send("displayed");
    world.send("failed", true);
    // The caller's load was the 4th. Displaying the video asks for the 5th and resets the error
    // count, so the next failure is allowed a retry, the 6th.
    EXPECT_EQ(world.loads(), 6) << "the load after the show and a retry";
}

TEST(RewardedVideo, ARewardNamedForAnotherFormatIsStillTheVideos) {
    VideoWorld world;
    world.startedAndLoaded();
    const int before = world.coins();
    // The event carries the video's unit but another format's name; the coin must not depend on
    // that name.
    world.fakes.sdkSend("reward", world.unit(), false, "interstitial");
    EXPECT_EQ(world.coins(), before + 1);
}

TEST(RewardedVideo, WithoutAUnitIdentifierTheVideoIsUnavailableAndNothingIsAsked) {
    VideoWorld world;
    const auto file = world.headless.documents / "ids.json";
    std::ofstream(file) << R"({"ios": {}, "android": {}})";
    world.appOptions.networksIdsFile = file;
    // The identifiers file is replaced before the restart, so the app starts up with no unit for
    // either platform.
    world.restart();
    world.send("init");
    world.video().load();
    world.video().show();
    EXPECT_FALSE(world.video().isAvailable());
    // Searches by prefix rather than with loads(), so a request for any unit at all would be
    // caught.
    EXPECT_TRUE(world.fakes.starting("sdk.load").empty());
    EXPECT_TRUE(world.fakes.starting("sdk.show").empty());
}

TEST(AdEvents, TheSdkPhaseIsRenamedAndTheDataDecodedOrLeftEmpty) {
    // The data is JSON text: adUnitId becomes the placement and isError is carried over. The phase
    // "displayed" turns into "shown" and "failed" into "fail", while "closed" keeps its name.
    const platform::AdEvent shown = platform::toAdEvent(
        {.phase = "displayed", .provider = "admob", .type = "rewardedVideo", .data = R"({"adUnitId": "u", "isError": true})"});
    EXPECT_EQ(shown.type, "shown");
    EXPECT_EQ(shown.placement, "u");
    EXPECT_EQ(shown.isError, true);
    const platform::AdEvent failed =
        platform::toAdEvent({.phase = "failed", .provider = "admob", .type = "banner", .data = "not json"});
    EXPECT_EQ(failed.type, "fail");
    EXPECT_EQ(failed.placement, "");
    // Data that cannot be decoded leaves the flag unset, which is not the same as a reported
    // false.
    EXPECT_FALSE(failed.isError.has_value());
    EXPECT_EQ(platform::toAdEvent({.phase = "closed", .provider = "admob", .type = "", .data = "{}"}).type, "closed");
}

}  // namespace
