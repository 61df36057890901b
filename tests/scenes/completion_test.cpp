/*
 * Brings boards to completion and checks what follows: stars, coins, the banner for a new level,
 * the completion card with its rank line, and the reports sent out. The scene tests store solved
 * clues first and then open the level; some boards are complete at that point, others need one
 * last letter typed. Each wait moves the engine's time by a fixed span, so the numbers are tied to
 * the lengths of the animations. The preview and rank rules are also tested directly, without a
 * world.
 */
#include <gtest/gtest.h>

#include "scenes/game_world.h"
#include "scenes/level_completion.h"
#include "storage/app_settings.h"

namespace play {
namespace {

using game_testing::GameWorld;

TEST(CompletionTexts, PreviewAndRankRule) {
    // Each step uncovers more, with two underscores for the rest: of these six characters, space
    // included, step 1 keeps three, step 2 five and step 3 all. The two-letter answer below is
    // shown whole from the first step.
    EXPECT_EQ(answerPreview("ام علي", 1), "ام __");
    EXPECT_EQ(answerPreview("ام علي", 2), "ام عل__");
    EXPECT_EQ(answerPreview("ام علي", 3), "ام علي");
    for (int step = 1; step <= 3; ++step) EXPECT_EQ(answerPreview("قط", step), "قط");

    // Both flags must be true and the two numbers at most five apart: 20 and 15 pass, 20 and 14 do
    // not, nor do 5 and 15.
    EXPECT_FALSE(showRankLine(true, true, 20, 14));
    EXPECT_TRUE(showRankLine(true, true, 20, 15));
    EXPECT_FALSE(showRankLine(true, true, 5, 15));
    EXPECT_FALSE(showRankLine(true, false, 20, 15));
    EXPECT_FALSE(showRankLine(false, true, 20, 15));
}

class CompletionTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no stars, coins or solved clues
    // carry over from one to the next.
    GameWorld world{game_testing::playOptions()};
};

TEST_F(CompletionTest, TheLastClueOfATwoStarBoardGrantsTheThirdStarFiveCoinsAndTheCard) {
    world.solveOnDisk(2, {"باب", "تمر", "بيت", "امم"});  // بحر is left: its middle letter
    // With two stars already stored, the last clue can earn only the third; the missing
    // granted_star_2 below confirms that the earlier ones aren't granted again.
    world.setStars(2, 2);
    world.openLevel(2);
    EXPECT_EQ(world.find("completion_card"), nullptr);
    // Read after the level has opened, so that the later comparison measures only what the last
    // clue pays.
    const int coins = world.app->coinsManager.coins();

    // Row 2 has no across word on this board, so the tap can open only the down clue of column 1.
    world.tapCell(2, 1);
    ASSERT_EQ(world.openedClue(), "بحر");
    world.type({"ح"});  // its first and last letters come from the across words
    world.settle(1000);
    ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
    // Coins and star are already stored while the card is still absent, so the reward does not
    // wait for the animation.
    EXPECT_EQ(world.app->coinsManager.coins(), coins + 5);
    EXPECT_EQ(world.app->levelStars.get(2), 3);
    EXPECT_EQ(world.find("completion_card"), nullptr);  // after the pop-in of the word
    world.settle(800);
    EXPECT_NE(world.find("granted_star_3"), nullptr);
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
    // Puts the stored maximum below level 1, so that its first star counts as new progress.
    world.app->settings.set(AppSettings::maxSolvedLevelKey, 0);
    // Three of the board's five clues are enough for one star. Nothing is typed afterwards:
    // opening the board grants it.
    world.solveOnDisk(1, {"جمباز", "جمل", "قلم"});
    world.openLevel(1);
    EXPECT_EQ(world.app->levelStars.get(1), 1);
    EXPECT_TRUE(world.showsText("تم فتح مرحلة جديدة!"));
    const engine::Bounds box = world.get<engine::DisplayObject>("new_level_box").contentBounds();
    const engine::Bounds text = world.get<engine::DisplayObject>("new_level_text").contentBounds();
    EXPECT_GE(text.xMin, box.xMin);
    EXPECT_LE(text.xMax, box.xMax);
    EXPECT_GE(text.yMin, box.yMin);
    EXPECT_LE(text.yMax, box.yMax);
    EXPECT_EQ(world.find("completion_card"), nullptr);
    EXPECT_EQ(world.fakes.count("report Progress/Solved/level_1"), 1);
    EXPECT_EQ(world.fakes.count("report StarsAgg/level_1/1"), 1);
    EXPECT_EQ(world.fakes.count("report Stars/level_1/1"), 1);
    // The banner has to leave by itself, without a tap.
    world.settle(4500);
    EXPECT_EQ(world.find("new_level_banner"), nullptr);
}

// A rank stored by an earlier refresh close to the total: the card grows for the rank line,
// whose number counts down to the rank on one line with its label, inside the card.
TEST_F(CompletionTest, TheRankLineCountsDownToTheStoredRankInsideTheCard) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "with the rank" : "without it");
        // Each pass needs the board unfinished and its own stored rank, so it builds a world
        // instead of using the fixture's.
        GameWorld game(game_testing::playOptions());
        game.setStars(1, 3);
        game.setStars(3, 3);
        game.setStars(2, 2);
        game.app->settings.set(AppSettings::rankNum, 123);
        // The last clue lifts level 2 to three stars, and 3 + 3 + 3 makes 9. A rank stored at 9 is
        // current, while one stored at 3 is six away, one more than the rule allows.
        game.app->settings.set(AppSettings::rankOnLevel, shown ? 9 : 3);  // the total will be 9
        game.solveOnDisk(2, {"باب", "تمر", "بيت", "امم"});
        game.openLevel(2);
        game.tapCell(2, 1);
        ASSERT_EQ(game.openedClue(), "بحر");
        game.type({"ح"});
        game.settle(1800);
        ASSERT_NE(game.find("completion_card"), nullptr);
        const float height = game.get<engine::DisplayObject>("completion_body").height();
        if (!shown) {
            EXPECT_EQ(game.find("completion_rank_line"), nullptr);
            EXPECT_FLOAT_EQ(height, 391);
            continue;
        }
        EXPECT_FLOAT_EQ(height, 391 + 160);
        auto& number = game.get<engine::Text>("completion_rank");
        // Small steps catch the first number before the count moves on, and the limit of 4000 ms
        // makes a count that never starts fail instead of hanging.
        for (int waited = 0; number.text().empty() && waited < 4000; waited += 10) game.settle(10);
        EXPECT_EQ(number.text(), "246") << "the count starts at twice a three-digit rank";
        game.settle(2500);
        EXPECT_EQ(number.text(), "123");
        const engine::Bounds card = game.get<engine::DisplayObject>("completion_body").contentBounds();
        const engine::Bounds label = game.get<engine::DisplayObject>("completion_rank_label").contentBounds();
        const engine::Bounds digits = number.contentBounds();
        EXPECT_LE(digits.xMax, label.xMin + 1) << "the number stands left of its label";
        // Each span starts before the other ends, so number and label overlap vertically, which is
        // what standing on one line means here.
        EXPECT_LT(digits.yMin, label.yMax);
        EXPECT_GT(digits.yMax, label.yMin);
        EXPECT_GE(digits.xMin, card.xMin);
        EXPECT_LE(label.xMax, card.xMax);
    }
}

TEST_F(CompletionTest, TheRankRefreshKeepsOnlyARankCloseToTheTotal) {
    const struct {
        int score;
        bool kept;
    } cases[] = {{9, true}, {10, true}, {11, false}};
    // The player's total is 9 in every case. A leaderboard score one above it is still accepted,
    // one two above it is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        GameWorld game(game_testing::playOptions());
        game.fakes.connected = true;
        game.setStars(1, 3);
        game.setStars(3, 3);
        game.solveOnDisk(2, {"باب", "تمر", "بيت", "امم"});
        game.setStars(2, 2);
        game.openLevel(2);
        game.tapCell(2, 1);
        ASSERT_EQ(game.openedClue(), "بحر");
        game.type({"ح"});
        game.settle(1800);
        ASSERT_TRUE(game.fakes.scoreAnswer);
        // The fake holds on to the callback of the score request, so the test decides when the
        // answer comes and what it says. The assertion before it stops the case if no request was
        // made.
        game.fakes.scoreAnswer({.leaderboardId = "korba_leader", .score = c.score, .rank = 7});
        EXPECT_EQ(game.app->settings.getInt(AppSettings::rankNum) == 7, c.kept);
        // Stored beside the rank is the player's own total: the case with a score of 10 still
        // expects 9.
        EXPECT_EQ(game.app->settings.getInt(AppSettings::rankOnLevel) == 9, c.kept);
    }
}

TEST_F(CompletionTest, AFinishedBoardNeverShowsTheCardAgain) {
    // This board has a single word, so it is already complete when first opened and the card comes
    // without any typing. The second opening finds the same solved board and must stay without it.
    world.solveOnDisk(3, {"ام علي"});
    world.openLevel(3);
    ASSERT_NE(world.find("completion_card"), nullptr);
    world.go("scene_levels");
    world.openLevel(3);
    EXPECT_EQ(world.find("completion_card"), nullptr);
}

}  // namespace
}  // namespace play
