/*
 * Follows what finishing a board brings: stars, coins, the card or the new-level banner, and the
 * reports sent. Words are stored as solved before the level opens, so completion runs either on
 * opening or after the last word is typed in the puzzle and the board returns. The answer preview
 * and the rank rule are plain functions and are tested without a world.
 */
#include <gtest/gtest.h>

#include "scenes/game_world.h"
#include "scenes/level_completion.h"
#include "storage/app_settings.h"

namespace play {
namespace {

using game_testing::GameWorld;

TEST(CompletionTexts, PreviewAndRankRule) {
    // Each step shows two more letters and passes the blank uncounted: 2, 4, then all 5, when the
    // underscores go too.
    EXPECT_EQ(answerPreview("ام علي", 1), "ام __");
    EXPECT_EQ(answerPreview("ام علي", 2), "ام عل__");
    EXPECT_EQ(answerPreview("ام علي", 3), "ام علي");
    for (int step = 1; step <= 3; ++step) EXPECT_EQ(answerPreview("قط", step), "قط");

    // The last number has to reach 15. For the third, the cases fix only that 5 is too low and 20
    // is enough; both flags must be true.
    EXPECT_FALSE(showRankLine(true, true, 20, 14));
    EXPECT_TRUE(showRankLine(true, true, 20, 15));
    EXPECT_FALSE(showRankLine(true, true, 5, 15));
    EXPECT_FALSE(showRankLine(true, false, 20, 15));
    EXPECT_FALSE(showRankLine(false, true, 20, 15));
}

class CompletionTest : public ::testing::Test {
protected:
    GameWorld world{game_testing::playOptions()};
};

TEST_F(CompletionTest, TheLastClueOfATwoStarBoardGrantsTheThirdStarFiveCoinsAndTheCard) {
    world.solveOnDisk(2, {"باب", "تمر", "بيت", "امم"});  // بحر is left: its middle letter
    world.setStars(2, 2);
    world.openLevel(2);
    EXPECT_EQ(world.find("completion_card"), nullptr);
    // Read after opening, so the difference below holds only what the last word earns.
    const int coins = world.app->coinsManager.coins();

    world.tapCell(2, 1);
    ASSERT_EQ(world.openedClue(), "بحر");
    world.type({"ح"});  // its first and last letters come from the across words
    world.settle(1000);
    ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
    // Coins and star are already granted while the card still waits for the word's pop-in.
    EXPECT_EQ(world.app->coinsManager.coins(), coins + 5);
    EXPECT_EQ(world.app->levelStars.get(2), 3);
    EXPECT_EQ(world.find("completion_card"), nullptr);  // after the pop-in of the word
    world.settle(800);
    EXPECT_NE(world.find("granted_star_3"), nullptr);
    // Only the newly earned star is granted on screen; the second was there before.
    EXPECT_EQ(world.find("granted_star_2"), nullptr);
    ASSERT_NE(world.find("completion_card"), nullptr);
    EXPECT_TRUE(world.showsText("أحسنت!"));
    EXPECT_TRUE(world.showsText("(حصلت على 5 مساعدات)"));
    for (int i = 1; i <= 3; ++i) EXPECT_NE(world.find("completion_star_" + std::to_string(i)), nullptr);
    EXPECT_EQ(world.fakes.count("allQuestionsSolved 2"), 1);
    // The next label stays out of sight over the gift line until the button has grown in.
    auto& nextLabel = world.get<engine::DisplayObject>("completion_next_text");
    EXPECT_EQ(nextLabel.alpha, 0);

    world.settle(2000);
    EXPECT_EQ(nextLabel.alpha, 1);
    EXPECT_EQ(nextLabel.xScale, 1);
    world.tap(world.get<engine::DisplayObject>("completion_next"));
    world.settle(1300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_levels");
}

TEST_F(CompletionTest, AFirstStarAnnouncesANewLevelAndReportsTheProgress) {
    world.app->settings.set(AppSettings::maxSolvedLevelKey, 0);
    // Three of the level's five clues are enough for the first star, granted on opening without
    // any play.
    world.solveOnDisk(1, {"جمباز", "جمل", "قلم"});
    world.openLevel(1);
    EXPECT_EQ(world.app->levelStars.get(1), 1);
    EXPECT_TRUE(world.showsText("تم فتح مرحلة جديدة!"));
    const engine::Bounds box = world.get<engine::DisplayObject>("new_level_box").contentBounds();
    const engine::Bounds text = world.get<engine::DisplayObject>("new_level_text").contentBounds();
    // The text has to lie inside the box on all four sides.
    EXPECT_GE(text.xMin, box.xMin);
    EXPECT_LE(text.xMax, box.xMax);
    EXPECT_GE(text.yMin, box.yMin);
    EXPECT_LE(text.yMax, box.yMax);
    // The card belongs to a fully solved board, and two clues are still open here.
    EXPECT_EQ(world.find("completion_card"), nullptr);
    EXPECT_EQ(world.fakes.count("report Progress/Solved/level_1"), 1);
    EXPECT_EQ(world.fakes.count("report StarsAgg/level_1/1"), 1);
    EXPECT_EQ(world.fakes.count("report Stars/level_1/1"), 1);
    world.settle(4500);
    EXPECT_EQ(world.find("new_level_banner"), nullptr);
}

TEST_F(CompletionTest, AFinishedBoardNeverShowsTheCardAgain) {
    // This board has a single clue, so solving it finishes the board and the first opening shows
    // the card.
    world.solveOnDisk(3, {"ام علي"});
    world.openLevel(3);
    ASSERT_NE(world.find("completion_card"), nullptr);
    world.go("scene_levels");
    world.openLevel(3);
    // The board is still solved on the second visit, so being solved can't be the only condition
    // for the card.
    EXPECT_EQ(world.find("completion_card"), nullptr);
}

}  // namespace
}  // namespace play
