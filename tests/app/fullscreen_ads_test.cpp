// The full-screen ads on the ad wrapper over a scripted SDK: the span between two shows, the
// freshness of a loaded placement, the shows that wait for a load and their queue, a placement's
// entries tried in turn, and the back key while an ad shows.
#include "ads/fullscreen_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/ads_world.h"

namespace ads {
namespace {

using game_testing::GameWorld;

TEST(FullscreenAds, TheScreenChangesPlacementsLoadAsSoonAsTheSdkHasStarted) {
    GameWorld world({.services =
                         [](platform::Services& services, const std::filesystem::path&) {
                             // With the ready-made service dropped, loads go through the scripted
                             // SDK, whose calls the fakes record.
                             services.fullScreenAds.reset();
                         },
                     .scriptedAdSdk = true});
    const std::string entrance = world.app->networksIds.admob_entrance_unit;
    EXPECT_EQ(world.fakes.count("sdk.load interstitial " + entrance), 0) << "queued until the SDK starts";
    // The test plays the SDK's part and reports the start by hand; both placements' waiting loads
    // then go out, once each.
    world.fakes.sdkHandler(platform::AdSdkEvent::started());
    EXPECT_EQ(world.fakes.count("sdk.load interstitial " + entrance), 1);
    EXPECT_EQ(world.fakes.count("sdk.load interstitial " + world.app->networksIds.admob_unit_p1), 1);
}

TEST(FullscreenAds, AtMostOneAdWithinTheSpan) {
    struct Case {
        int secondsAfter;
        bool shows;
    };
    // The time passed must be more than the span: 119 and 120 seconds hold the ad back, 121 lets
    // it through.
    for (const Case c : {Case{119, false}, Case{120, false}, Case{121, true}}) {
        AdsWorld world;
        world.send("loaded", world.entrance());
        world.ads().showWithSpan("enterance", 120);
        ASSERT_EQ(world.shows(world.entrance()), 1) << "the first change shows the loaded ad";
        world.send("displayed", world.entrance());
        world.send("closed", world.entrance());
        EXPECT_EQ(world.loads(world.entrance()), 1) << "a closed ad loads the next";
        // Without a newly loaded ad the second show would fail for lack of an ad, and the 119 and
        // 120 second cases would pass without testing the span.
        world.send("loaded", world.entrance());

        world.later(c.secondsAfter);
        world.ads().showWithSpan("enterance", 120);
        // The count covers the whole life of this world, so 2 means the second request showed an
        // ad and 1 means it was held back.
        EXPECT_EQ(world.shows(world.entrance()), c.shows ? 2 : 1) << c.secondsAfter << " s after";
    }
    // An ad has just been displayed and no time is advanced, so a span of 120 would hold the next
    // one back.
    AdsWorld always;
    always.send("loaded", always.entrance());
    always.send("displayed", always.entrance());
    always.send("loaded", always.entrance());
    always.ads().showWithSpan("enterance", -1);
    EXPECT_EQ(always.shows(always.entrance()), 1) << "a span of -1 always lets the ad through";
}

TEST(FullscreenAds, AnImmediateShowOfAPlacementNotLoadedNeitherShowsNorLoads) {
    AdsWorld world;
    world.ads().showWithSpan("P1", 120);
    // The second argument asks for an immediate show, the third for a check of the ad's freshness.
    // Neither call may leave a request behind, hence the test of busy below.
    world.ads().show("P1", true, false);
    EXPECT_EQ(world.shows(world.p1()), 0);
    EXPECT_EQ(world.loads(world.p1()), 0);
    EXPECT_FALSE(world.ads().busy());
}

TEST(FullscreenAds, AStaleAdIsReloadedBeforeAShowThatChecksAndShownAtOnceOtherwise) {
    for (const bool checkFresh : {true, false}) {
        AdsWorld world;
        world.send("loaded", world.entrance());  // adsFreshSec: 3500
        // One second past the 3500 for which a loaded ad counts as fresh; the last block of this
        // test shows that exactly 3500 still passes.
        world.later(3501);
        // Although the show is immediate, a stale ad with the check on makes it wait for a reload
        // instead of being dropped. With the check off the old ad goes out as it is.
        world.ads().show("enterance", true, checkFresh);
        if (!checkFresh) {
            EXPECT_EQ(world.shows(world.entrance()), 1);
            continue;
        }
        EXPECT_EQ(world.shows(world.entrance()), 0);
        EXPECT_EQ(world.loads(world.entrance()), 1);
        EXPECT_TRUE(world.fakes.called("crashLog: refresh Adenterance"));
        world.send("loaded", world.entrance());
        EXPECT_EQ(world.shows(world.entrance()), 1) << "shown as soon as the fresh one loaded";
    }
    AdsWorld fresh;
    fresh.send("loaded", fresh.entrance());
    fresh.later(3500);
    fresh.ads().show("enterance", true, true);
    EXPECT_EQ(fresh.shows(fresh.entrance()), 1) << "still fresh at the span's end";
}

TEST(FullscreenAds, ShowsAskedWhileOneWaitsForItsLoadQueueInOrder) {
    AdsWorld world;
    // Reported failures leave both placements without an ad, so a show that may wait has to load
    // first.
    world.send("failed", world.p1());
    world.send("failed", world.entrance());
    world.ads().show("P1", false, false);
    ASSERT_TRUE(world.ads().busy());
    EXPECT_EQ(world.loads(world.p1()), 1);
    world.ads().show("enterance", false, false);
    // P1 is queued again even though a P1 show is the one now waiting: requests are not merged by
    // placement.
    world.ads().show("P1", false, false);
    world.ads().show("enterance", true, false);  // an immediate show is dropped, not queued
    EXPECT_EQ(world.ads().queue(), (Calls{"enterance", "P1"}));

    // The failure ends the first P1 show. The front of the queue, enterance, is taken next and
    // starts its own load, which leaves the second P1 behind.
    world.send("failed", world.p1());
    EXPECT_EQ(world.ads().queue(), (Calls{"P1"})) << "the first waiting show runs";
    EXPECT_EQ(world.loads(world.entrance()), 1);
    world.send("loaded", world.entrance());
    EXPECT_EQ(world.shows(world.entrance()), 1);
    // The P1 request still in the queue is thrown away rather than run, which is why its show
    // count stays 0 below.
    world.send("displayed", world.entrance());
    EXPECT_TRUE(world.ads().queue().empty()) << "a shown ad empties the queue";
    EXPECT_FALSE(world.ads().busy());
    EXPECT_EQ(world.shows(world.p1()), 0);
}

TEST(FullscreenAds, AnAdShownWhileAnotherShowsIsHeldBackByTheSpan) {
    AdsWorld world;
    world.send("loaded", world.entrance());
    // P1 has an ad ready, so nothing but the span can stop it. The span is counted across
    // placements: the display of enterance holds P1 back.
    world.send("loaded", world.p1());
    world.ads().showWithSpan("enterance", 120);
    world.send("displayed", world.entrance());
    world.ads().showWithSpan("P1", 120);
    EXPECT_EQ(world.shows(world.p1()), 0);
}

TEST(FullscreenAds, AFailureForAnUnknownUnitResetsEveryPlacement) {
    AdsWorld world;
    world.send("loaded", world.entrance());
    world.ads().show("P1", false, false);
    // The unit matches no placement, so the failure cannot be charged to one. The loaded enterance
    // loses its status as well as the waiting P1.
    world.send("failed", "someone-else's unit");
    EXPECT_FALSE(world.ads().busy());
    EXPECT_FALSE(world.ads().placement("enterance")->status.has_value());
    EXPECT_FALSE(world.ads().placement("P1")->status.has_value());
    world.ads().load("nowhere");
    EXPECT_TRUE(world.console.contains("no such placement nowhere"));
    // An unknown name gives an empty optional, which callers can tell apart from a known placement
    // that is not loaded.
    EXPECT_FALSE(world.ads().isLoaded("nowhere").has_value());
}

TEST(FullscreenAds, TheBackKeyGoesToTheAdWhileItShows) {
    AdsWorld world;
    world.go("scene_packs");
    world.fakes.sdkTakesBack = true;
    // back() answers true in both halves, so the scene name has to tell who handled the key.
    // Settling first gives a scene change the time to happen.
    EXPECT_TRUE(world.back());
    world.settle(400);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_packs") << "the ad took the key, the scene stays";
    world.fakes.sdkTakesBack = false;
    EXPECT_TRUE(world.back());
    world.settle(400);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_main_menu");
}

TEST(FullscreenAds, AFailedLoadTriesThePlacementsNextEntryAndRestsAtTheEnd) {
    GameWorld world;
    Calls calls;
    // Both networks write to one list, which shows the order of calls across them. The placement
    // table keeps plain pointers to them, so they are declared before the ads and outlive them.
    FakeNetwork first("first", calls), second("second", calls);
    std::vector<Placement> table;
    table.emplace_back("P1", std::vector<std::pair<AdNetwork*, std::string>>{{&first, "a"}, {&second, "b"}});
    FullscreenAds ads(std::move(table), world.app->configuration, world.app->eventRecorder,
                      *world.app->platform.crashLog);
    ads.load();
    ads.start([](const std::string&) {});
    ads.show("P1", false, false);
    EXPECT_EQ(calls, (Calls{"first load a"}));
    // Events name the network's own unit, "a", and not the placement P1; the wrapper has to find
    // the placement from it.
    first.listener({.provider = "first", .type = "fail", .placement = "a", .isError = true});
    EXPECT_EQ(calls.back(), "second load b");
    // No entry is left after "b", so the wait ends, and the status and the wish to show are both
    // cleared.
    second.listener({.provider = "second", .type = "fail", .placement = "b", .isError = true});
    EXPECT_FALSE(ads.busy());
    EXPECT_FALSE(ads.placement("P1")->status.has_value());
    EXPECT_FALSE(ads.placement("P1")->toShow) << "a later load must not bring the ad up by itself";
    ads.load("P1");
    EXPECT_EQ(calls.back(), "first load a") << "the next load starts from the first entry";
}

}  // namespace
}  // namespace ads
