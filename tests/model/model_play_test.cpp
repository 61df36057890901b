// Plays a small database through the model the way the board and puzzle scenes do, then
// restarts every module on the same documents folder and checks that nothing was lost.
#include <gtest/gtest.h>

#include <memory>

#include "model/model_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(ModelPlay, ProgressSurvivesARestart) {
    testing_support::TempDir dir;
    // Fourteen boards fill two packs, levels 1 to 9 and 10 to 14. Level 13 lies in the second one,
    // where its board is drawn from 13 and 14.
    const auto databaseFile = model_fixture::writeDatabase(dir.path(), model_fixture::database(14));
    model_fixture::FakeRemote remote;
    auto model = std::make_unique<model_fixture::Model>(dir / "documents", databaseFile, remote);
    ASSERT_EQ(model->crosswordDB.packs().size(), 2u);
    // This refers into the first model's pack list, so it must not be used after model.reset();
    // the check after the restart fetches the pack again.
    const PackInfo& second = model->crosswordDB.packs()[1];
    EXPECT_FALSE(model->levelProgress.isOpen(second));

    // Level 1: reveal a letter, clear decoys, then solve every word.
    {
        auto board = model->crosswordDB.loadPuzzle(model->levelMapper.getLevel(1));
        Clue& lion = *board->getClue(Direction::down, {1, 3});
        model->coinsManager.update(-2);
        board->revealLetter(lion, 2);
        Clue& book = *board->getClue(Direction::across, {1, 5});
        book.removeExtra({"س", "ش"});
        for (const Clue& clue : board->allClues()) board->clueSolved(clue);
        const StarsProgress progress = model->levelProgress.updateProgress(1, *board);
        EXPECT_EQ(progress.newStars, 3);
        EXPECT_TRUE(board->isSolved());
    }
    // Levels 2 to 6 solved in full open the second pack at 18 stars.
    bool opened = false;
    for (int level = 2; level <= 6; ++level) {
        auto board = model->crosswordDB.loadPuzzle(model->levelMapper.getLevel(level));
        for (const Clue& clue : board->allClues()) board->clueSolved(clue);
        // The flag is overwritten at each level, so the check after the loop sees level 6 alone:
        // 15 stars before it, 18 after it.
        opened = model->levelProgress.updateProgress(level, *board).openedNewPack;
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(model->levelProgress.isOpen(second));

    // Level 13 draws a board, and is left half solved with a hint under way.
    const int board13 = model->levelMapper.getLevel(13);
    EXPECT_TRUE(board13 == 13 || board13 == 14);
    {
        auto board = model->crosswordDB.loadPuzzle(board13);
        board->clueSolved(board->allClues()[0]);
        board->clueSolved(board->allClues()[1]);
        // The five words sit on separate rows and share no cell, so the letter later found in the
        // third clue can come only from this reveal, and the fifth clue stays blank. Two clues
        // solved of five earn no star.
        board->revealLetter(board->allClues()[2], 1);
        model->clueHintsState.set(board->allClues()[3].clueId(), 1);
        EXPECT_EQ(model->levelProgress.updateProgress(13, *board).newStars, 0);
    }
    const int coins = model->coinsManager.coins();
    EXPECT_EQ(coins, 10 - 2 + 6 * 5);

    // The old model has to go first: assigning the new one directly would build its modules on the
    // folder while the old ones still existed.
    model.reset();
    // Seed 99 replaces the default 7, so that level 13 must get its board back from the documents
    // folder and not from repeating the same draw.
    model = std::make_unique<model_fixture::Model>(dir / "documents", databaseFile, remote, 99);

    EXPECT_EQ(model->coinsManager.coins(), coins);
    EXPECT_EQ(model->levelStars.total(), 18);
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(model->levelStars.get(level), 3);
    EXPECT_EQ(model->settings.getInt(AppSettings::maxOpenedPack), 2);
    EXPECT_EQ(model->settings.getInt(AppSettings::Ach_3Stars), 6);
    EXPECT_EQ(model->settings.getInt(AppSettings::newGratedStars), 6);
    EXPECT_TRUE(model->levelProgress.isOpen(model->crosswordDB.packs()[1]));
    EXPECT_EQ(model->levelMapper.getLevel(13), board13);

    auto first = model->crosswordDB.loadPuzzle(1);
    first->updateNumOfSolvedClues();
    EXPECT_TRUE(first->isSolved());
    // "كتاب" has 4 letters and 10 extra ones. Twelve keys leave room for 8 of them, "سشصضطظعغ",
    // and taking away two before the restart leaves these 6.
    EXPECT_EQ(first->getClue(Direction::across, {1, 5})->getAnswerExtra(), "صضطظعغ");

    auto half = model->crosswordDB.loadPuzzle(board13);
    half->updateNumOfSolvedClues();
    EXPECT_EQ(half->getNumOfSolvedClues(), 2);
    EXPECT_EQ(half->getExposedLetters(half->allClues()[2]).size(), 1u);
    EXPECT_EQ(half->getExposedLetters(half->allClues()[4]).size(), 0u);
    EXPECT_EQ(model->clueHintsState.get(half->allClues()[3].clueId()), 1);
    EXPECT_EQ(model->levelProgress.updateProgress(13, *half).newStars, 0);
}

}  // namespace
