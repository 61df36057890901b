/*
 * Checks the share controls beside a clue's question: which buttons there are, how they slide, and
 * what a share does. A tap on the share icon trades it for the network buttons. A tap on one of
 * those writes Q.png at once, brings the icon back, sends the share 600 ms later and unlocks
 * askHelp 5 s after the tap, even if the clue has been left. The picture is held against a plain
 * capture of the screen, because for the snapshot the header is swapped and a logo is added.
 */
#include "scenes/question_share.h"

#include <gtest/gtest.h>

#include "engine/render/png_io.h"
#include "scenes/game_world.h"
#include "scenes/scene_puzzle.h"
#include "ui/colors.h"

namespace play {
namespace {

using game_testing::GameWorld;

class QuestionShareTest : public ::testing::Test {
protected:
    // Level 3's one word, "ام علي"; level 1's first across word.
    void openClue(int level, std::set<std::string> installed = {"facebook", "twitter", "instagram", "whatsapp"}) {
        // Set before the level opens, because the buttons are made for the apps installed at that
        // time.
        world.fakes.installed = std::move(installed);
        world.openLevel(level);
        if (level == 3)
            world.tapCell(1, 5);
        else
            world.tapCell(2, 7);
        // Accepts whichever clue opened, as long as one did.
        ASSERT_FALSE(world.openedClue().empty());
    }
    // Belongs to the puzzle screen now open. What is taken from it has to be fetched again after a
    // back and a new openClue, as the slide-out test does.
    QuestionShare& share() { return *world.puzzle().questionShare(); }
    std::vector<std::string> buttonNames() {
        std::vector<std::string> names;
        for (const auto& button : share().networkIcons()) names.push_back(button.get()->name);
        return names;
    }
    dialogs::ShareButton& button(const std::string& name) { return world.get<dialogs::ShareButton>(name); }
    std::filesystem::path snapshotFile() { return world.headless.documents / "Q.png"; }

    GameWorld world{game_testing::playOptions()};
};

TEST_F(QuestionShareTest, OneButtonPerInstalledAppAndWhatsAppOnlyWhenFewerThanThree) {
    // WhatsApp fills a place the other three leave free: with all four installed it is dropped,
    // with twitter and instagram it comes third. The set sorts instagram before twitter, yet the
    // expected buttons have twitter first, so the order does not come from the set.
    const struct {
        std::set<std::string> installed;
        std::vector<std::string> buttons;
    } cases[] = {
        {{"facebook", "twitter", "instagram", "whatsapp"}, {"facebook", "twitter", "instagram"}},
        {{"facebook", "whatsapp"}, {"facebook", "whatsapp"}},
        {{"twitter", "instagram", "whatsapp"}, {"twitter", "instagram", "whatsapp"}},
        {{"whatsapp"}, {"whatsapp"}},
        {{}, {}},
    };
    // One world serves all the cases: going back returns to the board, and openClue makes the
    // buttons anew. With no app installed the inner loops have nothing to check, and the empty
    // list is the whole result.
    for (const auto& c : cases) {
        openClue(3, c.installed);
        EXPECT_EQ(buttonNames(), c.buttons);
        // Stacked 110 apart around the question's middle, all tucked away and disabled.
        for (std::size_t k = 1; k < c.buttons.size(); ++k)
            EXPECT_FLOAT_EQ(button(c.buttons[k]).y - button(c.buttons[k - 1]).y, 110);
        for (const auto& name : c.buttons) {
            EXPECT_FALSE(button(name).enabled) << name;
            EXPECT_FLOAT_EQ(button(name).x, button(name).hideX) << name;
        }
        world.back();
        world.settle(500);
    }
}

TEST_F(QuestionShareTest, TheShareIconSlidesOutAfterTwoSecondsFromLevelTwoOnly) {
    openClue(1);
    dialogs::ShareButton& first = *share().shareIcon();
    // Where the frame's right edge is: tucked behind it, and out by a third of its size.
    const float edge = world.puzzle().questionWidth() / 2 + world.width() / 2;
    EXPECT_FLOAT_EQ(first.hideX, edge - 45);
    EXPECT_FLOAT_EQ(first.showX, edge + 88.0f / 3);
    // A second more than the two the icon waits elsewhere, so it is the level that holds it in and
    // not the clock.
    world.settle(3000);
    EXPECT_FLOAT_EQ(first.x, first.hideX) << "level 1 keeps it in";
    world.back();
    world.settle(500);

    openClue(3);
    dialogs::ShareButton& icon = *share().shareIcon();
    world.settle(1500);
    EXPECT_FLOAT_EQ(icon.x, icon.showX);
}

TEST_F(QuestionShareTest, TheTogglePutsOutTheNetworkButtonsAndAShareBringsTheIconBack) {
    openClue(3, {"twitter", "whatsapp"});
    world.settle(1000);
    dialogs::ShareButton& icon = *share().shareIcon();
    world.tap(icon);
    // Enough for both slides, the icon going in and the buttons coming out.
    world.settle(450);
    EXPECT_FALSE(icon.enabled);
    EXPECT_FLOAT_EQ(icon.x, icon.hideX);
    for (const char* name : {"twitter", "whatsapp"}) {
        EXPECT_TRUE(button(name).enabled) << name;
        EXPECT_FLOAT_EQ(button(name).x, button(name).showX) << name;
    }
    // A disabled button lets the tap through.
    world.tap(icon);
    world.settle(450);
    // Had the second tap toggled again, the buttons would be back at hideX.
    EXPECT_FLOAT_EQ(button("twitter").x, button("twitter").showX);

    // Twice in one visit: each share writes Q.png, hides the buttons, brings the icon back, and
    // goes out 600 ms later with the call for help; "askHelp" comes 5 s after.
    const std::string text = "shareTo twitter ساعدوني في حل اللغز!\n" +
                             world.app->configuration.getText(AppConfiguration::shareHashTags) + "\nآيفون: ";
    for (int round = 1; round <= 2; ++round) {
        // Removed so that finding the file after the tap proves this round wrote it, and did so
        // before the tap returned.
        std::filesystem::remove(snapshotFile());
        world.tap(button("twitter"));
        EXPECT_TRUE(std::filesystem::exists(snapshotFile()));
        world.settle(500);
        // At 500 ms the count still stands at the earlier rounds' shares, 0 and then 1; at 650 ms
        // it is 1 and then 2.
        EXPECT_EQ(world.fakes.starting("shareTo").size(), static_cast<std::size_t>(round - 1));
        EXPECT_TRUE(icon.enabled);
        EXPECT_FLOAT_EQ(icon.x, icon.showX);
        EXPECT_FALSE(button("twitter").enabled);
        EXPECT_FLOAT_EQ(button("twitter").x, button("twitter").hideX);
        world.settle(150);
        ASSERT_EQ(world.fakes.starting("shareTo").size(), static_cast<std::size_t>(round));
        EXPECT_TRUE(world.fakes.calls.back().starts_with(text)) << world.fakes.calls.back();
        EXPECT_TRUE(button("twitter").isVisible) << "the buttons show again after the snapshot";
        // Puts the network buttons out again, ready for the next round's tap.
        world.tap(icon);
        world.settle(450);
    }
    // Each round settles 1100 ms after its share, so the two shares are about 2200 and 1100 ms old
    // here, both under 5 s. After 4500 ms more they are about 6700 and 5600, and each has brought
    // its unlock.
    EXPECT_FALSE(world.fakes.called("unlock askHelp"));
    world.settle(4500);
    EXPECT_EQ(world.fakes.count("unlock askHelp"), 2);
}

// The share still goes out, and the achievement comes, when the player has gone back.
TEST_F(QuestionShareTest, TheShareGoesOutAfterThePlayerLeftTheClue) {
    openClue(3, {"facebook"});
    world.settle(1000);
    world.tap(*share().shareIcon());
    world.settle(450);
    world.tap(button("facebook"));
    // Leaves inside the 600 ms before the share goes out. The 5100 ms that follow cover both that
    // wait and the 5 s of the achievement, which run from the same tap.
    world.back();
    world.settle(5100);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_EQ(world.fakes.starting("shareTo facebook").size(), 1u);
    EXPECT_TRUE(world.fakes.called("unlock askHelp"));
}

// Counts near-white pixels, those with red, green and blue each above 235. The rectangle is given
// in stage units and scaled to pixels, its right and bottom edges excluded: at scale 2, x from 0
// to 180 means pixels 0 to 359. Nothing is clipped here, so the caller must keep the rectangle
// inside the image.
int whitePixels(const engine::RgbaImage& image, float scale, float x0, float x1, float y0, float y1) {
    int count = 0;
    for (int y = static_cast<int>(y0 * scale); y < static_cast<int>(y1 * scale); ++y)
        for (int x = static_cast<int>(x0 * scale); x < static_cast<int>(x1 * scale); ++x) {
            const std::uint8_t* p = image.at(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++count;
        }
    return count;
}

TEST_F(QuestionShareTest, TheSnapshotShowsTheBrandedHeaderAndLogoInsteadOfTheBackControlAndCoins) {
    openClue(3, {"twitter"});
    world.settle(1000);
    const auto plainFile = world.headless.documents / "plain.png";
    // Taken before the network buttons are put out, as the plain screen to hold against Q.png.
    ASSERT_TRUE(world.engine().captureScreen(plainFile));
    world.tap(*share().shareIcon());
    world.settle(450);
    world.tap(button("twitter"));
    const auto plain = engine::readPng(plainFile);
    const auto shared = engine::readPng(snapshotFile());
    // Both pictures must have been read before either is dereferenced below.
    ASSERT_TRUE(plain && shared);
    // Pixels per stage unit. It comes from the shared picture and serves for both, which relies on
    // the two having the same size.
    const float scale = static_cast<float>(shared->width) / world.width();
    const float bar = 92;  // the simulator has no safe area
    // The back control ("رجوع" in white) and the coin count are on the screen, not in the picture.
    EXPECT_GT(whitePixels(*plain, scale, 0, 180, 10, bar - 10), 50);
    EXPECT_EQ(whitePixels(*shared, scale, 0, 180, 10, bar - 10), 0);
    EXPECT_GT(whitePixels(*plain, scale, world.width() - 160, world.width(), 10, bar - 10), 20);
    EXPECT_EQ(whitePixels(*shared, scale, world.width() - 160, world.width(), 10, bar - 10), 0);
    // The bar is the branded blue; the logo line is in its middle.
    const engine::Color blue = colors::toRGB(colors::newBlue);
    const std::uint8_t* corner = shared->at(static_cast<int>(20 * scale), static_cast<int>(20 * scale));
    // The colour's parts run from 0 to 1 and the picture's from 0 to 255; the 3 leaves room for
    // rounding.
    EXPECT_NEAR(corner[0], blue.r * 255, 3);
    EXPECT_NEAR(corner[1], blue.g * 255, 3);
    EXPECT_NEAR(corner[2], blue.b * 255, 3);
    EXPECT_GT(whitePixels(*shared, scale, world.width() / 2 - 150, world.width() / 2 + 150, 10, bar - 10), 50);
    // The maker's logo, bottom left of the question, is in the picture only.
    const float logoX = bar, logoY = world.puzzle().questionBottom() - bar;
    double difference = 0;
    int pixels = 0;
    for (int y = static_cast<int>((logoY - 80) * scale); y < static_cast<int>((logoY + 80) * scale); ++y)
        for (int x = static_cast<int>((logoX - 80) * scale); x < static_cast<int>((logoX + 80) * scale); ++x, ++pixels)
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(plain->at(x, y)[channel] - shared->at(x, y)[channel]);
    // The sum over three channels is averaged per pixel and can reach 765; a difference of 21 in
    // each channel gives 63 and passes. The bytes become int before they are subtracted, so a
    // darker pixel does not wrap round.
    EXPECT_GT(difference / pixels, 60) << "the logo's square differs from the screen";
    // Afterwards the screen is as it was.
    EXPECT_TRUE(world.get<engine::DisplayObject>("play_header").isVisible);
    EXPECT_FALSE(world.get<engine::DisplayObject>("share_header").isVisible);
    EXPECT_FALSE(world.get<engine::DisplayObject>("share_logo").isVisible);
}

}  // namespace
}  // namespace play
