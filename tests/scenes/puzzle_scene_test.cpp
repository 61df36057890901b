/*
 * Plays the puzzle screen in a headless game: it opens a clue from the board, enters letters,
 * moves the clock on and checks the screen, the sounds, the saved level and what the board gets
 * back. Most of the timing turns on the 500 ms between the last letter and the acceptance of a
 * right answer. Leaving before that drops the answer; after it the clue is saved and the board is
 * told it is solved. Before changing a settle, add up the ones ahead of it.
 */
#include <gtest/gtest.h>

#include "engine/display/rect.h"
#include "scenes/game_world.h"
#include "scenes/scene_puzzle.h"

namespace play {
namespace {

using game_testing::GameWorld;

class PuzzleTest : public ::testing::Test {
protected:
    // Level 3's one word, "ام علي", opened from the board.
    void openLevel3() {
        // The ASSERT below returns from this helper and not from the test that called it.
        world.openLevel(3);
        world.tapCell(1, 5);
        ASSERT_EQ(world.openedClue(), "ام علي");
    }
    // Loads the level afresh from the database instead of asking the screen, so it tells what was
    // saved. The solved clues are worked out before one is asked about. An answer that no clue has
    // gives false, just as an unsolved one does, so the spelling must match the level's, blank
    // included.
    bool solvedOnDisk(int level, const std::string& answer) {
        auto board = world.app->crosswordDB.loadPuzzle(level);
        board->updateNumOfSolvedClues();
        for (const Clue& clue : board->allClues())
            if (clue.getAnswer() == answer) return board->isClueSolve(clue);
        return false;
    }
    GameWorld world{game_testing::playOptions()};
};

TEST_F(PuzzleTest, AnAnswerWithABlankHasAPlacePerLetterAndIsComparedWithoutIt) {
    openLevel3();
    // The answer has six characters with its blank, and the holder has places for the five
    // letters.
    EXPECT_EQ(world.puzzle().keyboard()->wordHolder()->len(), 5);
    world.type({"ا", "م", "ع", "ل", "ي"});
    world.settle(440);  // the last key's tap and frame took 30 ms
    EXPECT_TRUE(world.scenes().nav.backDisabled);
    EXPECT_FALSE(solvedOnDisk(3, "ام علي"));
    // 30 + 440 + 40 makes 510 ms, just past the 500 at which the answer is accepted.
    world.settle(40);
    EXPECT_TRUE(solvedOnDisk(3, "ام علي"));
    EXPECT_EQ(world.played().back(), "res/sounds/correctAnswer2.mp3");
    world.settle(600);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_FALSE(world.scenes().nav.backDisabled);
    EXPECT_EQ(world.app->levelStars.get(3), 3);
}

TEST_F(PuzzleTest, HamzaOnAlifIsAWrongAnswer) {
    openLevel3();
    // The comparison does not treat أ as ا, so this one letter makes the whole word wrong.
    world.type({"أ", "م", "ع", "ل", "ي"});
    // Longer than the 500 ms a right answer takes, so an unsaved clue here means refused and not
    // still pending.
    world.settle(700);
    EXPECT_FALSE(solvedOnDisk(3, "ام علي"));
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_puzzle");
    EXPECT_EQ(world.played().back(), "res/sounds/wrongAnswer2.mp3");
    EXPECT_GT(world.get<engine::Image>("puzzle_cleaner").alpha, 0.9f);
    EXPECT_FALSE(world.scenes().nav.backDisabled);
    // The letters stay; the clear button sends them back.
    EXPECT_TRUE(world.puzzle().keyboard()->wordHolder()->isFull());
    world.tap(world.get<engine::Image>("puzzle_cleaner"));
    EXPECT_EQ(world.puzzle().keyboard()->getHiddenLetters().size(), 5u);
}

TEST_F(PuzzleTest, AnAlreadySolvedClueShowsFixedYellowLettersAndNoKeys) {
    // Done before the level opens, so that the board is loaded with the word already solved.
    world.solveOnDisk(1, {"جمباز", "جمل"});
    world.openLevel(1);
    world.drag({{2, 7}, {2, 6}});
    ASSERT_EQ(world.openedClue(), "جمباز");
    ScenePuzzle& puzzle = world.puzzle();
    EXPECT_TRUE(puzzle.alreadySolved());
    WordHolder& holder = *puzzle.keyboard()->wordHolder();
    EXPECT_EQ(holder.getValue(), "جمباز");
    // Places count from 1, and so do the rows and columns of the keys below.
    for (int place = 1; place <= holder.len(); ++place) {
        EXPECT_TRUE(holder.getTile(place)->fixed());
        EXPECT_EQ(holder.getTile(place)->bg().path(), "res/ui/board_piece_yellow_filled.png");
    }
    Keys& keys = *puzzle.keyboard()->keys();
    for (int r = 1; r <= keys.rows(); ++r)
        for (int c = 1; c <= keys.cols(); ++c) EXPECT_FALSE(keys.isShown({r, c}));
    for (const std::string& sound : world.played()) EXPECT_NE(sound, "res/sounds/showQTxt.mp3");
}

TEST_F(PuzzleTest, TheSolveReportGoesOutOnLevelsOneAndTwoOnly) {
    world.openLevel(1);
    world.tapCell(4, 8);
    ASSERT_EQ(world.openedClue(), "قلم");
    world.type({"ق", "ل", "م"});
    world.settle(1000);
    // The report is named by the level number, _sol_ and the answer. The scan after level 3
    // therefore looks for 3_sol_ anywhere in each call.
    EXPECT_EQ(world.fakes.count("reportOnce 1_sol_قلم"), 1);

    openLevel3();
    world.type({"ا", "م", "ع", "ل", "ي"});
    world.settle(1000);
    for (const std::string& call : world.fakes.calls) EXPECT_EQ(call.find("3_sol_"), std::string::npos);
}

TEST_F(PuzzleTest, TheBackButtonWithin500MsLeavesTheClueUnsolved) {
    openLevel3();
    world.type({"ا", "م", "ع", "ل", "ي"});
    // Still inside the 500 ms. The hardware key is ignored in that time, while the header's own
    // control works and leaves.
    world.settle(200);
    world.back();  // the key is off while the answer is accepted
    world.settle(50);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_puzzle");
    world.tap(world.get<engine::Rect>("header_back"), 10);
    world.settle(300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_EQ(world.board().params().getBool("solved"), false);
    // Runs past the 500 ms mark, to show that leaving called off the pending save.
    world.settle(1000);
    EXPECT_FALSE(solvedOnDisk(3, "ام علي"));
}

TEST_F(PuzzleTest, TheBackButtonAfter500MsReturnsSolved) {
    openLevel3();
    world.type({"ا", "م", "ع", "ل", "ي"});
    // Just past the mark: the clue is saved and the header's control is still there to be tapped.
    world.settle(520);
    world.tap(world.get<engine::Rect>("header_back"), 10);
    world.settle(300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_EQ(world.board().params().getBool("solved"), true);
    EXPECT_TRUE(solvedOnDisk(3, "ام علي"));
}

TEST_F(PuzzleTest, TheHardwareBackReturnsTheClueWithoutSolved) {
    openLevel3();
    world.back();
    world.settle(300);
    ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
    EXPECT_TRUE(world.board().params().has("clue"));
    // Leaving by the hardware key hands over the clue with no solved value, neither true nor
    // false.
    EXPECT_FALSE(world.board().params().has("solved"));
}

TEST_F(PuzzleTest, TheHeaderFollowsTheCoins) {
    openLevel3();
    world.app->coinsManager.update(7);
    world.settle(20);
    // Compared with the manager's own count, so the test does not depend on how many coins the
    // world starts with.
    EXPECT_EQ(world.get<engine::Text>("puzzle_coins").text(),
              std::to_string(world.app->coinsManager.coins()));
}

TEST_F(PuzzleTest, TypingTapsTheFirstShownKeyAndBackspaceTakesTheLastLetterBack) {
    openLevel3();
    // "h" is alif on the Arabic layout; an Arabic layout names the letter itself.
    EXPECT_TRUE(world.stage().key({"h", engine::KeyPhase::down}));
    EXPECT_TRUE(world.stage().key({"م", engine::KeyPhase::down}));
    WordHolder& holder = *world.puzzle().keyboard()->wordHolder();
    // Empty places read as blanks, so the value keeps its five characters: two letters and three
    // blanks here, one and four after the backspace.
    EXPECT_EQ(holder.getValue(), "ام   ");
    EXPECT_TRUE(world.stage().key({"backspace", engine::KeyPhase::down}));
    EXPECT_EQ(holder.getValue(), "ا    ");
    // Shift and "h" is alif with hamza above.
    EXPECT_TRUE(world.stage().key({"h", engine::KeyPhase::down, true}));
    EXPECT_EQ(holder.getValue(), "اأ   ");
    EXPECT_FALSE(world.stage().key({"f1", engine::KeyPhase::down}));
    world.stage().key({"back", engine::KeyPhase::down});
    world.settle(300);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
}

}  // namespace
}  // namespace play
