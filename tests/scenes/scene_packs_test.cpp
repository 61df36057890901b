/*
 * Checks the list of packs in a simulated game: what a row shows for the player's stars, where
 * house ads are placed, how the list scrolls, and where a tap or the Back key leads. Tests that
 * need stars, games or settings build the world themselves and prepare it before going to the
 * scene; the others use open(). Rows are found by name, and a row's contents exist only after it
 * has come into view, so the lower ones must be scrolled to before they are read.
 */
#include "scenes/scene_packs.h"

#include <gtest/gtest.h>

#include "dialogs/popup.h"
#include "scenes/game_world.h"
#include "scenes/scroll_view.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

class PacksTest : public ::testing::Test {
protected:
    // May be called again within a test: the new world replaces the old one, and nothing set on
    // the old one carries over.
    void open(WorldOptions options = {}) {
        world = std::make_unique<GameWorld>(options);
        world->go(packsSceneName);
        world->settle(600);
    }
    // The cast to a reference throws std::bad_cast when another scene is current, so call this
    // only while the packs scene is open.
    ScenePacks& scene() { return dynamic_cast<ScenePacks&>(*world->scenes().currentScene()); }
    engine::Group& row(int pack) { return world->get<engine::Group>("pack_" + std::to_string(pack)); }
    // The row must already be built. For a row not yet scrolled into view findByName gives null,
    // which would be dereferenced here; the same goes for rowImage().
    std::string rowText(int pack, const char* name) {
        return dynamic_cast<engine::Text*>(row(pack).findByName(name))->text();
    }
    std::string rowImage(int pack, const char* name) {
        return dynamic_cast<engine::Image*>(row(pack).findByName(name))->path();
    }
    // The list's rows by name, top to bottom.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        auto& content = world->get<engine::Group>("scroll_content");
        for (const auto& child : content.children()) names.push_back(child->name);
        return names;
    }

    std::unique_ptr<GameWorld> world;
};

TEST_F(PacksTest, AFreshInstallShowsPackOneOpenAndTheOthersWithTheStarsTheyNeed) {
    open();
    EXPECT_EQ(world->get<engine::Text>("header_title").text(), "المجموعات");
    EXPECT_EQ(world->get<engine::Text>("header_stars").text(), "0");
    EXPECT_EQ(rowText(1, "pack_name"), "المجموعة الأولى");
    // A pack has nine levels of up to three stars each, hence 27.
    EXPECT_EQ(rowText(1, "pack_stars"), "0/27");
    EXPECT_EQ(rowImage(1, "pack_icon"), "res/ui/pack_play.png");
    EXPECT_EQ(rowImage(1, "pack_star"), "res/ui/pack_star.png");
    EXPECT_EQ(scene().lastOpenPack(), 1);
    // On the 800 wide screen this is 150 × 1.18 = 177.
    EXPECT_FLOAT_EQ(scene().rowHeight(), 0.1875f * 800 * 1.18f);
    auto& list = world->get<ScrollView>("scroll_view");
    EXPECT_FLOAT_EQ(list.scrollOffset(), 0);
    EXPECT_EQ(world->scenes().nav.returnTo, "scene_main_menu");
    // Rows below the screen are built only once they scroll into view.
    EXPECT_EQ(row(28).findByName("pack_stars"), nullptr);
    const std::pair<int, const char*> locked[] = {{2, "18"}, {3, "35"}, {4, "55"}, {28, "729"}};
    for (auto [pack, limit] : locked) {
        // Brings the row into view so that its contents are built; without this step rowText()
        // would have nothing to read.
        list.scrollTo(row(pack).y);
        EXPECT_EQ(rowText(pack, "pack_stars"), limit) << pack;
        EXPECT_EQ(rowImage(pack, "pack_icon"), "res/ui/pack_lock.png") << pack;
        EXPECT_EQ(rowImage(pack, "pack_star"), "res/ui/starEmpty.png") << pack;
    }
}

TEST_F(PacksTest, HouseAdRowsFollowTheConfiguredPacks) {
    struct Case {
        // a is the step between ad rows and b the pack the first one follows: 10 and 5 give 5, 15
        // and 25, since 35 is past the last pack, 28.
        const char* a;
        const char* b;
        std::vector<int> after;
    } cases[] = {
        {"10", "5", {5, 15, 25}},
        {"3", "1", {}},  // a period of 3 or less puts no row anywhere
        {"7", "7", {7, 14, 21, 28}},
    };
    for (const Case& c : cases) {
        open({.remote = {{"crossPackA", c.a}, {"crossPackB", c.b}}});
        std::vector<int> after;
        const auto names = rowNames();
        // Starts at 1 because it looks at the row above. substr(5) drops the "pack_" prefix, so an
        // ad below "pack_15" is noted as 15; stoi would throw if the row above were not a pack.
        for (std::size_t i = 1; i < names.size(); ++i)
            if (names[i] == "house_ad_row") after.push_back(std::stoi(names[i - 1].substr(5)));
        EXPECT_EQ(after, c.after) << c.a << "/" << c.b;
        EXPECT_EQ(names.back(), "house_ad_panel_row");
    }
    // The panel comes, and the news logo goes, once the list's end is in view.
    EXPECT_EQ(world->fakes.count("houseAdPanel"), 0);
    // Goes on with the world of the last case, whose list still stands at its top.
    auto& list = world->get<ScrollView>("scroll_view");
    list.scrollTo(list.maxOffset());
    world->settle(50);
    EXPECT_EQ(world->fakes.count("houseAdPanel"), 1);
    EXPECT_EQ(world->fakes.calls.back(), "newsLogo hide");
}

TEST_F(PacksTest, AHouseAdRowShowsTheGameAndOpensItsStore) {
    world = std::make_unique<GameWorld>();
    // The game has to be there before the scene opens, since the ad row is built from it.
    world->fakes.houseGames.push_back({"لعبة حروف", "", "huroof", "https://store.test/huroof"});
    world->go(packsSceneName);
    world->settle(600);
    auto& name = world->get<engine::Text>("house_game_name");
    EXPECT_EQ(name.text(), "لعبة حروف");
    EXPECT_TRUE(world->showsText("- إعلان -"));
    // Moves the list on by four rows, 4 × 177 = 708, so the ad row is in view for the tap.
    world->get<ScrollView>("scroll_view").scrollTo(4 * scene().rowHeight());
    world->tap(name);
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://store.test/huroof"});
}

TEST_F(PacksTest, ALockedPackExplainsTheStarsItNeeds) {
    world = std::make_unique<GameWorld>();
    world->app->levelStars.fillLevels(33);
    // Levels 1 to 11 hold 33 stars and level 12 adds one. The total of 34 is past pack 2's limit
    // of 18 and one short of pack 3's 35, the closest a locked pack can come.
    world->setStars(12, 1);  // 34 stars
    world->go(packsSceneName);
    world->settle(600);
    ASSERT_EQ(world->app->levelStars.total(), 34);
    EXPECT_EQ(rowImage(2, "pack_icon"), "res/ui/pack_play.png");  // 18 stars open pack 2
    world->tap(row(3));
    world->settle(300);
    EXPECT_EQ(world->scenes().overlayName(), dialogs::popupSceneName);
    EXPECT_EQ(world->get<engine::Text>("popup_title").text(), "المجموعة مغلقة");
    EXPECT_EQ(world->get<engine::Text>("popup_text").text(),
              "عليك اجتياز جميع المراحل السابقة وتجميع 35 نجمة!");
    EXPECT_TRUE(world->showsText("حسنًا"));
    EXPECT_EQ(world->scenes().currentSceneName(), packsSceneName);
}

TEST_F(PacksTest, AFullPackShowsTheThreeStarPicture) {
    world = std::make_unique<GameWorld>();
    world->app->levelStars.fillLevels(27);  // pack 1 full
    // Eight levels of three stars give 24, and the two of level 18 make 26, one short of the full
    // picture.
    for (int level = 10; level <= 17; ++level) world->setStars(level, 3);
    world->setStars(18, 2);  // pack 2: 26 of 27
    world->go(packsSceneName);
    world->settle(600);
    EXPECT_EQ(rowText(1, "pack_stars"), "27/27");
    EXPECT_EQ(rowImage(1, "pack_star"), "res/ui/pack_3stars.png");
    EXPECT_EQ(rowText(2, "pack_stars"), "26/27");
    EXPECT_EQ(rowImage(2, "pack_star"), "res/ui/pack_star.png");
    // Shown: pack 2 is open and one step of the opened-pack marker per visit.
    EXPECT_EQ(world->fakes.count("unlock journey"), 1);
    EXPECT_EQ(world->fakes.count("unlock packClear"), 0);  // only packs from the second count
    // The 53 stars also pass pack 3's limit of 35, yet this one visit moves the marker only to 2.
    EXPECT_EQ(world->app->settings.getInt(AppSettings::maxOpenedPack), 2);
}

TEST_F(PacksTest, ThePlayersLastOpenPackIsScrolledToTheMiddle) {
    world = std::make_unique<GameWorld>();
    world->setRemote("allOpen", "true");
    world->go(packsSceneName);
    world->settle(600);
    const float r = scene().rowHeight();
    EXPECT_EQ(scene().lastOpenPack(), 28);
    // Lowered to the pack rows' height less the list's height.
    EXPECT_FLOAT_EQ(world->get<ScrollView>("scroll_view").scrollOffset(), 28 * r - (world->height() - 60));
}

TEST_F(PacksTest, TheStarsCardComesAtMilestonesOnlyWhileOnline) {
    world = std::make_unique<GameWorld>();
    // Both visits are made with the same 12 stars, so only the clock makes the difference. The
    // first must leave the stored value at 0, or the second would have no card left to show.
    world->app->levelStars.fillLevels(12);
    world->go(packsSceneName);
    world->settle(600);
    EXPECT_EQ(world->app->settings.getInt(AppSettings::starsShared), 0);  // the clock never synced

    world->syncClock();
    world->go(packsSceneName);
    world->settle(600);
    EXPECT_EQ(world->app->settings.getInt(AppSettings::starsShared), 1);
    EXPECT_EQ(world->scenes().overlayName(), "popup_starsCong");
    // Pairs on both sides of a limit pin the steps at 10, 20 and 40 stars. The 12 stars above fall
    // in tier 1, the value just stored.
    for (auto [stars, tier] : {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {60, 4}})
        EXPECT_EQ(starsCardTier(stars), tier) << stars;
}

TEST_F(PacksTest, AnOpenPackLeadsToItsLevelsAndBackComesHome) {
    open();
    world->tap(row(1));
    world->settle(400);
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_levels");
    EXPECT_EQ(world->fakes.count("fullScreen enterance 120"), 1);
    EXPECT_EQ(world->played().back(), "res/sounds/tap1.mp3");
    // The tapped pack is stored under this key by the time the levels scene is open.
    EXPECT_EQ(world->app->settings.getInt(AppSettings::sceneCurrentPackKey), 1);
    world->back();
    world->settle(300);
    EXPECT_EQ(world->scenes().currentSceneName(), packsSceneName);
    world->back();
    world->settle(300);
    EXPECT_EQ(world->scenes().currentSceneName(), "scene_main_menu");
}

TEST_F(PacksTest, ADragScrollsTheListWithoutOpeningAPack) {
    open();
    auto& list = world->get<ScrollView>("scroll_view");
    const engine::Bounds box = row(3).contentBounds();
    // The finger goes down in the middle of locked pack 3, so a drag mistaken for a tap would show
    // itself by opening the dialog.
    const float x = 400, y = (box.yMin + box.yMax) / 2;
    world->stage().touch({engine::TouchPhase::began, x, y, 0});
    for (int step = 1; step <= 10; ++step) {
        world->settle(10);
        world->stage().touch({engine::TouchPhase::moved, x, y - 30.0f * step, 0});
    }
    world->stage().touch({engine::TouchPhase::ended, x, y - 300, 0});
    world->settle(300);
    // Ten moves of 30 make 300. The list follows the finger exactly and does not glide on in the
    // 300 ms after the release.
    EXPECT_NEAR(list.scrollOffset(), 300, 1e-3);
    EXPECT_EQ(world->scenes().overlay(), nullptr);  // pack 3 is locked: a tap would have said so
    // No bounce: a drag far past the top stops at the top.
    world->stage().touch({engine::TouchPhase::began, x, 600, 0});
    // Pulls down by 800 with only 300 to give back. The offset is read with no wait after the
    // release, so even a brief overshoot would be seen.
    world->stage().touch({engine::TouchPhase::moved, x, 1400, 0});
    world->stage().touch({engine::TouchPhase::ended, x, 1400, 0});
    EXPECT_FLOAT_EQ(list.scrollOffset(), 0);
}

}  // namespace
}  // namespace nav
