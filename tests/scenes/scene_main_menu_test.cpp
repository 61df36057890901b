/*
 * Checks the main menu inside a simulated game: where its buttons and tiles stand, what showing
 * and hiding it tells the services, and where its buttons and the Back key lead. A test calls
 * open(), which builds a fresh GameWorld, goes to the menu and waits out its entrances. Taps and
 * timed waits then move that world on, and results are read from the display objects and from the
 * recorded service calls. That record grows through a test, so a later count includes earlier
 * calls unless the test clears it.
 */
#include "scenes/scene_main_menu.h"

#include <gtest/gtest.h>

#include "dialogs/image_button.h"
#include "dialogs/popup.h"
#include "scenes/game_world.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Holds the one world a test works in. world is null until open() has run, so item() and press()
// must come after it.
class MainMenuTest : public ::testing::Test {
protected:
    void open(WorldOptions options = {}) {
        world = std::make_unique<GameWorld>(options);
        // The hook belongs to this world's scenes, so a new world needs it set again. It turns
        // ending the app into a flag that a test can read.
        world->scenes().backHooks.endApp = [this] { ended = true; };
        world->go(mainMenuSceneName);  // over the one start-up opened, which goes as any scene does
        world->settle(3000);           // every entrance has ended
    }
    engine::DisplayObject& item(const char* name) { return world->get<engine::DisplayObject>(name); }
    void press(const char* name) { world->tap(item(name)); }

    std::unique_ptr<GameWorld> world;
    bool ended = false;
};

TEST_F(MainMenuTest, TheMosaicOfATallScreen) {
    open();  // 800 × 1422: margin 34, gap 12, tile 112
    // Places are centres. One step is a tile plus a gap, 124, so column 2 lies at 34 + 56 + 124 =
    // 214 and column 6 at 710. Bottom row 3 lies at 1422 − 34 − 56 − 2 × 124 = 1084 and row 2 at
    // 1208; play, at 1146, is midway between them.
    struct Place {
        const char* name;
        float x, y;
    } places[] = {
        {"button_settings", 90, 90},        {"button_share", 710, 90},  {"button_leaderboards", 214, 1084},
        {"button_achievements", 586, 1208}, {"button_play", 400, 1146},
    };
    for (const Place& place : places) {
        EXPECT_NEAR(item(place.name).x, place.x, 1e-3) << place.name;
        EXPECT_NEAR(item(place.name).y, place.y, 1e-3) << place.name;
    }
    EXPECT_NEAR(item("button_settings").width(), 112 * 142 / 120.0, 1e-3);
    // Play covers two tiles and the gap between them, 2 × 112 + 12 = 236, and its picture is
    // larger than that by 262/242, about 255.5 in all.
    EXPECT_NEAR(item("button_play").width(), 236 * 262 / 242.0, 1e-3);
    EXPECT_EQ(world->all("mosaic_tile").size(), 16u);
    EXPECT_EQ(world->find("button_promotion"), nullptr);
}

TEST_F(MainMenuTest, OnAShortScreenTheBottomHalfSitsOneRowLower) {
    open({.device = "ipad"});  // 1067 × 1422, four by three
    const MosaicGrid grid(world->width(), world->height(), 0, 0);
    ASSERT_TRUE(grid.isShort);
    const float m = 0.0425f * world->width(), g = 0.015f * world->width();
    // Six tiles and five gaps fill the width between the margins, which makes a tile about 149
    // wide here.
    const float t = (world->width() - 2 * m - 5 * g) / 6, h = world->height();
    EXPECT_NEAR(item("button_settings").y, m + t / 2, 1e-2);
    // Bottom row 3 drawn where row 2 would be: H − m − 1.5 t − g.
    EXPECT_NEAR(item("button_leaderboards").y, h - m - 1.5f * t - g, 1e-2);
    EXPECT_NEAR(item("button_achievements").y, h - m - 0.5f * t, 1e-2);
    EXPECT_NEAR(item("button_play").y, h - m - 1.0f * t - 0.5f * g, 1e-2);
    // The last bottom row would fall half off the screen: its four tiles are left out, none is cut.
    EXPECT_EQ(world->all("mosaic_tile").size(), 12u);
    for (const auto* tile : world->all("mosaic_tile")) EXPECT_LE(tile->contentBounds().yMax, h + 1e-2f);
}

TEST_F(MainMenuTest, TheSafeAreaPushesTopItemsDownAndBottomItemsUp) {
    open({.device = "iphone-x"});
    const float top = world->app->device.safeAreaTop, bottom = world->app->device.safeAreaBottom;
    ASSERT_GT(top, 0);
    ASSERT_GT(bottom, 0);
    // With both insets zero this grid gives the rows as they would stand without a safe area, so
    // each inset shows up as a plain offset from it.
    const MosaicGrid plain(world->width(), world->height(), 0, 0);
    EXPECT_NEAR(item("button_share").y, plain.topRowY(1) + top, 1e-3);
    EXPECT_NEAR(item("button_leaderboards").y, plain.bottomRowY(3) - bottom, 1e-3);
    EXPECT_TRUE(
        world->fakes.count("newsLogo show " + std::to_string(static_cast<int>(100 + bottom)) + " 500") == 1);
}

TEST_F(MainMenuTest, ShowingAndHidingTellTheServicesAndTheNavigation) {
    open();
    auto& calls = world->fakes.calls;
    // std::find stops at the first match, so the first hide is compared with the first load.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "banners.hide"),
              std::find(calls.begin(), calls.end(), "banners.load"));
    // starting() hands back the matching calls with the prefix cut off. Comparing the whole list
    // also rules out a second log line.
    EXPECT_EQ(world->fakes.starting("crashLog: "), std::vector<std::string>{"scene_main_menu did show"});
    EXPECT_EQ(world->fakes.count("showScene scene_main"), 1);
    EXPECT_EQ(world->played().back(), "res/sounds/intro.mp3");
    EXPECT_FALSE(world->scenes().nav.returnTo);

    // Drops the calls made on the way in, so the counts below cover only what leaving the menu
    // causes.
    world->fakes.calls.clear();
    press("button_play");
    world->settle(300);
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_packs");
    EXPECT_EQ(world->fakes.count("fullScreen enterance 120"), 1);
    EXPECT_EQ(world->fakes.count("newsLogo hideIfNoPromo"), 1);
    EXPECT_EQ(world->fakes.count("hideScene scene_main"), 1);
}

TEST_F(MainMenuTest, BackOnTheMainMenuEndsTheAppAtTheFirstPress) {
    open();
    EXPECT_TRUE(world->back());
    EXPECT_TRUE(ended);
}

TEST_F(MainMenuTest, WithoutAConnectionTheGameNetworkButtonsOnlyShowTheConnectionDialog) {
    open();
    for (const char* button : {"button_leaderboards", "button_achievements"}) {
        press(button);
        world->settle(300);
        EXPECT_EQ(world->scenes().overlayName(), dialogs::popupSceneName) << button;
        EXPECT_EQ(world->get<engine::Text>("popup_title").text(), "تعذّر الاتصال");
        EXPECT_TRUE(world->showsText("حسنًا"));
        // Closes the dialog, so the second button is pressed on the bare menu.
        world->back();
        world->settle(300);
    }
    EXPECT_EQ(world->fakes.count("login user"), 0);
    // The click is reported even though the connection dialog stops it before any login.
    EXPECT_EQ(world->fakes.count("report features/gameNetwork/leader-clicked"), 1);
    EXPECT_EQ(world->fakes.count("report features/gameNetwork/ach-clicked"), 1);
}

TEST_F(MainMenuTest, TwoLeaderboardTapsWhileSignedOutAskForOneLogin) {
    open();
    world->syncClock();
    const std::string board =
        "leaderboards " + world->app->configuration.getText(AppConfiguration::leaderBoardId);
    press("button_leaderboards");
    world->settle(500);
    press("button_leaderboards");
    EXPECT_EQ(world->fakes.count("login user"), 1);
    world->settle(1400);  // 1950 ms after the first tap
    EXPECT_EQ(world->fakes.count(board), 0);
    world->settle(100);
    // The second tap neither restarts the wait nor adds a second opening: counted from that tap,
    // the board would be due about 500 ms later.
    EXPECT_EQ(world->fakes.count(board), 1);
    // The achievements button keeps its own mark.
    press("button_achievements");
    // The count runs over the whole test: one login for the leaderboards and one for the
    // achievements.
    EXPECT_EQ(world->fakes.count("login user"), 2);
    // Once signed in, the view shows at once.
    world->fakes.connected = true;
    press("button_leaderboards");
    EXPECT_EQ(world->fakes.count(board), 2);
    EXPECT_EQ(world->fakes.count("login user"), 2);
}

TEST_F(MainMenuTest, TheSignInOptionalDialogFollowsTheFirstRefusalOnly) {
    open();
    ASSERT_TRUE(world->fakes.refuseListener);
    world->fakes.refuseListener(1);
    world->settle(300);
    EXPECT_EQ(world->get<engine::Text>("popup_title").text(), "تسجيل الدخول غير إلزامي!");
    world->tap(world->get<dialogs::ImageButton>("popup_positive"));
    world->settle(500);
    // The first dialog has to be gone, or the check after the second refusal would find the old
    // one.
    ASSERT_EQ(world->scenes().overlay(), nullptr);
    world->fakes.refuseListener(2);
    world->settle(300);
    EXPECT_EQ(world->scenes().overlay(), nullptr);
}

TEST_F(MainMenuTest, ShareOpensTheShareSheetAndUnlocksItsAchievementLater) {
    open({.remote = {{"promoteIslamic", "true"}}});
    press("button_share");
    // rfind from position 0 can match only at the start, so this asks whether the latest call
    // begins with the invitation.
    ASSERT_EQ(world->fakes.calls.back().rfind("share انضم إلى #لعبة", 0), 0u);
    world->settle(4900);
    EXPECT_EQ(world->fakes.count("unlock share"), 0);
    world->settle(200);
    // The two waits bracket the delay: still locked after 4900 ms, unlocked after 5100 ms.
    EXPECT_EQ(world->fakes.count("unlock share"), 1);

    // Configured on: the promotion sits in bottom row 4, column 6.
    auto& promotion = item("button_promotion");
    const MosaicGrid grid(world->width(), world->height(), 0, 0);
    // On the default 800 × 1422 screen that is x 710 and y 1422 − 34 − 56 − 3 × 124 = 960.
    EXPECT_NEAR(promotion.x, grid.columnX(6), 1e-3);
    EXPECT_NEAR(promotion.y, grid.bottomRowY(4), 1e-3);
    press("button_promotion");
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://store.test/edition"});
}

}  // namespace
}  // namespace nav
