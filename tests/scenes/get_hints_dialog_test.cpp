// The get-hints dialog: which rows it lists for what holds when it is made, the video row
// watching a video through to its coin, and the follow reward paid once after its delay even
// when the dialog and the puzzle screen are gone.
#include "scenes/get_hints_dialog.h"

#include <gtest/gtest.h>

#include "engine/display/text.h"
#include "scenes/game_world.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using Rows = std::vector<GetHintsRow>;

TEST(GetHintsRows, EachRowIsListedOnlyWhileItsConditionsHold) {
    constexpr auto follow = GetHintsRow::follow, video = GetHintsRow::video, nothing = GetHintsRow::nothing;
    constexpr auto offerwall = GetHintsRow::offerwall;
    struct Case {
        GetHintsConditions conditions;
        Rows rows;
    };
    const std::vector<Case> cases{
        {{.clockSynced = true, .followUsCount = 0, .followLink = true, .videoAvailable = true}, {follow, video}},
        {{.clockSynced = true, .followUsCount = 1, .followLink = true, .videoAvailable = false}, {follow}},
        {{.clockSynced = true, .followUsCount = 2, .followLink = true, .videoAvailable = true}, {video}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = true, .videoAvailable = true}, {video}},
        {{.clockSynced = true, .followUsCount = 0, .followLink = false, .videoAvailable = false}, {nothing}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = false, .videoAvailable = false}, {nothing}},
        {{.clockSynced = true, .followUsCount = 0, .followLink = true, .videoAvailable = true, .android = true,
          .showOfferWall = true},
         {follow, video, offerwall}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = false, .videoAvailable = false, .android = true,
          .showOfferWall = true},
         {offerwall}},
        {{.clockSynced = true, .followUsCount = 0, .followLink = true, .videoAvailable = true, .android = true,
          .showOfferWall = false},
         {follow, video}},
        {{.clockSynced = true, .followUsCount = 0, .followLink = true, .videoAvailable = true, .android = false,
          .showOfferWall = true},
         {follow, video}},
    };
    for (const Case& c : cases) {
        const GetHintsConditions& k = c.conditions;
        EXPECT_EQ(getHintsRows(k), c.rows) << k.clockSynced << k.followUsCount << k.followLink << k.videoAvailable
                                           << k.android << k.showOfferWall;
    }
}

struct GetHintsWorld : GameWorld {
    GetHintsWorld() : GameWorld([] {
        auto options = game_testing::playOptions();
        options.scriptedAdSdk = true;
        return options;
    }()) {}
    explicit GetHintsWorld(game_testing::WorldOptions options) : GameWorld(std::move(options)) {}
    std::string unit() const { return app->networksIds.admobVideo_unitId; }
    void videoReady() {
        fakes.sdkSend("init", unit());
        fakes.sdkSend("loaded", unit());
    }
    void openFromCoinCounter() {
        openLevel(3);
        tapCell(1, 5);
        ASSERT_EQ(openedClue(), "ام علي");
        tap(*find("puzzle_coins_area"));
        settle(700);
    }
    std::string counter() { return get<engine::Text>("puzzle_coins").text(); }
};

TEST(GetHintsDialogTest, TheVideoRowPlaysTheVideoAndItsCoinRaisesTheCounterAndClosesTheDialog) {
    GetHintsWorld world;
    world.videoReady();
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_video"), nullptr);
    EXPECT_EQ(world.find("gethints_follow"), nullptr) << "the clock is not synced";
    const int before = world.app->coinsManager.coins();
    world.tap(*world.find("gethints_video"));
    EXPECT_EQ(world.fakes.count("sdk.show rewardedVideo " + world.unit()), 1);
    EXPECT_EQ(world.app->coinsManager.coins(), before) << "only the reward pays";
    world.fakes.sdkSend("displayed", world.unit());
    world.fakes.sdkSend("reward", world.unit());
    world.fakes.sdkSend("closed", world.unit());
    world.settle(500);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 1);
    EXPECT_EQ(world.counter(), std::to_string(before + 1));
    EXPECT_EQ(world.find("gethints_panel"), nullptr) << "no further video was ready";
}

TEST(GetHintsDialogTest, WithNothingOpenOnlyTheNotAvailableRowShowsAndItCloses) {
    GetHintsWorld world;
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_nothing"), nullptr);
    EXPECT_EQ(world.find("gethints_video"), nullptr);
    world.tap(*world.find("gethints_nothing"));
    world.settle(400);
    EXPECT_EQ(world.find("gethints_panel"), nullptr);
}

TEST(GetHintsDialogTest, TheFirstFollowPaysThreeCoinsTenSecondsLaterEvenAfterTheScreenWentAndTheSecondNothing) {
    GetHintsWorld world;
    world.fakes.installed.insert("instagram");
    world.syncClock();
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_follow"), nullptr);
    const int before = world.app->coinsManager.coins();
    world.tap(*world.find("gethints_follow"));
    EXPECT_EQ(world.urls->opened.size(), 1u);
    world.settle(400);
    EXPECT_EQ(world.find("gethints_panel"), nullptr) << "the follow row closes the dialog";
    world.go("scene_main_menu");
    world.settle(9000);
    EXPECT_EQ(world.app->coinsManager.coins(), before);
    world.settle(1000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3);
    world.settle(20000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3) << "paid once";
    EXPECT_EQ(world.app->settings.getInt(AppSettings::followUsCount), 1);

    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_follow"), nullptr) << "listed while followed fewer than twice";
    world.tap(*world.find("gethints_follow"));
    world.settle(15000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3);
    EXPECT_EQ(world.app->settings.getInt(AppSettings::followUsCount), 2);
    world.go("scene_main_menu");
    world.openFromCoinCounter();
    EXPECT_EQ(world.find("gethints_follow"), nullptr);
}

TEST(GetHintsDialogTest, OnEveryAndroidProfileTheOfferwallRowOpensTheOfferwallAndOnNoOtherProfileIsItListed) {
    for (const comm::DeviceProfile& profile : comm::deviceProfiles()) {
        SCOPED_TRACE(profile.name);
        GetHintsWorld world([&] {
            auto options = game_testing::playOptions();
            options.device = profile.name.c_str();
            options.gameOfferwalls = true;
            options.remote = {{"offerwalls2", R"(["fyber"])"}, {"showOfferWall2", "true"}};
            return options;
        }());
        world.engine().launch();
        const bool android = world.app->device.isAndroid;
        EXPECT_EQ(world.fakes.called("offerwallSdk.setUp Fyber " + world.app->networksIds.fyber_app_id + " token"), android)
            << "configured at launch, on Android only";
        world.openFromCoinCounter();
        auto* row = world.find("gethints_offerwall");
        ASSERT_EQ(row != nullptr, android);
        EXPECT_EQ(world.find("gethints_nothing") == nullptr, android);
        if (!row) continue;
        world.tap(*row);
        world.settle(400);
        EXPECT_EQ(world.fakes.count("offerwallSdk.show Fyber"), 1);
        EXPECT_EQ(world.find("gethints_panel"), nullptr) << "the row closes the dialog";
    }
}

}  // namespace
}  // namespace nav
