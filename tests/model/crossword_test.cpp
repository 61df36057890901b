/*
 * Checks how boards loaded through CrosswordDb lay out words, show letters, choose a direction,
 * trim extra letters and come back after a restart. A fixture test calls `open` first, because
 * `db` and `stores` are null until then; it writes the json document to a temporary folder and
 * builds the database from it. `loadPuzzle` then gives a board by its number, and the test acts on
 * that board and reads it back. Saved state lives in the documents folder, which outlasts
 * `restart`. Messages are checked through a ConsoleCapture that has to exist before the call that
 * prints them. The last test needs no fixture and compares two ways of building the same database.
 */
#include "model/crossword.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/console.h"
#include "model/crossword_db.h"
#include "model/model_fixture.h"
#include "support/temp_dir.h"

namespace {

using model_fixture::board;
using model_fixture::clue;
using model_fixture::json;

// A database on disk and the stores of one documents folder; `restart` rebuilds both as a new
// run of the app would.
class BoardTest : public ::testing::Test {
protected:
    // The path is kept in `databaseFile_` so that a later `restart` reads the same file without
    // writing it again.
    void open(const json& document) {
        databaseFile_ = model_fixture::writeDatabase(dir_.path(), document);
        restart();
    }
    void restart() {
        // The database was built on `*stores`, so it goes first. The old stores go before new ones
        // are made; a plain assignment would build the new ones on the same folder while the old
        // ones still existed.
        db.reset();
        stores.reset();
        stores = std::make_unique<comm::DataSavers>(model_fixture::documentsFolder(dir_ / "documents"));
        db = std::make_unique<CrosswordDb>(databaseFile_, *stores);
    }
    // Gives a test the store of saved board records, so it can plant one after `open` and before
    // `loadPuzzle` reads it.
    comm::DataSaver& puzzlesStats() { return stores->open(CrosswordDb::puzzlesStatsStore); }

    // Members are destroyed in reverse order, so the folder declared first outlives the stores and
    // the database built on it.
    testing_support::TempDir dir_;
    std::filesystem::path databaseFile_;
    std::unique_ptr<comm::DataSavers> stores;
    std::unique_ptr<CrosswordDb> db;
};

TEST_F(BoardTest, CluesStartingAtOneCellRunLeftAndDown) {
    // Both words have five letters and start at row 2, column 7; the fourth argument 2 makes the
    // second one run down. Leftwards the first ends at column 3, downwards the second ends at row
    // 6, both inside 8 x 8.
    open(json::array({board("c_1", 8, 8, json::array({clue("مدرسة", 2, 7), clue("مكتبة", 2, 7, 2)}))}));
    auto crossword = db->loadPuzzle(1);
    ASSERT_TRUE(crossword);
    const Clue& across = crossword->acrossClues()[0];
    const Clue& down = crossword->downClues()[0];

    // The separator carries the direction, "-" across and "|" down. Without it two words that
    // start at one cell would share an id.
    EXPECT_EQ(across.clueId(), "c_1:2-7");
    EXPECT_EQ(down.clueId(), "c_1:2|7");
    EXPECT_TRUE(across.isCross());
    EXPECT_FALSE(down.isCross());
    EXPECT_EQ(across.getPlacement(), (Cell{2, 7}));
    EXPECT_EQ(across.getPositions(), (std::vector<Cell>{{2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}}));
    EXPECT_EQ(down.getPositions(), (std::vector<Cell>{{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}));
    // Comparing addresses shows that getClue hands out the board's own clue, so changes made
    // through it reach the board.
    EXPECT_EQ(crossword->getClue(Direction::across, {2, 7}), &across);
    EXPECT_EQ(crossword->getClue(Direction::down, {2, 7}), &down);
    // The lookup goes by a word's first cell only: (2,6) is the second letter of the across word
    // and still finds nothing.
    EXPECT_EQ(crossword->getClue(Direction::across, {2, 6}), nullptr);
}

TEST_F(BoardTest, BlanksSeparateWordsButTakeNoCell) {
    open(json::array({board("c_1", 3, 6, json::array({clue("يد فم", 2, 5, 1, "ابتثجحخدذرزس")}))}));
    auto crossword = db->loadPuzzle(1);
    const Clue& words = crossword->acrossClues()[0];

    // Cells and characters are counted apart: four letters fill columns 5 to 2, while the answer
    // text has five characters with its blank.
    EXPECT_EQ(words.answerLen(), 4);
    EXPECT_EQ(words.getAnswer(), "يد فم");
    EXPECT_EQ(words.getAnswer(true), "يدفم");
    EXPECT_EQ(words.getPositions().back(), (Cell{2, 2}));
    // With 6 columns, row 2, column 3 is index 6 + 3 = 9. It holds the third letter, the first
    // after the blank, so the blank did not push the second word one cell further left.
    EXPECT_EQ(crossword->getLetter(cellToIndex({2, 3}, 6)), "ف");
    // 5 characters with the blank leave room for 7 extra letters.
    EXPECT_EQ(words.getAnswerExtra(), "ابتثجحخ");
}

TEST_F(BoardTest, SolvedAndRevealedLettersShowInEveryWordThroughTheirCells) {
    open(json::array({model_fixture::crossingBoard()}));
    auto crossword = db->loadPuzzle(1);
    const Clue& book = *crossword->getClue(Direction::across, {1, 5});
    const Clue& dog = *crossword->getClue(Direction::down, {1, 5});
    const Clue& lion = *crossword->getClue(Direction::down, {1, 3});

    EXPECT_EQ(crossword->getLetter(cellToIndex({1, 5}, 5)), "ك");
    EXPECT_EQ(crossword->getLetter(cellToIndex({1, 3}, 5)), "ا");
    // A cell that no word covers gives an empty text, not a failure.
    EXPECT_EQ(crossword->getLetter(cellToIndex({5, 1}, 5)), "");
    // (3,3) is the last letter of "اسد". (2,4) lies in the grid but in no word, and the next two
    // cells lie above and to the right of the grid.
    EXPECT_TRUE(crossword->isAvailable({3, 3}));
    EXPECT_FALSE(crossword->isAvailable({2, 4}));
    EXPECT_FALSE(crossword->isAvailable({0, 5}));
    EXPECT_FALSE(crossword->isAvailable({1, 6}));
    // A word cell that is still hidden has no value, although getLetter already knows its letter.
    EXPECT_EQ(crossword->getCellValue({1, 5}), std::nullopt);

    // Solving the across word shows its four cells, (1,5) to (1,2). Two of them are also the first
    // cells of the down words, so each down word gains its letter 1 without being touched.
    crossword->clueSolved(book);
    EXPECT_EQ(crossword->getCellValue({1, 2}), "ب");
    EXPECT_EQ(crossword->getExposedLetters(dog), (std::vector<ExposedLetter>{{1, "ك"}}));
    EXPECT_EQ(crossword->getExposedLetters(lion), (std::vector<ExposedLetter>{{1, "ا"}}));

    // Letter positions count from 1, so 3 is the last letter of this three-letter word and both 4
    // and 0 fall outside it.
    crossword->revealLetter(lion, 3);
    crossword->revealLetter(lion, 4);  // past the word: nothing
    crossword->revealLetter(lion, 0);
    EXPECT_EQ(crossword->getExposedLetters(lion), (std::vector<ExposedLetter>{{1, "ا"}, {3, "د"}}));
    // Letter 2 is still hidden, and a word counts as solved only when its whole run of cells
    // shows.
    EXPECT_FALSE(crossword->isClueSolve(lion));

    crossword->updateNumOfSolvedClues();
    EXPECT_EQ(crossword->getNumOfSolvedClues(), 1);
    // This fills the last gap in "اسد". The word then counts as solved although clueSolved was not
    // called for it, because the count looks at the cells. Two of three words are done, so the
    // board is not.
    crossword->revealLetter(lion, 2);
    crossword->updateNumOfSolvedClues();
    EXPECT_EQ(crossword->getNumOfSolvedClues(), 2);
    EXPECT_FALSE(crossword->isSolved());
    crossword->clueSolved(dog);
    crossword->updateNumOfSolvedClues();
    EXPECT_TRUE(crossword->isSolved());
}

TEST_F(BoardTest, SavedContentIsReadByCellIndex) {
    // The second word starts at (2,1), the first cell after a full row of 8, where a mistake of
    // one in the index arithmetic would show.
    open(json::array({board("c_1", 8, 8, json::array({clue("مدرسة", 1, 5), clue("نور", 2, 1, 2)}))}));
    // The content has one character for each cell, row by row from column 1, and "1" means shown.
    // The only "1" is the fifth character, which is row 1, column 5.
    puzzlesStats().set(
        "c_1",
        {{"content", "0000100000000000000000000000000000000000000000000000000000000000"}, {"solved", 0}});
    auto crossword = db->loadPuzzle(1);
    EXPECT_EQ(crossword->getCellValue({1, 5}), "م");
    EXPECT_EQ(crossword->getCellValue({1, 4}), std::nullopt);
    // An index counts from 1 as (row - 1) x columns + column. With 8 columns, 5 stays in row 1 and
    // 9 = 8 + 1 opens row 2.
    EXPECT_EQ(indexToCell(5, 8), (Cell{1, 5}));
    EXPECT_EQ(indexToCell(9, 8), (Cell{2, 1}));
    EXPECT_EQ(cellToIndex({2, 1}, 8), 9);
}

TEST_F(BoardTest, DamagedSavedContentHidesTheCellsItCannotTell) {
    struct Case {
        const char* name;
        json saved;
        // Cells expected to show; the check loop requires each of the other cells to be hidden.
        std::vector<Cell> shown;
        const char* line;
    };
    // On 5 columns, "0000110" marks indexes 5 and 6, which are (1,5) and (2,1); the 18 cells past
    // its end stay hidden. In the second text index 3 and index 6 are "1", giving (1,3) and (2,1),
    // while each "x" hides only its own cell. A record without a content text hides the whole
    // board, even if it claims a solved word.
    const std::vector<Case> cases = {
        {"too short", {{"content", "0000110"}, {"solved", 0}}, {{1, 5}, {2, 1}}, "7 characters for 25 cells"},
        {"foreign characters",
         {{"content", "0010x1x000000000000000000"}, {"solved", 0}},
         {{1, 3}, {2, 1}},
         "with characters other than 0 and 1"},
        {"content not a text", {{"content", 5}, {"solved", 1}}, {}, "has no saved content"},
        {"not a record", "1111", {}, "has no saved content"},
    };
    open(json::array({model_fixture::crossingBoard()}));
    for (const Case& c : cases) {
        // Each pass overwrites the record of the same board, and the next loadPuzzle reads it
        // afresh from the store.
        puzzlesStats().set("c_1", c.saved);
        engine::ConsoleCapture console;
        auto crossword = db->loadPuzzle(1);
        // Going through all 25 cells also catches a damaged text that shows too much, not just one
        // that shows too little.
        for (int index = 1; index <= 25; ++index) {
            const Cell cell = indexToCell(index, 5);
            const bool expected = std::find(c.shown.begin(), c.shown.end(), cell) != c.shown.end();
            EXPECT_EQ(crossword->cellStatus(cell), expected ? 1 : 0) << c.name << ", cell " << index;
        }
        EXPECT_TRUE(console.contains("puzzles_stats_file: board c_1")) << c.name;
        EXPECT_TRUE(console.contains(c.line)) << c.name;
    }
}

TEST_F(BoardTest, TapsOnCrossingsAlternateAcrossEveryBoardOfTheRun) {
    // Two boards with the same layout but different ids, so the only thing that can make their
    // answers differ is the shared turn.
    open(json::array({model_fixture::crossingBoard("c_1"), model_fixture::crossingBoard("c_2")}));
    auto first = db->loadPuzzle(1);
    auto second = db->loadPuzzle(2);
    // A list of one cell is a tap. (1,5) starts both an across and a down word, so the cell alone
    // does not settle the direction.
    const std::vector<Cell> crossing{{1, 5}};

    // The turn belongs to the database's run, not to a board: across on the first board makes the
    // next tap down, even on the second board.
    EXPECT_EQ(first->orientation(crossing), Direction::across);
    EXPECT_EQ(second->orientation(crossing), Direction::down);
    EXPECT_EQ(first->orientation(crossing), Direction::across);
    // Cells of one word only, or of none, do not move the alternation.
    EXPECT_EQ(first->orientation({{2, 5}}), Direction::down);
    // (1,4) belongs to the across word only, so the answer is fixed. (5,1) and an empty list
    // belong to no word and give no direction.
    EXPECT_EQ(first->orientation({{1, 4}}), Direction::across);
    EXPECT_EQ(first->orientation({{5, 1}}), std::nullopt);
    EXPECT_EQ(first->orientation({}), std::nullopt);
    // The last crossing tap gave across, and the four calls between did not use up the turn, so
    // this one is down.
    EXPECT_EQ(second->orientation(crossing), Direction::down);

    // With the across word solved, only the down word is left to pick, so repeated taps stay on
    // it. Once both are solved the tap has nothing to choose.
    second->clueSolved(*second->getClue(Direction::across, {1, 5}));
    EXPECT_EQ(second->orientation(crossing), Direction::down);
    EXPECT_EQ(second->orientation(crossing), Direction::down);
    second->clueSolved(*second->getClue(Direction::down, {1, 5}));
    EXPECT_EQ(second->orientation(crossing), std::nullopt);

    // A new run starts the alternation over.
    restart();
    auto again = db->loadPuzzle(1);
    EXPECT_EQ(again->orientation(crossing), Direction::across);
}

TEST_F(BoardTest, DragsFollowTheirFirstTwoCells) {
    open(json::array({model_fixture::crossingBoard()}));
    auto crossword = db->loadPuzzle(1);
    // Two cells in one row mean across, whichever way the finger went; two in one column mean
    // down. The turn into row 2 at the third cell of the next drag changes nothing.
    EXPECT_EQ(crossword->orientation({{1, 3}, {1, 4}}), Direction::across);
    EXPECT_EQ(crossword->orientation({{1, 4}, {1, 3}, {2, 3}}), Direction::across);
    EXPECT_EQ(crossword->orientation({{1, 3}, {2, 3}}), Direction::down);
    EXPECT_EQ(crossword->orientation({{1, 5}, {1, 4}}), Direction::across);  // no alternation
    // The drag before also began on the crossing and gave across. If it had used up a turn, this
    // first tap would come out down.
    EXPECT_EQ(crossword->orientation({{1, 5}}), Direction::across);
}

TEST_F(BoardTest, WordHeadsAreTheRightmostAndTopmostCellsOfTheRun) {
    open(json::array({model_fixture::crossingBoard()}));
    auto crossword = db->loadPuzzle(1);
    // The walk goes right from (1,2) over (1,3) and (1,4) and stops at (1,5), the edge of the
    // grid.
    EXPECT_EQ(crossword->cellsHead(Direction::across, {{1, 2}}), (Cell{1, 5}));
    // The first cell of the list decides: from (3,3) the walk goes up column 3 to (1,3), and
    // (3,4), which is in no word, plays no part.
    EXPECT_EQ(crossword->cellsHead(Direction::down, {{3, 3}, {3, 4}}), (Cell{1, 3}));
    // No down word passes through (1,4), so the run is one cell long and the cell is its own head.
    EXPECT_EQ(crossword->cellsHead(Direction::down, {{1, 4}}), (Cell{1, 4}));
    EXPECT_EQ(crossword->cellsHead(Direction::across, {}), std::nullopt);
}

TEST_F(BoardTest, RemovingExtraLettersTakesOneOccurrenceEach) {
    open(json::array({board("c_1", 3, 3, json::array({clue("باب", 1, 3, 1, "سسشسق")}))}));
    auto crossword = db->loadPuzzle(1);
    Clue& door = crossword->acrossClues()[0];
    // Two of the three "س" go, taken from the front, which leaves "شسق". "ك" is not among the
    // letters and is passed over.
    door.removeExtra({"س", "س", "ك"});
    EXPECT_EQ(door.getAnswerExtra(), "شسق");
    door.removeExtra({"ق", "ق"});
    EXPECT_EQ(door.getAnswerExtra(), "شس");
    // The shortened text is in the store under the clue's id at once, with no call to saveStatus.
    EXPECT_EQ(stores->open(CrosswordDb::cluesStatsStore).get("c_1:1-3"), "شس");
}

TEST_F(BoardTest, PictureKindsAreToldByFolder) {
    struct Case {
        const char* q;
        bool cam, flag, map, thel, equ, zoom, image;
    };
    // The folder name need not match the kind: "flg" is a flag and "clz" a zoom. A picture in
    // another folder, such as "fam2", is an image of none of the six kinds, and plain text is no
    // image.
    const std::vector<Case> cases = {
        {"cam/eiffel.jpg", true, false, false, false, false, false, true},
        {"flg/eg.png", false, true, false, false, false, false, true},
        {"map/nile.png", false, false, true, false, false, false, true},
        {"thel/cat.png", false, false, false, true, false, false, true},
        {"equ/e1.png", false, false, false, false, true, false, true},
        {"clz/eye.jpg", false, false, false, false, false, true, true},
        {"fam2/poet.png", false, false, false, false, false, false, true},
        {"عاصمة مصر", false, false, false, false, false, false, false},
    };
    json clues = json::array();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        // Rows 1, 3, up to 15 leave an empty row between words, so no two touch, and three letters
        // from column 3 fill the width of 3 exactly.
        json record = clue("نيل", static_cast<int>(2 * k + 1), 3);
        record["q"] = cases[k].q;
        clues.push_back(record);
    }
    open(json::array({board("c_1", 16, 3, clues)}));
    auto crossword = db->loadPuzzle(1);
    // The across clues keep the order of the records, so index k finds the clue made from case k.
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Clue& c = crossword->acrossClues()[k];
        const Case& expected = cases[k];
        EXPECT_EQ(c.isCam(), expected.cam) << expected.q;
        EXPECT_EQ(c.isFlag(), expected.flag) << expected.q;
        EXPECT_EQ(c.isMap(), expected.map) << expected.q;
        EXPECT_EQ(c.isThel(), expected.thel) << expected.q;
        EXPECT_EQ(c.isEqu(), expected.equ) << expected.q;
        EXPECT_EQ(c.isZoom(), expected.zoom) << expected.q;
        EXPECT_EQ(c.isImage(), expected.image) << expected.q;
    }
}

TEST_F(BoardTest, HalfSolvedBoardReopensAsItWasAfterARestart) {
    open(json::array({model_fixture::crossingBoard()}));
    {
        // The inner block ends this board's use before the restart, so what is checked afterwards
        // comes from the stores.
        auto crossword = db->loadPuzzle(1);
        crossword->clueSolved(*crossword->getClue(Direction::across, {1, 5}));
        Clue& lion = *crossword->getClue(Direction::down, {1, 3});
        crossword->revealLetter(lion, 2);
        // The count is brought up to date before saveStatus, and the reopened board is expected to
        // report the same 1.
        crossword->updateNumOfSolvedClues();
        crossword->saveStatus();
        // This comes after saveStatus on purpose of the check below: removed letters are kept by
        // removeExtra itself.
        crossword->getClue(Direction::across, {1, 5})->removeExtra({"ش", "ط"});
    }
    restart();
    auto crossword = db->loadPuzzle(1);
    EXPECT_EQ(crossword->getNumOfSolvedClues(), 1);
    EXPECT_TRUE(crossword->isClueSolve(*crossword->getClue(Direction::across, {1, 5})));
    // Letter 1 comes from the solved across word and letter 2 from the reveal; letter 3 stays
    // hidden.
    EXPECT_EQ(crossword->getExposedLetters(*crossword->getClue(Direction::down, {1, 3})),
              (std::vector<ExposedLetter>{{1, "ا"}, {2, "س"}}));
    EXPECT_EQ(crossword->getExposedLetters(*crossword->getClue(Direction::down, {1, 5})),
              (std::vector<ExposedLetter>{{1, "ك"}}));
    // The record has ten extra letters. Loading keeps 12 - 4 = 8 of them, and the two removed
    // before the restart leave six.
    EXPECT_EQ(crossword->getClue(Direction::across, {1, 5})->getAnswerExtra(), "سصضظعغ");
    EXPECT_EQ(crossword->getClue(Direction::down, {1, 5})->getAnswerExtra(), "");
}

TEST_F(BoardTest, LoadingCutsTheRecordsExtraLettersOnce) {
    open(json::array({model_fixture::crossingBoard()}));
    EXPECT_EQ(db->puzzles()[0].clues[0].e, "سشصضطظعغفق");
    // Loading shortens the record held by the database, not just the board's copy: four answer
    // letters leave room for eight extras, so the last two go. The second load finds exactly eight
    // and cuts no more.
    db->loadPuzzle(1);
    EXPECT_EQ(db->puzzles()[0].clues[0].e, "سشصضطظعغ");
    auto again = db->loadPuzzle(1);
    EXPECT_EQ(again->acrossClues()[0].getAnswerExtra(), "سشصضطظعغ");
}

TEST_F(BoardTest, IndexWithoutBoardGivesNoBoard) {
    open(model_fixture::database(2));
    engine::ConsoleCapture console;
    // Board numbers run from 1 to the number of boards, so with two boards both 0 and 3 give null
    // and the call itself still returns.
    EXPECT_EQ(db->loadPuzzle(0), nullptr);
    EXPECT_EQ(db->loadPuzzle(3), nullptr);
    EXPECT_TRUE(console.contains("no board 3 among 2"));
}

TEST_F(BoardTest, RefusedDatabaseLeavesNoBoardsAndSaysWhy) {
    json document = model_fixture::database(2);
    // Indexes here count from 0 and the message counts from 1, so this is board 2, clue 3. Its
    // grid has 4 columns.
    document[1]["clues"][2]["c"] = 9;
    // The capture is set up before `open`, because the database is read and its errors printed
    // while it is being built.
    engine::ConsoleCapture console;
    open(document);
    // One bad clue refuses the whole file: even c_1, which has no fault, is not offered. The
    // closing "database refused" line is printed but is not counted among the load errors.
    EXPECT_EQ(db->numOfBoards(), 0);
    EXPECT_TRUE(db->packs().empty());
    EXPECT_EQ(db->loadErrors().size(), 1u);
    EXPECT_TRUE(
        console.contains("puzzles.json: board 2 \"c_2\", clue 3: field \"c\" is 9, outside columns 1 to 4"));
    EXPECT_TRUE(console.contains("puzzles.json: database refused, no boards loaded"));
}

}  // namespace

// Read ahead on a worker, the database gives the game what a read at start-up gives: the same
// boards, or the same refusal with the same console lines.
TEST(CrosswordDbReadAhead, GivesWhatAReadAtStartUpGives) {
    json refused = model_fixture::database(2);
    refused[1]["clues"][2]["c"] = 9;
    // The second document takes the refusal path, where both databases end up with no boards and
    // the comparison rests on the errors and console lines.
    for (const json& document : {model_fixture::database(3), refused}) {
        testing_support::TempDir dir;
        const auto file = model_fixture::writeDatabase(dir.path(), document);
        comm::DataSavers stores(model_fixture::documentsFolder(dir / "documents"));
        std::vector<std::string> plainLines;
        std::vector<std::string> aheadLines;
        // Declared outside the two blocks so that both databases are still there to compare after
        // their captures have ended.
        std::unique_ptr<CrosswordDb> plain, ahead;
        {
            engine::ConsoleCapture console;
            plain = std::make_unique<CrosswordDb>(file, stores);
            plainLines = console.lines();
        }
        {
            engine::ConsoleCapture console;
            // readAhead runs inside the capture too, so a line printed while reading counts the
            // same as one printed while building.
            ahead = std::make_unique<CrosswordDb>(file, stores, CrosswordDb::readAhead(file));
            aheadLines = console.lines();
        }
        EXPECT_EQ(aheadLines, plainLines);
        EXPECT_EQ(ahead->loadErrors(), plain->loadErrors());
        // This has to stop the test on a difference, since the loop below indexes the read-ahead
        // boards by the other database's count.
        ASSERT_EQ(ahead->numOfBoards(), plain->numOfBoards());
        EXPECT_EQ(ahead->packs().size(), plain->packs().size());
        for (int i = 0; i < plain->numOfBoards(); ++i) {
            EXPECT_EQ(ahead->puzzles()[i].puzzleId, plain->puzzles()[i].puzzleId);
            EXPECT_EQ(ahead->puzzles()[i].clues.size(), plain->puzzles()[i].clues.size());
        }
    }
}
