/*
 * Plays the board scene by touch and checks which clue opens, which cells are marked and when
 * marks and letters change. A test opens a level, taps or drags cells, and openedClue waits for
 * the slide and gives the puzzle's answer, or an empty string if the board stayed. After a puzzle
 * the board has to be back before cells are touched again, because the cell helpers cast the
 * current scene to SceneBoard. Words meant to be solved beforehand are stored before openLevel.
 */
#include <gtest/gtest.h>

#include "input/answer_layout.h"
#include "scenes/game_world.h"
#include "scenes/scene_board.h"
#include "ui/comm_utils.h"

namespace play {
namespace {

using comm::utils::scaleRatio;
using engine::TouchPhase;
using game_testing::GameWorld;

class BoardTest : public ::testing::Test {
protected:
    // Back from the puzzle by the hardware key, waiting for the board to show.
    void backToBoard() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(world.scenes().currentSceneName(), "scene_puzzle");
        world.back();
        waitForBoard();
    }
    // Runs at most 100 frames of 10 ms and stops at the first one with the board in place, so the
    // caller knows that moment to within 10 ms.
    void waitForBoard() {
        for (int i = 0;
             i < 100 && (world.scenes().isChanging() || world.scenes().currentSceneName() != "scene_board");
             ++i)
            world.engine().frame(10);
        ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
    }
    GameWorld world{game_testing::playOptions()};
};

TEST_F(BoardTest, TheCellsInUseAreCentredOnTheScreen) {
    // Level 1's words cover rows 2 to 8 and columns 3 to 8 of an 8 × 8 grid, so centring the whole
    // grid would fail.
    for (const int level : {1, 2, 3}) {
        world.openLevel(level);
        world.settle(2000);
        const Crossword& board = *world.board().currentCrossword();
        engine::Bounds used;
        for (int row = 1; row <= board.rows(); ++row)
            for (int col = 1; col <= board.cols(); ++col)
                if (board.isAvailable({row, col})) used.include(world.tile(row, col).contentBounds());
        EXPECT_NEAR((used.xMin + used.xMax) / 2, world.stage().contentWidth() / 2, 1) << "level " << level;
        EXPECT_NEAR((used.yMin + used.yMax) / 2, world.stage().contentHeight() / 2, 1) << "level " << level;
    }
}

TEST_F(BoardTest, ASingleTapOnACrossingAlternatesAcrossThenDown) {
    world.openLevel(1);
    world.tapCell(2, 7);
    EXPECT_EQ(world.openedClue(), "جمباز");
    backToBoard();
    // The five marks of جمباز come off 100 ms apart; a second lets them all go before the next
    // tap.
    world.settle(1000);
    world.tapCell(2, 7);
    EXPECT_EQ(world.openedClue(), "جمل");
}

TEST_F(BoardTest, ATapOpensTheUnsolvedWordWhenItsCrossingIsSolved) {
    world.solveOnDisk(1, {"جمباز"});
    world.openLevel(1);
    world.tapCell(2, 7);
    EXPECT_EQ(world.openedClue(), "جمل");
    backToBoard();
    world.settle(1000);
    // The alternation passes over the solved جمباز, so the second tap gives the down word again.
    world.tapCell(2, 7);
    EXPECT_EQ(world.openedClue(), "جمل");
}

TEST_F(BoardTest, ADragAlongASolvedWordOpensIt) {
    world.solveOnDisk(1, {"جمباز", "جمل"});
    world.openLevel(1);
    // Two cells inside the word are enough, and the direction of the drag picks the across word.
    world.drag({{2, 5}, {2, 4}});
    EXPECT_EQ(world.openedClue(), "جمباز");
    EXPECT_TRUE(world.puzzle().alreadySolved());
}

TEST_F(BoardTest, ATapOnACellOfSolvedWordsOnlyOpensNothing) {
    world.solveOnDisk(1, {"جمباز", "جمل"});
    world.openLevel(1);
    // Both words through this cell are solved. A drag would still open one, a tap doesn't.
    world.tapCell(2, 7);
    EXPECT_EQ(world.openedClue(), "");
    EXPECT_TRUE(world.selectedCells().empty());
}

TEST_F(BoardTest, DraggingBackShortensAndABendStopsThePath) {
    world.openLevel(1);
    world.touch(TouchPhase::began, 2, 7);
    world.touch(TouchPhase::moved, 2, 6);
    world.touch(TouchPhase::moved, 2, 5);
    // selectedCells goes row by row with rising columns, so the order here is not the order of
    // touching.
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{2, 5}, {2, 6}, {2, 7}}));
    world.touch(TouchPhase::moved, 2, 6);
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{2, 6}, {2, 7}}));
    world.touch(TouchPhase::ended, 2, 6);

    // Letting go with two cells marked opens the puzzle, and the slide has to end before
    // backToBoard can find it.
    world.settle(1500);
    backToBoard();
    world.settle(1000);
    world.touch(TouchPhase::began, 3, 7);
    world.touch(TouchPhase::moved, 2, 7);
    world.touch(TouchPhase::moved, 2, 6);  // turns from down to across
    // (2, 6) is a letter of جمباز, yet it stays out: the step from row 3 to row 2 tied the path to
    // column 7.
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{2, 7}, {3, 7}}));
}

TEST_F(BoardTest, BackWithoutSolvingUnmarksFromTheLastLetter100MsApart) {
    world.openLevel(1);
    world.tapCell(4, 8);
    ASSERT_EQ(world.openedClue(), "قلم");
    world.back();
    waitForBoard();  // shown within the last 10 ms
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{4, 6}, {4, 7}, {4, 8}}));
    // With up to 10 ms already gone, this ends at 85 to 95 ms, before the first unmarking at 100;
    // the next 20 reach 105 to 115, just after it.
    world.settle(85);
    EXPECT_EQ(world.selectedCells().size(), 3u);
    world.settle(20);
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{4, 7}, {4, 8}}));
    world.settle(100);
    EXPECT_EQ(world.selectedCells(), (std::vector<Cell>{{4, 8}}));
    world.settle(100);
    EXPECT_TRUE(world.selectedCells().empty());
    // Leaving the clue unsolved sets the three reminders.
    ASSERT_EQ(world.fakes.notifications.size(), 3u);
    EXPECT_EQ(world.fakes.notifications[0].text, "«أكتب ولا أقرأ…» الحل هو: قلم");
    EXPECT_EQ(world.fakes.notifications[2].afterSeconds, 14 * 86400 - 600);
}

TEST_F(BoardTest, ASolvedWordIsWrittenBeforeTheBoardShowsAndPopsIn120MsApart) {
    world.openLevel(1);
    world.tapCell(4, 8);
    ASSERT_EQ(world.openedClue(), "قلم");
    world.type({"ق", "ل", "م"});
    world.settle(790);  // 500 ms check, then 300 ms for a text clue
    // Stops at the board's first frame; a longer wait would miss the start of the pop-in.
    waitForBoard();
    for (Cell cell : std::vector<Cell>{{4, 8}, {4, 7}, {4, 6}})
        EXPECT_TRUE(world.board().tileAt(cell)->isSet());
    EXPECT_TRUE(world.board().tileAt({4, 7})->letterText()->worldVisible());
    EXPECT_NEAR(world.tile(4, 8).xScale, 1.1f, 0.02f);
    world.settle(510);  // first letter done at 120 + 400
    EXPECT_NEAR(world.tile(4, 8).xScale, 1.0f, 0.02f);
    EXPECT_GT(world.tile(4, 6).xScale, 1.02f);  // the third starts at 360
    // The third letter runs from 360 to 760, so it is still large at 510 and at rest by 810.
    world.settle(300);
    EXPECT_NEAR(world.tile(4, 6).xScale, 1.0f, 0.001f);
}

TEST_F(BoardTest, AWordFilledThroughItsCrossingsCountsAsSolved) {
    // Read from column 3 leftwards, these down words spell ب ا ب in row 1 and ت م ر in row 3, so
    // باب and تمر are complete although neither was solved itself.
    world.solveOnDisk(2, {"بيت", "امم", "بحر"});
    world.openLevel(2);
    EXPECT_EQ(world.app->levelStars.get(2), 3);
    EXPECT_TRUE(world.board().currentCrossword()->isSolved());
    EXPECT_NE(world.find("completion_card"), nullptr);
}

TEST_F(BoardTest, BackLeavesToTheLevelsAfterTheFlyOut) {
    world.openLevel(1);
    world.back();
    world.settle(790);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    world.settle(400);
    EXPECT_EQ(world.fakes.count("fullScreen P1 " + std::to_string(world.app->configuration.getInt(
                                                       AppConfiguration::adsFsSpanSec))),
              1);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_levels");
}

TEST(ScaleRatio, ShrinksBelow720) {
    // Not the plain quotient, as 600 / 720 would be about 0.833.
    EXPECT_FLOAT_EQ(scaleRatio(600), 0.8125f);
    EXPECT_FLOAT_EQ(scaleRatio(720), 1.0f);
}

}  // namespace
}  // namespace play
