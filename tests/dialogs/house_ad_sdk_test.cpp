// The desktop's house video: the events it sends for each of its modes, and what the player sees
// (the panel, the countdown, the close button) between them.
#include "dialogs/house_ad_sdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/display/text.h"
#include "scenes/game_world.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

// Most tests load this one unit; a test that needs a second ad beside it has to use another id.
constexpr const char* unit = "ca-app-pub-0000000000000000/0000000001";

// The base class is built before sdk, so stage() is ready for it. Events start only in the
// constructor's body, when phases exists too.
struct HouseVideoWorld : GameWorld {
    explicit HouseVideoWorld(HouseVideoMode mode) : sdk(stage(), {.countdownSeconds = 3, .mode = mode}) {
        sdk.start([this](const platform::AdSdkEvent& event) {
            phases.push_back(event.phase);
            // Looks for this exact spelling in the event's data, with no space after the colon. A
            // failed load is then recorded as "failed error".
            if (event.data.find("\"isError\":true") != std::string::npos) phases.back() += " error";
        });
        // Lets the first events arrive, so in a mode that starts promptly the phases begin with
        // "init".
        settle(50);
    }
    // The 600 ms cover a normal load, without which show() does nothing; the last 20 ms let the
    // panel appear before a test looks.
    void loadAndShow() {
        sdk.load(platform::adFormat::rewardedVideo, unit, true);
        settle(600);
        sdk.show(platform::adFormat::rewardedVideo, unit);
        settle(20);
    }
    std::string countdown() { return get<engine::Text>("house_video_countdown").text(); }
    // The button may be missing or present but hidden; both count as not showing.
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
    // With countdownSeconds at 3, the text is 3 after 20 ms, 2 after another 1000 and 0 after 2000
    // more.
    EXPECT_EQ(world.countdown(), "3");
    EXPECT_FALSE(world.closeShows());
    world.settle(1000);
    EXPECT_EQ(world.countdown(), "2");
    world.settle(2000);
    EXPECT_EQ(world.countdown(), "0");
    EXPECT_TRUE(world.closeShows());
    // The reward is sent when the countdown ends, not when the player closes the panel, so it is
    // here before the tap.
    EXPECT_EQ(world.phases, (Phases{"init", "loaded", "displayed", "reward"}));
    world.tap(*world.find("house_video_close"));
    world.settle(50);
    EXPECT_FALSE(world.sdk.isShowing());
    EXPECT_EQ(world.find("house_video"), nullptr);
    EXPECT_EQ(world.phases.back(), "closed");
}

TEST(HouseVideo, TheBackKeyStopsAtTheVideoAndLeavesItPlaying) {
    HouseVideoWorld world(HouseVideoMode::normal);
    world.loadAndShow();
    // True tells the caller that the key is used up, so the game must not act on it as well. The
    // video plays on and still pays at the end.
    EXPECT_TRUE(world.sdk.handleBackKey());
    EXPECT_TRUE(world.sdk.isShowing());
    world.settle(3000);
    EXPECT_EQ(world.phases.back(), "reward");
}

TEST(HouseVideo, ClosedEarlyItSendsNoReward) {
    HouseVideoWorld world(HouseVideoMode::closeEarly);
    world.loadAndShow();
    // In this mode the button is there from the first moment, with the countdown still running.
    ASSERT_TRUE(world.closeShows());
    world.settle(1000);
    world.tap(*world.find("house_video_close"));
    // Outlasts the 3-second countdown, so a timer left running after the close would send its
    // reward by now.
    world.settle(5000);
    EXPECT_EQ(world.phases, (Phases{"init", "loaded", "displayed", "closed"}));
}

TEST(HouseVideo, EachModeStartsAndLoadsAsItSays) {
    struct Case {
        HouseVideoMode mode;
        int waitMs;
        Phases phases;
    };
    // Loading does not wait for the start: "loaded" comes even when "init" never does. For
    // slowStart the two waits show the order, since after 1000 ms only "loaded" has come and by
    // 9000 ms "init" has followed.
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
    // Nothing has been loaded, so this must neither open a panel nor send an event.
    world.sdk.show(platform::adFormat::rewardedVideo, unit);
    EXPECT_FALSE(world.sdk.isShowing());
    world.sdk.load(platform::adFormat::rewardedVideo, unit, true);
    // Asked before the first load has answered, so the two requests give a single "loaded".
    world.sdk.load(platform::adFormat::rewardedVideo, unit, true);
    world.settle(600);
    EXPECT_EQ(world.phases, (Phases{"init", "loaded"}));
}

// The other formats: each event as "FORMAT PHASE".
struct HouseAdsWorld : GameWorld {
    explicit HouseAdsWorld(HouseAdOptions options = {}) : sdk(stage(), options) {
        sdk.start([this](const platform::AdSdkEvent& event) {
            // "init" is left out, so the lists hold only what the formats themselves send.
            if (event.phase != "init") events.push_back(event.type + " " + event.phase);
        });
        settle(50);
    }
    void loadAndShow(const char* format) {
        sdk.load(format, unit, true);
        settle(600);
        sdk.show(format, unit);
        settle(20);
    }
    HouseAdSdk sdk;
    Phases events;
};

TEST(HouseAds, TheFullScreenPanelClosesByItsButtonOrTheBackKeyAndOnlyOneShowsAtATime) {
    for (const bool byBackKey : {false, true}) {
        HouseAdsWorld world;
        // False hands the key back to the caller; it is true only while a panel is there to take
        // it.
        EXPECT_FALSE(world.sdk.handleBackKey()) << "nothing shows: the key is the game's";
        world.loadAndShow(platform::adFormat::interstitial);
        ASSERT_NE(world.find("house_fullscreen"), nullptr);
        EXPECT_EQ(world.events, (Phases{"interstitial loaded", "interstitial displayed"}));

        // A second unit can load while the first one's panel is up. Only its show() is refused,
        // and it is not used up by the attempt.
        world.sdk.load(platform::adFormat::interstitial, "other", true);
        world.settle(600);
        world.sdk.show(platform::adFormat::interstitial, "other");
        EXPECT_EQ(world.events.back(), "interstitial loaded") << "a second panel is refused";
        EXPECT_TRUE(world.sdk.isLoaded(platform::adFormat::interstitial, "other")) << "and stays loaded";

        if (byBackKey)
            EXPECT_TRUE(world.sdk.handleBackKey());
        else
            world.tap(world.get<ImageButton>("house_ad_close"));
        world.settle(50);
        EXPECT_EQ(world.find("house_fullscreen"), nullptr);
        EXPECT_EQ(world.events.back(), "interstitial closed");
        EXPECT_FALSE(world.sdk.isLoaded(platform::adFormat::interstitial, unit)) << "a shown ad is used up";
    }
}

TEST(HouseAds, TheSdkTakesItsViewsWithItWhenItGoes) {
    GameWorld world;
    {
        // The inner block ends the sdk's life while the world goes on, so the checks after it see
        // what its destructor leaves on the stage.
        HouseAdSdk sdk(world.stage(), {});
        sdk.start([](const platform::AdSdkEvent&) {});
        for (const char* format : {platform::adFormat::interstitial, platform::adFormat::banner})
            sdk.load(format, unit, true);
        world.settle(600);
        for (const char* format : {platform::adFormat::interstitial, platform::adFormat::banner})
            sdk.show(format, unit);
        ASSERT_NE(world.find("house_fullscreen"), nullptr);
        // A banner and a full-screen panel can show together; the limit of one concerns
        // full-screen panels.
        ASSERT_NE(world.find("house_banner"), nullptr);
    }
    world.settle(20);
    EXPECT_EQ(world.find("house_fullscreen"), nullptr);
    EXPECT_EQ(world.find("house_banner"), nullptr);
}

TEST(HouseAds, EachFormatAnswersItsLoadsAsItsModeSays) {
    struct Case {
        HouseAdMode mode;
        int waitMs;
        const char* phase;  // nothing: no answer yet
    };
    // For the slow mode two waits enclose the answer: none after 1000 ms, "loaded" by 8600 ms.
    const Case cases[] = {
        {HouseAdMode::normal, 600, "loaded"}, {HouseAdMode::fail, 600, "failed"}, {HouseAdMode::slow, 1000, nullptr},
        {HouseAdMode::slow, 8600, "loaded"},  {HouseAdMode::never, 20000, nullptr},
    };
    for (const char* format : {platform::adFormat::interstitial, platform::adFormat::banner}) {
        for (const Case& c : cases) {
            // Only the format under test gets the mode, and the other keeps its default.
            HouseAdModes modes;
            (std::string(format) == platform::adFormat::banner ? modes.banner : modes.fullscreen) = c.mode;
            HouseAdsWorld world({.formats = modes});
            world.sdk.load(format, unit, true);
            world.settle(c.waitMs);
            // Without a phase the list must be empty: neither a success nor a failure has been
            // sent.
            const Phases expected = c.phase ? Phases{std::string(format) + " " + c.phase} : Phases{};
            EXPECT_EQ(world.events, expected) << format << " " << static_cast<int>(c.mode) << " " << c.waitMs;
        }
    }
}

TEST(HouseAds, TheBannerStripSitsAboveTheHomeIndicatorAndHasAHeightOnceLoaded) {
    HouseAdsWorld world;
    world.sdk.connect({.safeAreaBottom = 34});
    // A height of 0 tells the layout that there is no banner to make room for yet.
    EXPECT_EQ(world.sdk.bannerHeight(unit), 0);
    world.loadAndShow(platform::adFormat::banner);
    EXPECT_EQ(world.sdk.bannerHeight(unit), 100);
    ASSERT_TRUE(world.sdk.bannerShows());
    const engine::Bounds strip = world.find("house_banner")->contentBounds();
    // y grows downwards, so yMax is the strip's lower edge. It lies 34 above the bottom of the
    // stage, and the upper edge 100 higher, at 134.
    EXPECT_NEAR(strip.yMax, world.stage().contentHeight() - 34, 1e-3);
    EXPECT_NEAR(strip.yMax - strip.yMin, 100, 1e-3);
    // Takes effect at once: the strip is gone without a settle().
    world.sdk.hideBanner();
    EXPECT_EQ(world.find("house_banner"), nullptr);
}

TEST(HouseAds, TheOptionsAreReadFromTheirTexts) {
    // The entries apply from left to right: "all" sets every format to fail, then the banner alone
    // becomes slow.
    const auto all = parseHouseAdModes("all:fail,banner:slow");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->fullscreen, HouseAdMode::fail);
    EXPECT_EQ(all->video, HouseAdMode::fail);
    EXPECT_EQ(all->consentForm, HouseAdMode::fail);
    EXPECT_EQ(all->banner, HouseAdMode::slow);
    // In turn: nothing at all, no format, an unknown mode, an unknown format, and a trailing
    // comma, which spoils the whole text although its first entry is good.
    for (const char* wrong : {"", "fail", "all:late", "poster:fail", "banner:fail,"})
        EXPECT_FALSE(parseHouseAdModes(wrong)) << wrong;
    EXPECT_EQ(parseConsentRegion("required"), ConsentRegion::required);
    EXPECT_EQ(parseConsentRegion("no-form"), ConsentRegion::noForm);
    EXPECT_FALSE(parseConsentRegion("eu"));
}

TEST(HouseAds, AConsentFileThatHoldsNoAnswerAsksAgain) {
    GameWorld world;
    const auto file = world.headless.documents.path() / "adConsent";
    // Written before the sdk is built, since the sdk is given the file at that point. Text that is
    // no JSON counts as no answer, not as a refusal or a consent.
    std::ofstream(file) << "not json";
    HouseAdSdk sdk(world.stage(), {.consentRegion = ConsentRegion::required, .consentFile = file});
    EXPECT_EQ(sdk.consentInfo().consentStatus, "unknown");
    EXPECT_TRUE(world.console.contains("holds no consent answer"));
}

}  // namespace
}  // namespace dialogs
