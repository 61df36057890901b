// The get-hints dialog: which rows it lists for what holds when it is made, the video row
// watching a video through to its coin, the share panel, the offerwall row on every profile, and
// the share and follow rewards paid once after their delays even when the dialog and the puzzle
// screen are gone.
#include "scenes/get_hints_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dialogs/share_texts.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "hints/hint_bar.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using Rows = std::vector<GetHintsRow>;
using testing_support::Calls;

// Calls getHintsRows on bare conditions, with no game world, so a failure here lies in the choice
// of rows and not in the dialog. The vectors are compared in order as well: share, follow, video,
// offerwall, as far as they are listed.
TEST(GetHintsRows, EachRowIsListedOnlyWhileItsConditionsHold) {
    constexpr auto follow = GetHintsRow::follow, video = GetHintsRow::video, nothing = GetHintsRow::nothing;
    constexpr auto offerwall = GetHintsRow::offerwall, share = GetHintsRow::share;
    struct Case {
        GetHintsConditions conditions;
        Rows rows;
    };
    // The table pins these rules. Share needs a synced clock and shareTimes below 2; follow needs
    // a synced clock, a link and followUsCount below 2; video needs an available video. The
    // offerwall needs Android and showOfferWall, and gives way when three rows are listed already:
    // with share, follow and video it is left out, while with shareTimes at 2 the freed place goes
    // to it. The nothing row stands alone, when no other applies.
    const std::vector<Case> cases{
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 0, .followLink = true, .videoAvailable = true},
         {follow, video}},
        {{.clockSynced = true, .shareTimes = 0, .followUsCount = 0, .followLink = true, .videoAvailable = true},
         {share, follow, video}},
        {{.clockSynced = true, .shareTimes = 1, .followUsCount = 2, .followLink = true, .videoAvailable = false},
         {share}},
        {{.clockSynced = true, .shareTimes = 0, .followUsCount = 0, .followLink = true, .videoAvailable = false,
          .android = true, .showOfferWall = true},
         {share, follow, offerwall}},
        {{.clockSynced = true, .shareTimes = 0, .followUsCount = 0, .followLink = true, .videoAvailable = true,
          .android = true, .showOfferWall = true},
         {share, follow, video}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 1, .followLink = true, .videoAvailable = false},
         {follow}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 2, .followLink = true, .videoAvailable = true},
         {video}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = true, .videoAvailable = true}, {video}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 0, .followLink = false, .videoAvailable = false},
         {nothing}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = false, .videoAvailable = false}, {nothing}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 0, .followLink = true, .videoAvailable = true,
          .android = true, .showOfferWall = true},
         {follow, video, offerwall}},
        {{.clockSynced = false, .followUsCount = 0, .followLink = false, .videoAvailable = false, .android = true,
          .showOfferWall = true},
         {offerwall}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 0, .followLink = true, .videoAvailable = true,
          .android = true, .showOfferWall = false},
         {follow, video}},
        {{.clockSynced = true, .shareTimes = 2, .followUsCount = 0, .followLink = true, .videoAvailable = true,
          .android = false, .showOfferWall = true},
         {follow, video}},
    };
    for (const Case& c : cases) {
        const GetHintsConditions& k = c.conditions;
        // The conditions are streamed so that a failing case can be found in the table: flags
        // print as true or false and counts as digits, run together in the order of the fields.
        EXPECT_EQ(getHintsRows(k), c.rows) << k.clockSynced << k.shareTimes << k.followUsCount << k.followLink << k.videoAvailable
                                           << k.android << k.showOfferWall;
    }
}

// A game world with a scripted ad SDK, where a video loads, shows and pays when the test says so.
// The base class needs finished options, so a lambda called on the spot in the initialiser list
// fills them before GameWorld's constructor runs.
struct GetHintsWorld : GameWorld {
    GetHintsWorld() : GameWorld([] {
        auto options = game_testing::playOptions();
        options.scriptedAdSdk = true;
        return options;
    }()) {}
    // For a test that brings its own options, such as a device and offerwalls. The ad SDK is then
    // scripted only if the caller asked for it.
    explicit GetHintsWorld(game_testing::WorldOptions options) : GameWorld(std::move(options)) {}
    std::string unit() const { return app->networksIds.admobVideo_unitId; }
    // Plays the SDK's side up to a loaded video: init first, then loaded, both for the app's own
    // video unit. Call it before the dialog opens if the video row is to be listed.
    void videoReady() {
        fakes.sdkSend("init", unit());
        fakes.sdkSend("loaded", unit());
    }
    // Reaches the dialog as a player would: a clue on level 3's board, the coin area of its puzzle
    // screen, then 700 ms for the opening. It begins with openLevel, so a test can call it again
    // from the main menu. A failed ASSERT leaves just this helper, and the calling test runs on.
    void openFromCoinCounter() {
        openLevel(3);
        tapCell(1, 5);
        ASSERT_EQ(openedClue(), "ام علي");
        tap(*find("puzzle_coins_area"));
        settle(700);
    }
    std::string counter() { return get<engine::Text>("puzzle_coins").text(); }
};

// syncClock is not called, which rules out share and follow and leaves the video as the row to
// list.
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
    // The SDK's events in their order: shown, rewarded, closed. Coins, counter and dialog are
    // checked 500 ms after the last of them, so the test leaves open which event changes what.
    world.fakes.sdkSend("displayed", world.unit());
    world.fakes.sdkSend("reward", world.unit());
    world.fakes.sdkSend("closed", world.unit());
    world.settle(500);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 1);
    // Read from the puzzle's own text, so it also shows that the screen followed the manager: with
    // 10 coins before, both must now say 11.
    EXPECT_EQ(world.counter(), std::to_string(before + 1));
    EXPECT_EQ(world.find("gethints_panel"), nullptr) << "no further video was ready";
}

// Neither syncClock nor videoReady is called, so share, follow and video fail their conditions and
// the fallback row takes their place.
TEST(GetHintsDialogTest, WithNothingOpenOnlyTheNotAvailableRowShowsAndItCloses) {
    GetHintsWorld world;
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_nothing"), nullptr);
    EXPECT_EQ(world.find("gethints_video"), nullptr);
    world.tap(*world.find("gethints_nothing"));
    world.settle(400);
    EXPECT_EQ(world.find("gethints_panel"), nullptr);
}

// followUsCount goes from 0 to 2 here: the first follow pays 3 coins, the second is counted
// without pay, and at 2 the row is gone.
TEST(GetHintsDialogTest, TheFirstFollowPaysThreeCoinsTenSecondsLaterEvenAfterTheScreenWentAndTheSecondNothing) {
    GetHintsWorld world;
    world.fakes.installed.insert("instagram");
    // Needed before the dialog opens, since the follow row is not listed on an unsynced clock.
    world.syncClock();
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_follow"), nullptr);
    const int before = world.app->coinsManager.coins();
    world.tap(*world.find("gethints_follow"));
    EXPECT_EQ(world.urls->opened.size(), 1u);
    world.settle(400);
    EXPECT_EQ(world.find("gethints_panel"), nullptr) << "the follow row closes the dialog";
    world.go("scene_main_menu");
    // The delay runs on through the scene change. The settles since the tap add up to 9400 ms
    // here, short of 10 s, and to 10400 ms after the next one.
    world.settle(9000);
    EXPECT_EQ(world.app->coinsManager.coins(), before);
    world.settle(1000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3);
    // Twice the delay once more, to catch a reward that repeats.
    world.settle(20000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3) << "paid once";
    EXPECT_EQ(world.app->settings.getInt(AppSettings::followUsCount), 1);

    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_follow"), nullptr) << "listed while followed fewer than twice";
    world.tap(*world.find("gethints_follow"));
    // 15 s is past the 10 s delay, so unchanged coins mean that the second follow is unpaid and
    // not merely late.
    world.settle(15000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3);
    EXPECT_EQ(world.app->settings.getInt(AppSettings::followUsCount), 2);
    world.go("scene_main_menu");
    world.openFromCoinCounter();
    EXPECT_EQ(world.find("gethints_follow"), nullptr);
}

// A new world is made for each device profile, and SCOPED_TRACE names the profile in a failure. A
// failed ASSERT ends the whole test, so the profiles after it are then not run.
TEST(GetHintsDialogTest, OnEveryAndroidProfileTheOfferwallRowOpensTheOfferwallAndOnNoOtherProfileIsItListed) {
    for (const comm::DeviceProfile& profile : comm::deviceProfiles()) {
        SCOPED_TRACE(profile.name);
        GetHintsWorld world([&] {
            auto options = game_testing::playOptions();
            // The pointer is borrowed from the profile, a reference into the list that the loop
            // keeps alive for its whole body.
            options.device = profile.name.c_str();
            options.gameOfferwalls = true;
            // Remote values come as text: the list is a JSON array inside a string and the flag is
            // the word true. They are the same on each profile, so the device alone decides the
            // outcome.
            options.remote = {{"offerwalls2", R"(["fyber"])"}, {"showOfferWall2", "true"}};
            return options;
        }());
        world.engine().launch();
        const bool android = world.app->device.isAndroid;
        // The expected value is android itself, so on the other profiles this line demands that no
        // such call was made. The two row checks below work the same way: either the offerwall row
        // is found or the nothing row, not both.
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

// After a tap on a network the report and the count come at once, the share at 500 ms and the
// coins at 6 s.
TEST(GetHintsDialogTest, TheShareRowOpensThePanelWhereOnlyInstalledNetworksShareAndTheFirstSharePaysSixSecondsLater) {
    GetHintsWorld world;
    world.fakes.installed = {"twitter"};
    // The temporary stream closes at the end of this statement, so the old bytes are on disk
    // before the share puts its own picture there.
    std::ofstream(world.headless.documents / "share_icon.png") << "an older picture";
    world.syncClock();
    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_share"), nullptr);
    world.tap(*world.find("gethints_share"));
    world.settle(100);
    ASSERT_NE(world.find("gethints_share_panel"), nullptr);
    EXPECT_EQ(world.find("gethints_panel")->alpha, 0) << "the rows stay, out of sight";
    EXPECT_TRUE(world.showsText("انشر واحصل على مساعدات"));
    // Facebook always counts as installed; the two others here are not.
    for (const char* greyed : {"gethints_share_instagram", "gethints_share_whatsapp"}) {
        // Greyed means a half-grey tint and no reaction: after both taps there is no report and
        // shareTimes is still 0.
        auto& icon = world.get<engine::Image>(greyed);
        EXPECT_EQ(icon.tint, engine::Color::grey(0.5f)) << greyed;
        world.tap(icon);
    }
    EXPECT_EQ(world.fakes.starting("report Share").size(), 0u) << "a greyed icon takes no touch";
    EXPECT_EQ(world.app->settings.getInt(AppSettings::shareTimes), 0);

    const int before = world.app->coinsManager.coins();
    world.tap(*world.find("gethints_share_facebook"));
    // starting gives back what follows the prefix, so the full call was "report Share/for
    // hints/facebook". Report and count belong to the tap and do not wait for the share to go out.
    EXPECT_EQ(world.fakes.starting("report Share/"), Calls{"for hints/facebook"});
    EXPECT_EQ(world.app->settings.getInt(AppSettings::shareTimes), 1);
    std::ifstream shipped(std::string(TILWAN_SOURCE_DIR) + "/share_icon.png.txt", std::ios::binary);
    std::ifstream copied(world.headless.documents / "share_icon.png", std::ios::binary);
    // The form of std::equal with four iterators compares the lengths too, so a cut or overlong
    // copy fails.
    EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(shipped), {}, std::istreambuf_iterator<char>(copied), {}))
        << "the shipped picture replaced the older copy";
    // Holds the 500 ms wait from both sides: no share at 490, one at 500.
    world.settle(490);
    EXPECT_TRUE(world.fakes.starting("shareTo ").empty());
    world.settle(10);
    const Calls shares = world.fakes.starting("shareTo facebook ");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0], shareTexts::invitation(world.app->configuration));
    EXPECT_NE(world.find("gethints_share_panel"), nullptr) << "the dialog stays open after a share";

    world.tap(*world.find("gethints_share_close"));
    world.settle(400);
    EXPECT_EQ(world.find("gethints_panel"), nullptr);
    world.go("scene_main_menu");
    world.settle(4990);  // 10 ms short of 6 s since the tap: the share's 500, the closing's 450, 50 here
    EXPECT_EQ(world.app->coinsManager.coins(), before);
    world.settle(10);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3) << "paid though the dialog and the puzzle are gone";

    world.openFromCoinCounter();
    ASSERT_NE(world.find("gethints_share"), nullptr) << "listed while shared fewer than twice";
    world.tap(*world.find("gethints_share"));
    world.settle(100);
    world.tap(*world.find("gethints_share_twitter"));
    // 10 s is past the 6 s delay, so a second payment would show by now. This share takes
    // shareTimes to 2, which keeps the row off the list when the dialog is next opened.
    world.settle(10000);
    EXPECT_EQ(world.app->coinsManager.coins(), before + 3) << "only the first share pays";
    EXPECT_EQ(world.app->settings.getInt(AppSettings::shareTimes), 2);
    EXPECT_EQ(world.fakes.starting("shareTo twitter ").size(), 1u);
    world.go("scene_main_menu");
    world.openFromCoinCounter();
    EXPECT_EQ(world.find("gethints_share"), nullptr);
}

// Each press of the hint button with no coins asks the next question. Share and follow are used up
// by being offered, so closing the share panel without sharing still moves on to follow. The video
// offer comes back once another video is ready.
TEST(GetHintsDialogTest, WithoutCoinsTheHintPressesOfferShareThenFollowThenVideoAndTheShareOpensOnThePanel) {
    GetHintsWorld world;
    world.fakes.installed = {"instagram"};
    world.app->settings.set(AppSettings::coinsKey, 0);
    world.syncClock();
    world.videoReady();
    world.openLevel(3);
    world.tapCell(1, 5);
    ASSERT_EQ(world.openedClue(), "ام علي");
    // A short tap on the hint button, then 400 ms for the popup to come up. The popup is left open
    // for the caller to read and answer.
    auto press = [&] {
        world.tap(world.puzzle().hintBar()->rightButton(), 10);
        world.settle(400);
    };
    auto answerYes = [&] {
        world.tap(*world.find("popup_positive"));
        world.settle(600);
    };
    press();
    ASSERT_TRUE(world.showsText(uiTexts::shareOffer));
    answerYes();
    // The dialog lies over the puzzle as an overlay, so the hint button is there to press again
    // once the panel is closed.
    EXPECT_EQ(world.scenes().overlayName(), getHintsSceneName);
    ASSERT_NE(world.find("gethints_share_panel"), nullptr) << "the dialog opens on its share panel";
    EXPECT_EQ(world.find("gethints_panel")->alpha, 0);
    EXPECT_NE(world.find("gethints_share"), nullptr) << "its rows are built all the same";
    world.tap(*world.find("gethints_share_close"));
    world.settle(400);

    press();
    ASSERT_TRUE(world.showsText(uiTexts::followOffer(*world.app->follow.getMyNetworkName())));
    answerYes();
    EXPECT_EQ(world.urls->opened.size(), 1u);
    world.settle(500);

    press();
    ASSERT_TRUE(world.showsText("مقابل مشاهدة فيديو قصير"));
    answerYes();
    EXPECT_EQ(world.fakes.count("sdk.show rewardedVideo " + world.unit()), 1);
    // No reward event is sent: the video ends unpaid and the player still has no coins, so the
    // next press has to ask again.
    world.fakes.sdkSend("displayed", world.unit());
    world.fakes.sdkSend("closed", world.unit());
    world.settle(400);

    // Another video is loaded first, so that the fourth press has one to offer.
    world.videoReady();
    press();
    EXPECT_TRUE(world.showsText("مقابل مشاهدة فيديو قصير")) << "share and follow are offered once each";
    EXPECT_FALSE(world.showsText(uiTexts::shareOffer));
}

}  // namespace
}  // namespace nav
