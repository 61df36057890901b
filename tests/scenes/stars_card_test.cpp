/*
 * Plays the card that the packs scene lays over itself once the star total has passed a new
 * milestone (10, 20 and 40 in the cases here), in a GameWorld whose time is moved on by settle().
 * A test stores stars, enters the packs scene, then checks the overlay, the settings and the
 * recorded platform calls. The setting starsShared decides whether a card is due,
 * starsSharedAwarded whether a share still pays. Waits add up from the entry into the scene, so
 * changing one settle() shifts the checks after it.
 */
#include "scenes/stars_congratulation.h"

#include <gtest/gtest.h>

#include "engine/render/png_io.h"
#include "scenes/game_world.h"
#include "scenes/scene_packs.h"
#include "storage/app_settings.h"

namespace nav {
namespace {

using game_testing::GameWorld;

class StarsCardTest : public ::testing::Test {
protected:
    StarsCardTest() {
        // An icon is live when its app is listed here, so the four networks give four live icons;
        // the test for missing apps replaces the list before its card is made.
        world.fakes.installed = {"facebook", "twitter", "instagram", "whatsapp"};
        // Without a synced clock the packs scene brings no card; the offline test builds its own
        // world to leave this step out.
        world.syncClock();
    }
    // Stars for levels 1, 2, ... so that they add up to `total` (never fewer than before).
    void setTotal(int total) {
        // Gives three stars to each level from 1 up and the rest to the last: 10 becomes 3, 3, 3,
        // 1. Levels beyond the last keep their stars, so a smaller total after a larger one would
        // not lower the sum.
        for (int level = 1; total > 0; ++level, total -= 3) world.setStars(level, std::min(3, total));
    }
    // The packs scene shown, and the card (if any) grown in.
    void showPacks() {
        world.go(packsSceneName);
        world.settle(600);
    }
    bool cardShown() { return world.scenes().overlayName() == starsCardSceneName; }
    int setting(std::string_view name) { return static_cast<int>(world.app->settings.getInt(name)); }
    // Call it only while the card is up: without an overlay there is nothing to dereference, and
    // an overlay of another type makes the cast throw std::bad_cast.
    StarsCongratulation& card() { return dynamic_cast<StarsCongratulation&>(*world.scenes().overlay()); }
    dialogs::ShareButton& icon(const std::string& network) {
        return world.get<dialogs::ShareButton>("stars_share_" + network);
    }
    std::string count() { return world.get<engine::Text>("stars_count").text(); }
    // The picture is written as soon as a live icon is tapped, so a missing file also shows that a
    // tap was not taken.
    std::filesystem::path snapshotFile() { return world.headless.documents / "Q.png"; }

    GameWorld world;
};

TEST_F(StarsCardTest, TheCardComesOncePerMilestoneAndRecordsIt) {
    const struct {
        // `shared` is the number of milestones recorded before the visit, `sharedAfter` the number
        // after it. The row 45 with 1 passes both 20 and 40, and a single card takes the record
        // from 1 straight to 3.
        int total, shared;
        bool card;
        int sharedAfter;
    } cases[] = {
        {9, 0, false, 0}, {10, 0, true, 1}, {19, 1, false, 1}, {20, 1, true, 2},
        {39, 2, false, 2}, {40, 2, true, 3}, {45, 1, true, 3},
    };
    for (const auto& c : cases) {
        // A world per row, because stars and settings left by the row before would change what is
        // due.
        GameWorld fresh;
        fresh.syncClock();
        for (int level = 1, left = c.total; left > 0; ++level, left -= 3) fresh.setStars(level, std::min(3, left));
        fresh.app->settings.set(AppSettings::starsShared, c.shared);
        fresh.go(packsSceneName);
        fresh.settle(600);
        EXPECT_EQ(fresh.scenes().overlayName() == starsCardSceneName, c.card) << c.total;
        EXPECT_EQ(fresh.app->settings.getInt(AppSettings::starsShared), c.sharedAfter) << c.total;
    }
}

TEST_F(StarsCardTest, AJumpOverSeveralMilestonesGivesOneCardAndTheNextVisitNone) {
    setTotal(15);
    showPacks();
    ASSERT_TRUE(cardShown());
    // With the 600 ms of showPacks() this makes 4700, past the 4000 during which back is
    // swallowed; with a shorter wait the card would stay up.
    world.settle(4100);
    world.back();
    world.settle(200);
    ASSERT_FALSE(cardShown());
    setTotal(45);
    showPacks();
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(setting(AppSettings::starsShared), 3);
    world.settle(2000);
    EXPECT_EQ(count(), "45");
    world.settle(2100);
    world.back();
    world.settle(200);
    showPacks();
    EXPECT_FALSE(cardShown());
}

TEST_F(StarsCardTest, OfflineThereIsNoCardAndTheMilestoneWaits) {
    GameWorld offline;
    offline.setStars(1, 3);
    offline.setStars(2, 3);
    offline.setStars(3, 3);
    // 3 + 3 + 3 + 1 = 10 stars, exactly the first milestone, so the missing card can be put down
    // to the clock alone.
    offline.setStars(4, 1);
    offline.go(packsSceneName);
    offline.settle(600);
    EXPECT_EQ(offline.scenes().overlayName(), "");
    // The record has to stay at 0 here; if the visit raised it, the card would not come once the
    // clock is synced.
    EXPECT_EQ(offline.app->settings.getInt(AppSettings::starsShared), 0);
    offline.syncClock();
    offline.go(packsSceneName);
    offline.settle(600);
    EXPECT_EQ(offline.scenes().overlayName(), starsCardSceneName);
}

// Counted from the moment the card has grown (400 ms after it was made).
TEST_F(StarsCardTest, TheEntranceRunsOnItsTimes) {
    setTotal(10);
    world.go(packsSceneName);
    world.settle(20);
    ASSERT_TRUE(cardShown());
    EXPECT_NE(world.played().back().find("starsAchieve"), std::string::npos) << world.played().back();
    auto& star = world.get<engine::Image>("stars_star");
    auto& line = world.get<engine::Text>("stars_share_line");
    // The times below are counted from the card's making, give or take a frame; it grows for 400.
    world.settle(580);  // 650
    EXPECT_EQ(count(), "");
    EXPECT_EQ(star.alpha, 0);
    world.settle(700);  // 1350: the star has begun to show, the count to run
    EXPECT_GT(star.alpha, 0);
    EXPECT_NE(count(), "");
    EXPECT_EQ(line.alpha, 0);
    world.settle(900);  // 2250
    EXPECT_EQ(count(), "10");
    EXPECT_FLOAT_EQ(line.alpha, 1);
    EXPECT_GT(star.xScale, 1) << "still shrinking from six times its size";
    // The wait starts when growing ends: 400 + 1900 = 2300, just after the 2250 reached here.
    EXPECT_EQ(icon("twitter").alpha, 0) << "icon 2 waits for 1900 ms after the card grew";
    world.settle(1450);  // 3700
    EXPECT_FLOAT_EQ(star.xScale, 1);
    for (const char* network : {"facebook", "twitter", "instagram", "whatsapp"}) {
        EXPECT_FLOAT_EQ(icon(network).alpha, 1) << network;
        EXPECT_FLOAT_EQ(icon(network).xScale, 1) << network;
    }
    // This check and the next lie on either side of 4000 ms, when the close button appears by
    // itself if nothing was shared.
    world.settle(250);  // 3950
    EXPECT_FALSE(world.get<engine::DisplayObject>("stars_close").isVisible);
    world.settle(100);  // 4050
    EXPECT_TRUE(world.get<engine::DisplayObject>("stars_close").isVisible);
}

TEST_F(StarsCardTest, BackIsTakenButDoesNothingForFourSecondsThenClosesAtOnce) {
    setTotal(10);
    showPacks();
    // True means the card consumed the key, so the packs scene under it does not react.
    EXPECT_TRUE(world.back());
    world.settle(2000);
    EXPECT_TRUE(world.back());
    world.settle(300);
    EXPECT_TRUE(cardShown());
    EXPECT_FALSE(card().closable());
    // 600 + 2000 + 300 + 1200 = 4100 ms, just past the lock.
    world.settle(1200);
    EXPECT_TRUE(world.back());
    EXPECT_FALSE(world.get<engine::Group>("stars_card").isVisible) << "the card goes at once";
    world.settle(150);  // the veil fades out over 100 ms
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(world.scenes().currentSceneName(), packsSceneName);
}

TEST_F(StarsCardTest, AMissingAppIsGreyAndTakesNoTapsExceptFacebook) {
    world.fakes.installed = {"twitter"};
    setTotal(10);
    showPacks();
    world.settle(3000);
    for (const char* network : {"instagram", "whatsapp"}) {
        EXPECT_FALSE(icon(network).enabled) << network;
        EXPECT_EQ(icon(network).normalFace().tint, engine::Color::grey(0.6f)) << network;
        // The pressed face uses the same picture as the normal one, so a disabled icon does not
        // seem to react to a finger.
        EXPECT_EQ(icon(network).pressedFace().path(), icon(network).normalFace().path()) << network;
    }
    for (const char* network : {"facebook", "twitter"}) {
        EXPECT_TRUE(icon(network).enabled) << network;
        EXPECT_EQ(icon(network).normalFace().tint, engine::Color::white()) << network;
    }
    world.tap(icon("whatsapp"));
    // Longer than the 600 ms between a tap and its share, otherwise an empty list would prove
    // nothing.
    world.settle(700);
    EXPECT_TRUE(world.fakes.starting("shareTo").empty());
    EXPECT_FALSE(std::filesystem::exists(snapshotFile()));
    world.tap(icon("facebook"));
    world.settle(700);
    EXPECT_EQ(world.fakes.starting("shareTo ").size(), 1u);
}

TEST_F(StarsCardTest, ASharePaysOneCoinPerHigherTotalAndGoesOutAfter600Ms) {
    setTotal(10);
    showPacks();
    world.settle(3000);
    const int coins = world.app->coinsManager.coins();
    world.tap(icon("twitter"));
    EXPECT_TRUE(std::filesystem::exists(snapshotFile()));
    EXPECT_EQ(world.app->coinsManager.coins(), coins + 1);
    EXPECT_EQ(setting(AppSettings::starsSharedAwarded), 10);
    // Only about 3600 ms have gone by, so it is the share, not the timer, that brought the button.
    EXPECT_TRUE(world.get<engine::DisplayObject>("stars_close").isVisible) << "shown from the first share on";
    world.settle(500);
    EXPECT_TRUE(world.fakes.starting("shareTo").empty());
    // 500 + 150 = 650 ms after the tap, so the two checks enclose the 600 ms delay.
    world.settle(150);
    const std::string hashTags = world.app->configuration.getText(AppConfiguration::shareHashTags);
    ASSERT_EQ(world.fakes.starting("shareTo twitter ").size(), 1u);
    EXPECT_TRUE(world.fakes.starting("shareTo twitter ")[0].starts_with("جمعت 10 نجوم في " + hashTags + "\nآيفون: "));

    world.tap(icon("facebook"));
    world.settle(700);
    EXPECT_EQ(world.app->coinsManager.coins(), coins + 1) << "a second share from the card pays nothing";
    EXPECT_EQ(world.fakes.starting("shareTo facebook ").size(), 1u);

    // A later card with the same total pays nothing either.
    world.back();
    world.settle(200);
    // Makes the first milestone due again without touching starsSharedAwarded, which still holds
    // 10. The card returns, the share goes out, and the unchanged total earns no coin.
    world.app->settings.set(AppSettings::starsShared, 0);
    showPacks();
    world.settle(3000);
    world.tap(icon("instagram"));
    world.settle(700);
    EXPECT_EQ(world.app->coinsManager.coins(), coins + 1);
    EXPECT_EQ(world.fakes.starting("shareTo instagram ").size(), 1u);
}

TEST_F(StarsCardTest, TheShareGoesOutEvenWhenTheCardClosedFirst) {
    setTotal(11);
    showPacks();
    world.settle(4000);
    world.tap(icon("whatsapp"));
    world.back();
    world.settle(150);
    ASSERT_FALSE(cardShown());
    // 150 + 600 = 750 ms after the tap: the pending share must not depend on the card, which is
    // gone by now.
    world.settle(600);
    ASSERT_EQ(world.fakes.starting("shareTo whatsapp ").size(), 1u);
    // Arabic counts 3 to 10 with the plural noun and 11 with the singular, hence a different word
    // here than in the test with 10 stars.
    EXPECT_TRUE(world.fakes.starting("shareTo whatsapp ")[0].starts_with("جمعت 11 نجمة في "));
}

TEST_F(StarsCardTest, ThePictureShowsTheLogoAndTheGameNameButNotTheIconsOrTheShareLine) {
    setTotal(10);
    showPacks();
    world.settle(3000);
    world.tap(icon("twitter"));
    const auto picture = engine::readPng(snapshotFile());
    ASSERT_TRUE(picture);
    // The picture is the card's box at the screen's scale, from the panel's top left.
    const float panelW = StarsCongratulation::panelWidth, panelH = StarsCongratulation::panelHeight;
    // Pixels per card unit; dividing by it turns picture sizes back into card units, as done for
    // `bottom` below.
    const float scale = static_cast<float>(picture->width) / panelW;
    const auto at = [&](float x, float y) {  // card units from the panel's top left
        return picture->at(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    // Samples a grid with a step of 2 card units and returns the number of hits, not an area: the
    // 140 by 140 logo region gives 70 * 70 = 4900 samples, of which more than 100 must be white.
    const auto count = [&](float x0, float x1, float y0, float y1, auto test) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2) n += test(at(x, y)) ? 1 : 0;
        return n;
    };
    const auto white = [](const std::uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; };
    const auto gold = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 150 && p[2] < 120; };
    // The logo's white frame, top left; the game's name in gold at 0.85 of the height.
    EXPECT_GT(count(0, 140, 90, 230, white), 100);
    EXPECT_GT(count(159, 459, 0.85f * panelH - 50, 0.85f * panelH + 50, gold), 200);
    // The share line runs across the panel 120 below its middle; only "في" is there, in the middle.
    EXPECT_EQ(count(20, 200, panelH / 2 + 105, panelH / 2 + 135, white), 0);
    // Corners outside the rounded panel stay transparent, and so does what lies below the
    // panel's edge, where the hidden icons would hang out.
    EXPECT_EQ(at(1, panelH - 1)[3], 0);
    const float bottom = static_cast<float>(picture->height) / scale;
    // Guarantees at least one row of samples below the panel; a picture that ended at the panel's
    // edge would let the next check pass without looking at a pixel.
    ASSERT_GT(bottom, panelH + 4);
    EXPECT_EQ(count(0, panelW, panelH + 2, bottom - 1, [](const std::uint8_t* p) { return p[3] > 0; }), 0);
    // On screen the picture's items are hidden again, the icons and the line back.
    EXPECT_FALSE(world.get<engine::DisplayObject>("stars_share_line").isRemoved());
    EXPECT_TRUE(world.get<engine::DisplayObject>("stars_share_line").isVisible);
    EXPECT_TRUE(icon("twitter").isVisible);
}

}  // namespace
}  // namespace nav
