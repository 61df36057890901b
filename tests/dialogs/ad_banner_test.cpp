// The house-ad banner and the house-ad rows of the packs list, with the game's own house ads on a
// scripted web client: three tiles that fly in and out, a store page a tap away, icons fetched
// once into the temporary folder under a name of our making.
#include "dialogs/ad_banner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/render/png_io.h"
#include "scenes/game_world.h"
#include "scenes/scroll_view.h"
#include "support/png_bytes.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Empties the house-ads slot of the test services, so the game puts in its own AdBanner, which
// start() then confirms with a cast. A services hook already present in the options is replaced
// here; the other fields, such as device and remote, pass through untouched.
WorldOptions withHouseAds(WorldOptions options = {}) {
    options.services = [](platform::Services& services, const std::filesystem::path&) {
        services.houseAds.reset();
    };
    return options;
}

class AdBannerTest : public ::testing::Test {
protected:
    // Has to run before the other helpers, because world and banner are null until then. A second
    // call within one test swaps in a new world and reads banner again from it, so pointers taken
    // from the old world are dead afterwards.
    void start(WorldOptions options = withHouseAds()) {
        world = std::make_unique<GameWorld>(std::move(options));
        banner = dynamic_cast<AdBanner*>(world->app->platform.houseAds.get());
        ASSERT_NE(banner, nullptr);
        // What start-up asked for goes unanswered, so the answers below reach the icons.
        while (world->http().fail()) world->http().deliver();
    }
    engine::Group& screen() { return world->scenes().currentScene()->view(); }
    // The tiles are named from 1 to 3, so tile N sits at index N - 1. An entry is null when its
    // tile is not in the scene, which is why callers ask only while a banner is up.
    std::vector<engine::Group*> tiles() {
        std::vector<engine::Group*> out;
        for (int i = 1; i <= 3; ++i)
            out.push_back(dynamic_cast<engine::Group*>(world->find("house_ad_tile_" + std::to_string(i))));
        return out;
    }
    // The labels in tile order, which is also left to right on the screen. It follows the tile
    // pointers unchecked, so a banner with its three tiles must be showing.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (engine::Group* tile : tiles())
            out.push_back(dynamic_cast<engine::Text*>(tile->findByName("house_ad_name"))->text());
        return out;
    }

    std::unique_ptr<GameWorld> world;
    // Borrowed from the world's platform services; it lives only as long as the current world.
    AdBanner* banner = nullptr;
};

TEST_F(AdBannerTest, ThreeOfTheGamesFlyInStayAndFlyOutInAnOrderThatChanges) {
    start();
    // Collects the distinct orders seen. The test names no particular order and only wants more
    // than one among the eight showings.
    std::set<std::vector<std::string>> orders;
    for (int shown = 0; shown < 8; ++shown) {
        banner->show(screen(), {.x = 400, .y = 300, .showAfter = 600, .hideAfter = 5000});
        const auto shownNames = names();
        // A set drops repeats, so a size of 3 means no game appears twice in one banner.
        EXPECT_EQ(std::set<std::string>(shownNames.begin(), shownNames.end()).size(), 3u);
        orders.insert(shownNames);
        // These pointers are good for this round only, because the banner is removed at its end
        // and the next show() builds new tiles.
        auto all = tiles();
        EXPECT_GT(all[0]->y, world->height()) << "waits below the screen";
        // The 600 ms delay of showAfter, then 1900 ms for the tiles to arrive one after another,
        // and 20 ms to spare: 2520 ms in total.
        world->settle(600 + 400 + 1500 + 20);
        // A tile's y is relative to its banner, so at rest it is 0 although the banner itself sits
        // at 300.
        for (engine::Group* tile : all) EXPECT_NEAR(tile->y, 0, 1e-3);
        EXPECT_LT(all[0]->x, all[1]->x);
        EXPECT_LT(all[1]->x, all[2]->x);
        // hideAfter counts from the call to show(), not from the landing. Of the 5000 ms, 2520
        // have passed, which leaves 2480; with 1400 ms for the way out and 50 to spare the wait is
        // 3930 ms.
        world->settle(5000 - 2520 + 400 + 1000 + 50);
        EXPECT_EQ(world->find("house_ad_banner"), nullptr) << "removed once the third tile is out";
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(AdBannerTest, ATapOnATileOpensThatGamesStorePage) {
    WorldOptions options = withHouseAds();
    // An entry holds the picture, the shown name and the id that ends the store address. The three
    // share one bundled picture, so only the name tells which game a tile carries.
    options.remote = {{"adBannerList", R"([["res/ui/house/sual.png", "ألف", "ga"], ["res/ui/house/sual.png", "باء", "gb"],
                                           ["res/ui/house/sual.png", "جيم", "gc"]])"}};
    start(std::move(options));
    banner->show(screen(), {.x = 400, .y = 300});
    world->settle(2200);
    // The order of the tiles changes between showings, so the expected id is looked up by the name
    // on the tile and not by its position.
    const std::map<std::string, std::string> ids{{"ألف", "ga"}, {"باء", "gb"}, {"جيم", "gc"}};
    for (int i = 0; i < 3; ++i) {
        // Cleared before each tap, so the comparison below also proves that one tap opens exactly
        // one page.
        world->urls->opened.clear();
        world->tap(*tiles()[i]->findByName("house_game_icon"));
        EXPECT_EQ(world->urls->opened,
                  std::vector<std::string>{"https://play.google.com/store/apps/details?id=app.fennaro." +
                                           ids.at(names()[i])});
    }
}

TEST_F(AdBannerTest, AWebIconIsFetchedOnceWithHttpsInFrontAndKeptUnderANameOfOurMaking) {
    WorldOptions options = withHouseAds();
    options.remote = {{"adBannerList", R"([["//icons.test/a.png", "ألف", "ga"], ["//icons.test/b.png", "باء", "gb"],
                                           ["//icons.test/c.png", "جيم", "gc"]])"}};
    start(std::move(options));
    // Maps an icon's address to the file it is downloaded to. A map would hide a second request
    // for the same address, so the number of waiting requests is checked separately below.
    const auto iconRequests = [this] {
        std::map<std::string, std::filesystem::path> out;
        for (const auto& request : world->http().requests()) {
            // The request log is not limited to icons; what start-up asked for is passed over
            // here.
            if (!request.url.starts_with("https://icons.test/")) continue;
            // Checked on the request itself: the size limit has to travel with the download.
            EXPECT_EQ(request.limits.maxBytes, AdBanner::iconMaxBytes);
            out[request.url] = request.downloadTo;
        }
        return out;
    };
    banner->show(screen(), {.x = 400, .y = 300});
    // A second banner before the downloads end waits for the same ones.
    banner->show(screen(), {.x = 400, .y = 800});
    // The file name comes from the game's id and not from the address: a.png of the game ga is
    // kept as icon-ga.
    const auto temporary = world->app->engine.folders().temporary;
    const std::map<std::string, std::filesystem::path> expected{{"https://icons.test/a.png", temporary / "icon-ga"},
                                                                {"https://icons.test/b.png", temporary / "icon-gb"},
                                                                {"https://icons.test/c.png", temporary / "icon-gc"}};
    ASSERT_EQ(iconRequests(), expected);
    // Two banners with three tiles each want six pictures, yet only three downloads are under way.
    ASSERT_EQ(world->http().waiting(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The icon requests are the last three in the log, so with 10 entries the indexes are 7, 8
        // and 9. This holds only while answering one of them adds no further request.
        const auto& request = world->http().requests()[world->http().requests().size() - 3 + i];
        // The test does the download's work and writes the file itself. The unnamed stream closes
        // at the end of this statement, so the bytes are on disk before the answer points to them.
        std::ofstream(request.downloadTo, std::ios::binary) << testing_support::pngBytes();
        engine::net::HttpResponse answer;
        answer.status = 200;
        answer.file = request.downloadTo;
        world->http().answer(answer);
    }
    world->settle(20);
    // Three downloads fill six tiles: the second banner got its pictures from the requests of the
    // first.
    EXPECT_EQ(world->all("house_game_icon_picture").size(), 6u);

    // The log length before the third banner; an unchanged length afterwards means nothing was
    // fetched again.
    const auto made = world->http().requests().size();
    banner->show(screen(), {.x = 400, .y = 300});
    EXPECT_EQ(world->http().requests().size(), made) << "later banners read the kept files";
    // Three banners of three tiles are on the screen by now. No time passes between show() and
    // this check, so pictures from kept files are in place as soon as show() returns.
    EXPECT_EQ(world->all("house_game_icon_picture").size(), 9u);
}

TEST_F(AdBannerTest, AnIconThatIsNoPictureIsNotKeptAndTheTileStaysAPlainSquare) {
    start();
    // Has to exist before the icon is asked for, or the message about the refused file would be
    // missed.
    engine::ConsoleCapture console;
    banner->getGameIcon(screen(), "https://icons.test/a.png", "ga", 100);
    const auto file = world->app->engine.folders().temporary / "icon-ga";
    // The answer below says 200, so the status alone does not give the bad icon away; only the
    // content of the file does.
    std::ofstream(file) << "<html>not found</html>";
    engine::net::HttpResponse answer;
    answer.status = 200;
    answer.file = file;
    world->http().answer(answer);
    world->settle(20);
    // A file left behind would be taken for the kept icon by later banners, so it has to go.
    EXPECT_FALSE(std::filesystem::exists(file));
    // The icon object stays as the plain square while its picture child is missing, so the tile
    // keeps its place and its tap target.
    EXPECT_NE(world->find("house_game_icon"), nullptr);
    EXPECT_EQ(world->find("house_game_icon_picture"), nullptr);
    EXPECT_TRUE(console.contains("house ads: the icon of ga: https://icons.test/a.png not kept: it is not a PNG"));

    // An id that could name another file is never used for one.
    banner->getGameIcon(screen(), "https://icons.test/a.png", "../settings", 100);
    EXPECT_TRUE(console.contains("no icon file for the id \"../settings\""));
    // The refusal comes before the web is asked: no request is left waiting.
    EXPECT_EQ(world->http().waiting(), 0u);
}

TEST_F(AdBannerTest, ThePacksListShowsAHouseGameRowAndThePanelAtItsEnd) {
    start();
    world->go("scene_packs");
    world->settle(600);
    auto& name = world->get<engine::Text>("house_game_name");
    // The row may hold different games from run to run, so either form of name is accepted.
    EXPECT_TRUE(name.text().starts_with("لعبة ") || name.text() == "فنارو") << name.text();
    auto& list = world->get<nav::ScrollView>("scroll_view");
    list.scrollTo(4 * 177);
    world->settle(50);
    world->tap(name);
    // Only the number of opened pages is checked, because the address depends on which game the
    // row holds.
    EXPECT_EQ(world->urls->opened.size(), 1u);
    // The panel belongs to the last row, so the list is taken to its end before the row is looked
    // up.
    list.scrollTo(list.maxOffset());
    world->settle(50);
    auto* panel = dynamic_cast<engine::Group*>(world->find("house_ad_panel_row"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->findByName("house_ad_banner"), nullptr);
}

TEST_F(AdBannerTest, ThePanelsNamesAtTheListsEndStayAboveTheScreensFootOnEveryShape) {
    for (const char* device : {"iphone-x", "iphone-4", "android-tall", "ipad"}) {
        SCOPED_TRACE(device);
        WorldOptions options = withHouseAds();
        options.device = device;
        // Each device gets a world of its own; start() replaces the one from the round before.
        start(std::move(options));
        world->go("scene_packs");
        auto& list = world->get<nav::ScrollView>("scroll_view");
        list.scrollTo(list.maxOffset());
        // Gives the tiles time to fly in, since the names are measured where they come to rest.
        world->settle(2500);
        auto* panel = dynamic_cast<engine::Group*>(world->find("house_ad_panel_row"));
        ASSERT_NE(panel, nullptr);
        std::vector<engine::DisplayObject*> names;
        GameWorld::collect(*panel, "house_ad_name", names);
        // Without this an empty list would let the loop below pass with nothing measured.
        ASSERT_EQ(names.size(), 3u);
        // The lower edge of the text must stay above the inset at the screen's foot. On a screen
        // 800 high with an inset of 34, for example, a name may reach down to 766 at most.
        for (const engine::DisplayObject* name : names)
            EXPECT_LE(name->contentBounds().yMax, world->height() - world->app->device.safeAreaBottom);
    }
}

TEST_F(AdBannerTest, TheCompletionCardOfTheConfiguredLevelShowsTheBannerAndLetsItGo) {
    WorldOptions options = withHouseAds(game_testing::playOptions());
    // With the rate at 2, finishing level 2 brings the banner up on its completion card.
    options.remote = {{"crossLevelRate", "2"}};
    start(std::move(options));
    // Four words are already solved on disk, so one clue stays open and a single typed letter ends
    // the level.
    world->solveOnDisk(2, {"باب", "تمر", "بيت", "امم"});
    world->setStars(2, 2);
    world->openLevel(2);
    world->tapCell(2, 1);
    ASSERT_EQ(world->openedClue(), "بحر");
    world->type({"ح"});
    world->settle(1800);
    auto* shown = world->find("house_ad_banner");
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->y, 0.72f * world->height(), 1e-3);
    // The same arrival time as in the first test. The third tile is the last to land, so its rest
    // position stands for the whole banner.
    world->settle(600 + 400 + 1500);
    EXPECT_NEAR(tiles()[2]->y, 0, 1e-3);
    // The hide delay was running during the arrival, so 5000 ms more cover what is left of it and
    // the flight out.
    world->settle(5000);
    EXPECT_EQ(world->find("house_ad_banner"), nullptr);
}

}  // namespace
}  // namespace dialogs
