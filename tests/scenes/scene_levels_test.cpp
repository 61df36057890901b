/*
 * Opens the level-choosing screen of a simulated game and checks its tiles, stars, one-time
 * messages and ways out. Tests that need certain progress write it to the app's settings and then
 * call open, since the screen acts on it when shown. The rating moment and the sign-in invitation
 * leave a mark in those settings, so repeated opens prove that they are not repeated. Calls to
 * outside services are recorded by the world's fakes and counted.
 */
#include "scenes/scene_levels.h"

#include <gtest/gtest.h>

#include "dialogs/image_button.h"
#include "dialogs/popup.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// The world sits behind a pointer so that a test can replace it with one built from other options.
// References taken from the old world die with it.
class LevelsTest : public ::testing::Test {
protected:
    LevelsTest() : world(std::make_unique<GameWorld>()) {}
    // An empty argument leaves its parameter out altogether. Without packIndex the screen uses the
    // stored pack; level names the level just left, whose new stars are to be shown.
    void open(std::optional<int> pack = 1, std::optional<int> level = std::nullopt) {
        engine::SceneParams params;
        if (pack) params.set("packIndex", *pack);
        if (level) params.set("level", *level);
        world->go(levelsSceneName, std::move(params));
    }
    dialogs::ImageButton& tile(int level) {
        return world->get<dialogs::ImageButton>("level_" + std::to_string(level));
    }
    // Dereferences the lookup, so the star must exist. newStar returns a pointer instead, because
    // a missing image is one of the results tested.
    engine::Image& star(int level, int i) {
        return *dynamic_cast<engine::Image*>(tile(level).findByName("level_star_" + std::to_string(i)));
    }
    engine::Image* newStar(int level, int i) {
        return dynamic_cast<engine::Image*>(tile(level).findByName("level_new_star_" + std::to_string(i)));
    }

    std::unique_ptr<GameWorld> world;
};

// A fresh install already has 100 as its highest solved level, so none of these nine tiles is
// locked, though their stars are empty.
TEST_F(LevelsTest, AFreshInstallShowsPackOneOpenWithoutStars) {
    open();
    EXPECT_EQ(world->get<engine::Text>("header_title").text(), "المجموعة الأولى");
    for (int level = 1; level <= 9; ++level) {
        auto* number = dynamic_cast<engine::Text*>(tile(level).findByName("level_number"));
        ASSERT_NE(number, nullptr) << level;
        EXPECT_EQ(number->text(), std::to_string(level));
        EXPECT_EQ(number->style().font, "Colaborate-Medium");
        EXPECT_EQ(tile(level).findByName("level_lock"), nullptr);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(star(level, i).path(), "res/ui/starEmpty.png") << level << "/" << i;
        EXPECT_EQ(newStar(level, 1), nullptr);
    }
    EXPECT_EQ(world->scenes().nav.returnTo, "scene_packs");
    // starting returns the matching calls without their prefix; exactly one such line is expected.
    EXPECT_EQ(world->fakes.starting("crashLog: "), std::vector<std::string>{"scene_levels did show"});
    EXPECT_EQ(world->fakes.count("banners.load"), 1);
    EXPECT_EQ(world->fakes.count("banners.show"), 1);
}

TEST_F(LevelsTest, TilesFillTheAreaThreeToARow) {
    open();  // 800 × 1422: the width decides, (765 − 70) / 3
    // Margins of 17.5 leave 765 of the width, and two gaps of 35 leave 695 for three tiles, about
    // 231.7 each. Positions are centres, so tile 1 lies at 17.5 + 115.8 = 133.3.
    const float side = 695.0f / 3, top = 92 + 100;
    EXPECT_NEAR(tile(1).width(), side, 1e-3);
    EXPECT_NEAR(tile(1).x, 17.5f + side / 2, 1e-3);
    EXPECT_NEAR(tile(3).x, 17.5f + 2 * (side + 35) + side / 2, 1e-3);
    // The second row's centre is one and a half cell heights and one gap below the top: 192 +
    // 352.3 + 35 = 579.3.
    EXPECT_NEAR(tile(4).y, top + 1.5f * side * 1.0138888888888888f + 35, 1e-2);
    // A stack of rows taller than the area lets the height decide.
    const LevelGrid tall(30, 800, 1422, 92);
    // Thirty levels make ten rows with nine gaps: (1222 − 315) / 10 = 90.7 high, and so about 89.5
    // wide.
    EXPECT_NEAR(tall.cellHeight, (1222 - 9 * 35) / 10.0f, 1e-3);
    EXPECT_NEAR(tall.side(), tall.cellHeight / 1.0138888888888888f, 1e-3);
    // Columns count from 0, so 1 is the middle one.
    EXPECT_NEAR(tall.centreX(1), 400, 1e-3);
}

TEST_F(LevelsTest, TheLastPackOfAShortDatabaseHasFewerTiles) {
    world = std::make_unique<GameWorld>(WorldOptions{.boards = 250, .remote = {{"allOpen", "true"}}});
    // With nine levels to a pack, pack 28 starts at 27 × 9 + 1 = 244 and would end at 252, but 250
    // boards leave it seven tiles. allOpen lets level 250 show its number although it lies far
    // past the highest solved level.
    open(28);
    EXPECT_NE(world->find("level_250"), nullptr);
    EXPECT_EQ(world->find("level_251"), nullptr);
    EXPECT_NEAR(tile(250).x, tile(247).x, 1e-3);  // the seventh starts the third row
    EXPECT_GT(tile(250).y, tile(247).y);
    EXPECT_NE(tile(250).findByName("level_number"), nullptr);
}

// Level 101 is the next unsolved one and stays open; 102 is locked. The lock replaces the number,
// and a tap on it brings a popup instead of the board.
TEST_F(LevelsTest, LevelsPastTheNextUnsolvedOneAreLocked) {
    open(12);  // levels 100 to 108; the highest solved level is 100
    EXPECT_NE(tile(101).findByName("level_number"), nullptr);
    ASSERT_NE(tile(102).findByName("level_lock"), nullptr);
    EXPECT_EQ(tile(102).findByName("level_number"), nullptr);
    world->settle(300);
    world->tap(tile(102));
    world->settle(300);
    EXPECT_EQ(world->get<engine::Text>("popup_title").text(), "المرحلة مغلقة");
    EXPECT_EQ(world->get<engine::Text>("popup_text").text(), "عليك حل المراحل السابقة!");
    EXPECT_EQ(world->scenes().currentSceneName(), levelsSceneName);
}

TEST_F(LevelsTest, AnOpenLevelOpensTheBoard) {
    open();
    world->settle(300);
    world->tap(tile(5));
    world->settle(400);
    EXPECT_EQ(world->fakes.count("fullScreen enterance 120"), 1);
    EXPECT_EQ(world->played().back(), "res/sounds/tap1.mp3");
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_board");
    EXPECT_EQ(world->scenes().currentScene()->params().getInt("levelNum"), 5);
}

TEST_F(LevelsTest, StarsJustEarnedGrowInOneAfterAnother) {
    world->setStars(7, 3);
    // Three stars less two new ones leave one drawn filled. Places 2 and 3 keep their empty image,
    // and separate new-star images grow in.
    world->app->settings.set(AppSettings::newGratedStars, 2);  // 1 → 3 in two gains
    open(1, 7);
    EXPECT_EQ(star(7, 1).path(), "res/ui/starFilled.png");
    EXPECT_EQ(star(7, 2).path(), "res/ui/starEmpty.png");
    EXPECT_EQ(star(7, 3).path(), "res/ui/starEmpty.png");
    EXPECT_EQ(newStar(7, 1), nullptr);
    ASSERT_NE(newStar(7, 2), nullptr);
    ASSERT_NE(newStar(7, 3), nullptr);
    // 50 ms in: star 2 (from 300 ms) and star 3 (from 600 ms) have not started.
    EXPECT_FLOAT_EQ(newStar(7, 3)->alpha, 0);
    // At 550 ms star 2 has been growing since 300, while star 3 still waits for 600.
    world->settle(500);
    EXPECT_GT(newStar(7, 2)->alpha, 0);
    EXPECT_FLOAT_EQ(newStar(7, 3)->alpha, 0);
    world->settle(1100);
    EXPECT_FLOAT_EQ(newStar(7, 2)->alpha, 1);
    EXPECT_FLOAT_EQ(newStar(7, 3)->alpha, 1);
    EXPECT_FLOAT_EQ(newStar(7, 3)->xScale, 1);
    EXPECT_EQ(world->app->settings.getInt(AppSettings::newGratedStars), 0);

    // The next visit has nothing new to show.
    open(1, 7);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(star(7, i).path(), "res/ui/starFilled.png");
    EXPECT_EQ(newStar(7, 2), nullptr);

    // filled is stars less gains and firstNew the place after it: 3 and 2 give 1 and 2. If the
    // level was not just left, gains are ignored, so 3 and 5 give 3 and 4 rather than a negative
    // count.
    const struct {
        int stars, gains;
        bool justLeft;
        int filled, firstNew;
    } cases[] = {{3, 2, true, 1, 2}, {2, 0, true, 2, 3}, {1, 1, true, 0, 1}, {3, 5, false, 3, 4}};
    for (const auto& c : cases) {
        const StarsShown shown = starsShown(c.stars, c.justLeft, c.gains);
        EXPECT_EQ(shown.filled, c.filled) << c.stars << "/" << c.gains;
        EXPECT_EQ(shown.firstNew, c.firstNew) << c.stars << "/" << c.gains;
    }
}

// The highest solved level must be a multiple of five that has not been asked on yet: 100 asks
// once, 103 does not, and 105 asks again.
TEST_F(LevelsTest, TheRatingMomentComesAtEveryFifthLevelOnce) {
    open();
    EXPECT_EQ(world->fakes.count("rating moment"), 1);  // 100 on a fresh install
    EXPECT_EQ(world->app->settings.getInt(AppSettings::appRatingAskedOn), 100);
    open();
    world->app->settings.set(AppSettings::maxSolvedLevelKey, 103);
    open();
    EXPECT_EQ(world->fakes.count("rating moment"), 1);
    world->app->settings.set(AppSettings::maxSolvedLevelKey, 105);
    open();
    EXPECT_EQ(world->fakes.count("rating moment"), 2);
    EXPECT_EQ(world->app->settings.getInt(AppSettings::appRatingAskedOn), 105);
}

TEST_F(LevelsTest, TheHintsMessageShowsOnceAfterAThreeStarLevel) {
    open();
    EXPECT_EQ(world->scenes().overlay(), nullptr);
    world->app->settings.set(AppSettings::Ach_3Stars, 1);
    open();
    world->settle(300);
    EXPECT_EQ(world->get<engine::Text>("popup_title").text(), "مبروك!");
    EXPECT_NE(world->get<engine::Text>("popup_text").text().find("حصلت على مساعدات!\nفي كل مرة"),
              std::string::npos);
    EXPECT_TRUE(world->showsText("رائع!"));
    // Ach_3Stars is not touched again by the test, yet this visit shows no popup.
    open();
    world->settle(300);
    EXPECT_EQ(world->scenes().overlay(), nullptr);
}

TEST_F(LevelsTest, TheSignInInvitationComesOnceWhileSignedOut) {
    open();  // the simulator counts as Android
    EXPECT_TRUE(world->showsText(uiTexts::signInToast));
    EXPECT_TRUE(world->app->settings.getBool(AppSettings::popedShouldLogin));
    // The toast and the stored mark come at once; the login follows within the next 500 ms.
    EXPECT_EQ(world->fakes.count("login user"), 0);
    world->settle(500);
    EXPECT_EQ(world->fakes.count("login user"), 1);
    open();
    world->settle(600);
    EXPECT_EQ(world->fakes.count("login user"), 1);
}

// A recorded refusal and an existing connection each hold the invitation back. popedShouldLogin
// stays false in both cases, so the one invitation is not used up.
TEST_F(LevelsTest, NoSignInInvitationAfterARefusalOrWhileSignedIn) {
    world->app->eventRecorder.record("gcWasRefused");
    open();
    world->settle(600);
    EXPECT_FALSE(world->app->settings.getBool(AppSettings::popedShouldLogin));

    world = std::make_unique<GameWorld>(WorldOptions{.device = "iphone-x"});
    world->fakes.connected = true;
    open();
    world->settle(600);
    EXPECT_EQ(world->fakes.count("refreshOnResume on"), 1);
    EXPECT_FALSE(world->app->settings.getBool(AppSettings::popedShouldLogin));  // asked again next time
    EXPECT_EQ(world->fakes.count("login user"), 0);
}

TEST_F(LevelsTest, WithoutAPackTheLastOneShownIsShownAgain) {
    world->app->settings.set(AppSettings::sceneCurrentPackKey, 3);
    open(std::nullopt);
    EXPECT_EQ(world->get<engine::Text>("header_title").text(), "المجموعة الثالثة");
    // A stored number with no pack behind it falls back to pack 1 and logs a line.
    world->app->settings.set(AppSettings::sceneCurrentPackKey, 99);
    open(std::nullopt);
    EXPECT_EQ(world->get<engine::Text>("header_title").text(), "المجموعة الأولى");
    EXPECT_TRUE(world->console.contains("no pack 99"));
}

TEST_F(LevelsTest, BackAndTheHeadersBackControlLeadToThePacks) {
    open();
    world->back();
    world->settle(300);
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_packs");
    world->tap(world->get<engine::DisplayObject>("pack_1"), 50);
    world->settle(400);
    // Stops the test if the pack did not open, since the header_back tapped next has to be this
    // screen's own.
    ASSERT_EQ(world->scenes().currentSceneName(), levelsSceneName);
    world->tap(world->get<engine::DisplayObject>("header_back"));
    world->settle(400);
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_packs");
}

}  // namespace
}  // namespace nav
