// The banner: failover from network to network and back to the first, one request per show, the
// wrapper's loading and showing, the height by each method, and the levels' tiles above it.
#include "ads/banner_networks.h"

#include <gtest/gtest.h>

#include "app/ads_world.h"

namespace ads {
namespace {

using game_testing::GameWorld;

// The order of the members matters: the networks refer to calls and banners points to the
// networks, so each is built after what it uses and destroyed before it.
struct ThreeNetworks {
    explicit ThreeNetworks(GameWorld& world)
        : banners({{&a, "u1"}, {&b, "u2"}, {&c, "u3"}}, world.app->configuration, BannerScreen{}) {}
    Calls calls;
    FakeNetwork a{"a", calls}, b{"b", calls}, c{"c", calls};
    BannerNetworks banners;
};

TEST(BannerNetworks, AFailedNetworkHandsOverToTheNextAndTheNextShowStartsFromTheFirst) {
    GameWorld world;
    ThreeNetworks three(world);
    BannerNetworks& banners = three.banners;
    banners.show();
    banners.show();
    EXPECT_EQ(three.calls, (Calls{"a showBanner u1"})) << "a second show asks nothing";
    EXPECT_TRUE(banners.isVisible());
    // Failing a network calls the callback from its latest showBanner, and the hand-over happens
    // within that call, so the next network's request is already the last entry.
    three.a.fail();
    EXPECT_EQ(three.calls.back(), "b showBanner u2");
    three.b.fail();
    EXPECT_EQ(three.calls.back(), "c showBanner u3");
    EXPECT_TRUE(banners.isVisible());
    // After the third failure there is nobody left to ask. The banner counts as not visible, which
    // is why the next show is not ignored like the second one above and begins again at u1.
    three.c.fail();
    EXPECT_FALSE(banners.isVisible()) << "the end of the list";
    banners.show();
    EXPECT_EQ(three.calls.back(), "a showBanner u1");
    three.a.fail();
    // The failure just before moved the turn to the second network, so that one has to hide. The
    // show afterwards still goes back to the first rather than staying with the second.
    banners.hide();
    EXPECT_EQ(three.calls.back(), "b hideBanner") << "the network in use hides";
    banners.show();
    EXPECT_EQ(three.calls.back(), "a showBanner u1") << "after a hide a show asks again";
}

TEST(BannerNetworks, TheHeightByEachMethod) {
    struct Case {
        const char* device;
        std::map<std::string, std::string> remote;
        float reported;
        std::function<float(const comm::App&)> expected;
    };
    const std::string xKey = AppConfiguration::bannerHeightKey(1125, 2436);
    // Worked through for iphone-x: 150 screen pixels out of 2436 become about 106.67 in a content
    // height of 1732.27, and a margin of 10 on a reported 90 gives 100. With "sdk" a reported 0
    // stays 0 even though a pixel height is set. The "legacy" rows give a height by device, and
    // android-tall keeps the reported 90.
    const std::vector<Case> cases = {
        {"iphone-x", {{xKey, "150"}}, 90,
         [](const comm::App& app) { return 150.0f / 2436 * app.display.contentHeight; }},
        {"iphone-x", {{"adsBannerMargin", "10"}}, 90, [](const comm::App&) { return 100.0f; }},
        {"iphone-x", {{"adsBannerCalc", "sdk"}, {xKey, "150"}}, 0, [](const comm::App&) { return 0.0f; }},
        {"iphone-x", {{"adsBannerCalc2", "legacy"}, {"iphoneXBannerH", "140"}}, 90,
         [](const comm::App&) { return 140.0f; }},
        {"ipad", {{"adsBannerCalc", "legacy"}}, 90, [](const comm::App&) { return 122.0f; }},
        {"iphone-4", {{"adsBannerCalc", "legacy"}}, 90, [](const comm::App&) { return 100.0f; }},
        {"android-tall", {{"adsBannerCalc", "legacy"}}, 90, [](const comm::App&) { return 90.0f; }},
    };
    for (const Case& c : cases) {
        GameWorld world({.device = c.device, .remote = c.remote});
        const comm::App& app = *world.app;
        Calls calls;
        FakeNetwork network("n", calls);
        network.height = c.reported;
        BannerNetworks banners({{&network, "u"}}, world.app->configuration,
                               {.isiOS = app.device.isiOS,
                                .isIphoneX = app.device.isIphoneX,
                                .isIPad = app.device.is_iPad,
                                .isIphone4Size = app.device.isIphone4Size,
                                .pixelWidth = app.device.pixelWidth(),
                                .pixelHeight = app.device.pixelHeight(),
                                .contentHeight = app.display.contentHeight});
        // The failure text uses the first remote key, so every case needs at least one remote
        // value.
        EXPECT_NEAR(banners.Height(), c.expected(app), 1e-3) << c.device << " " << c.remote.begin()->first;
    }
}

TEST(BannerNetworks, TheWrapperShowsABannerThatLoadsAfterTheShowAndKeepsAHiddenOneHidden) {
    AdsWorld world;
    platform::Banners& banners = *world.app->platform.banners;
    const std::string unit = world.app->networksIds.admob_ingame_banner;
    EXPECT_EQ(banners.Height(), 0) << "nothing loaded";
    // The launch asked for a banner; the show waits for that load.
    banners.load();
    banners.show();
    // The launch's own load was cleared from the list but is still waiting, so load must not send
    // another, and show has to wait for it.
    EXPECT_EQ(world.fakes.count("sdk.load banner " + unit), 0);
    EXPECT_EQ(world.fakes.count("sdk.show banner " + unit), 0);
    // The height is set before the event so that it can be read once the banner is up.
    world.fakes.sdkBannerHeight = 100;
    world.fakes.sdkSend("loaded", unit, false, platform::adFormat::banner);
    EXPECT_EQ(world.fakes.count("sdk.show banner " + unit), 1);
    EXPECT_EQ(banners.Height(), 100);

    banners.hide();
    banners.load();
    // The hide comes while a load is under way. When that load finishes the show count must stay
    // at 1, because a late banner must not undo the hide.
    banners.hide();
    world.fakes.sdkSend("loaded", unit, false, platform::adFormat::banner);
    EXPECT_EQ(world.fakes.count("sdk.show banner " + unit), 1) << "hidden while loading, it stays hidden";
    banners.show();
    world.fakes.sdkSend("failed", unit, true, platform::adFormat::banner);
    EXPECT_FALSE(banners.isVisible()) << "the only network failed";
}

TEST(BannerNetworks, TheLevelsTilesEndAboveTheBannerStrip) {
    for (const char* device : {"ipad", "iphone-x", "iphone-4"}) {
        GameWorld world({.device = device});
        // A banner this tall leaves little room, so the tiles have to make way for it on every
        // device tried.
        world.fakes.bannerHeight = 250;
        engine::SceneParams params;
        params.set("packIndex", 1);
        world.go("scene_levels", std::move(params));
        world.settle(1500);
        // The strip sits above the bottom safe area, so both heights come off the content height
        // to give the lowest edge a tile may reach.
        const float strip = world.stage().contentHeight() - 250 - world.app->device.safeAreaBottom;
        EXPECT_LE(world.find("level_9")->contentBounds().yMax, strip) << device;
        // Also checks that the ninth tile still ends below the sixth, so the rows have not been
        // squeezed into one to fit.
        EXPECT_GT(world.find("level_9")->contentBounds().yMax, world.find("level_6")->contentBounds().yMax);
    }
}

}  // namespace
}  // namespace ads
