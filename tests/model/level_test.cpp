/*
 * Checks the way from a level to its board, its stars and the packs those stars open, on a whole
 * model over a temporary folder. levelMapper names the board for a level, and the solved clues of
 * that board become stars; levelProgress reports the gain and moves the markers in the settings,
 * the coins and the opened pack. Some tests write raw values into the stores to imitate earlier
 * runs, and restart shows what was kept. Values of the fake remote can be switched while the model
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <set>

#include "engine/base/console.h"
#include "model/model_fixture.h"
#include "support/temp_dir.h"

namespace {

using model_fixture::json;

class LevelTest : public ::testing::Test {
protected:
    void start(int boards) {
        databaseFile_ = model_fixture::writeDatabase(dir_.path(), model_fixture::database(boards));
        restart();
    }
    void restart() {
        model.reset();
        // Each run gets a new seed, so a board that stays the same after a restart comes from the
        // stored map and not from a repeated draw.
        model = std::make_unique<model_fixture::Model>(dir_ / "documents", databaseFile_, remote, ++seed_);
    }
    comm::DataSaver& store(const char* name) { return model->stores.open(name); }
    // Solves the first `count` clues of the level's board and runs the progress update.
    StarsProgress solve(int level, int count) {
        auto board = model->crosswordDB.loadPuzzle(model->levelMapper.getLevel(level));
        for (int k = 0; k < count; ++k) board->clueSolved(board->allClues()[k]);
        return model->levelProgress.updateProgress(level, *board);
    }

    testing_support::TempDir dir_;
    std::filesystem::path databaseFile_;
    std::uint64_t seed_ = 0;
    model_fixture::FakeRemote remote;
    std::unique_ptr<model_fixture::Model> model;
};

TEST_F(LevelTest, LevelsAboveTwelveDrawDistinctBoardsAboveTwelveAndKeepThem) {
    start(30);
    std::vector<int> levels(18);
    std::iota(levels.begin(), levels.end(), 13);
    // Asks in a mixed but repeatable order, so the draw cannot lean on levels coming in ascending
    // order.
    std::shuffle(levels.begin(), levels.end(), std::mt19937(3));

    std::map<int, int> drawn;
    for (const int level : levels) drawn[level] = model->levelMapper.getLevel(level);
    std::set<int> boards;
    for (const auto& [level, board] : drawn) {
        EXPECT_GE(board, 13) << "level " << level;
        EXPECT_LE(board, 30) << "level " << level;
        boards.insert(board);
        EXPECT_EQ(model->levelMapper.getLevel(level), board);
    }
    // Boards 13 to 30 are 18 boards for 18 levels, so each is given out exactly once.
    EXPECT_EQ(boards.size(), 18u);
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(model->levelMapper.getLevel(level), level);

    restart();
    for (const auto& [level, board] : drawn) EXPECT_EQ(model->levelMapper.getLevel(level), board);
    // The 18 drawn levels and levels 1 to 12, which map to themselves but are stored as well.
    EXPECT_EQ(store(LevelMapper::storeName).get("map").size(), 30u);
}

TEST_F(LevelTest, DebugKeyMapsLevelsOneToOneAndStoresNothing) {
    start(50);
    remote.values["debugKey"] = "true";
    EXPECT_EQ(model->levelMapper.getLevel(40), 40);
    EXPECT_EQ(model->levelMapper.getLevel(5), 5);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "documents" / LevelMapper::storeName));

    // Takes effect on the running model, without a restart, and from here on the draw is stored
    // under the level number as text.
    remote.values["debugKey"] = "false";
    EXPECT_GE(model->levelMapper.getLevel(40), 13);
    EXPECT_TRUE(store(LevelMapper::storeName).get("map").contains("40"));
}

TEST_F(LevelTest, DrawFallsBackWhenTheBoardsAboveTwelveAreTaken) {
    start(14);
    // A map from an earlier run that already gave both boards above 12 away.
    json map = {{"13", 13}, {"20", 14}};
    for (int level = 1; level <= 11; ++level) map[std::to_string(level)] = level;
    store(LevelMapper::storeName).set("map", map);
    restart();

    EXPECT_EQ(model->levelMapper.getLevel(14), 12);  // the only board no entry names
    engine::ConsoleCapture console;
    // Level 14 has just taken board 12, so none is free. The level then gets a board that another
    // level has, with a console line, rather than no board.
    const int shared = model->levelMapper.getLevel(15);
    EXPECT_GE(shared, 1);
    EXPECT_LE(shared, 14);
    EXPECT_TRUE(console.contains("every board is taken, level 15 shares board " + std::to_string(shared)));
}

TEST_F(LevelTest, MapEntriesWithoutLevelOrBoardAreDropped) {
    start(20);
    // 99 is past the 20 boards, "x" is no level and "a" is no board, so the one entry that stays
    // is level 15 on board 17.
    store(LevelMapper::storeName).set("map", {{"13", 99}, {"x", 3}, {"14", "a"}, {"15", 17}});
    engine::ConsoleCapture console;
    restart();
    EXPECT_TRUE(console.contains("level_mapper: dropped 3 entries of \"map\""));
    EXPECT_EQ(model->levelMapper.getLevel(15), 17);
    const int thirteen = model->levelMapper.getLevel(13);
    EXPECT_GE(thirteen, 13);
    // Level 13 lost its entry and is drawn anew, and the kept entry still blocks board 17 for it.
    EXPECT_NE(thirteen, 17);
}

TEST_F(LevelTest, StarsAreThreeMinusTheUnsolvedCluesAndNeverFall) {
    start(3);
    auto board = model->crosswordDB.loadPuzzle(2);  // five clues
    // With five clues, 3 solved leave 2 open and give 3 - 2 = 1 star. With 0, 1 or 2 solved the
    // difference is -2, -1 or 0, and the result stays at 0.
    const std::vector<int> expected = {0, 0, 0, 1, 2, 3};
    for (int solved = 0; solved <= 5; ++solved) {
        if (solved > 0) board->clueSolved(board->allClues()[solved - 1]);
        board->updateNumOfSolvedClues();
        EXPECT_EQ(model->levelStars.update(2, *board), expected[solved]) << solved << " solved";
    }
    // A report goes out when the stars rise; the three updates that gave 0 stars left none.
    EXPECT_EQ(model->reports,
              (std::vector<json>{{"Stars", "level_2", 1}, {"Stars", "level_2", 2}, {"Stars", "level_2", 3}}));

    // The same board saved with fewer solved clues, played on another level that had 2 stars.
    store(LevelStars::storeName).set(3, 2);
    auto fewer = model->crosswordDB.loadPuzzle(3);
    for (int k = 0; k < 3; ++k) fewer->clueSolved(fewer->allClues()[k]);
    fewer->updateNumOfSolvedClues();
    // The stored 2 stars win over the lower new result, and no report is added.
    EXPECT_EQ(model->levelStars.update(3, *fewer), 2);
    EXPECT_EQ(model->levelStars.get(3), 2);
    EXPECT_EQ(model->reports.size(), 3u);

    // Three clues: one star per solved clue.
    auto small = model->crosswordDB.loadPuzzle(1);
    small->updateNumOfSolvedClues();
    EXPECT_EQ(model->levelStars.update(1, *small), 0);
    EXPECT_FALSE(store(LevelStars::storeName).has(1)) << "no stars, nothing stored";
    small->clueSolved(small->allClues()[0]);
    small->updateNumOfSolvedClues();
    // One of three clues solved leaves 2 open: 3 - 2 = 1.
    EXPECT_EQ(model->levelStars.update(1, *small), 1);
}

// The stars are derived data: a damaged "level_stars" is rebuilt from the saved boards, so
// the player keeps every star and the packs they opened.
TEST_F(LevelTest, DamagedStarsAreRebuiltFromTheSavedBoards) {
    start(14);
    solve(1, 3);   // three clues: 3 stars
    solve(2, 4);   // five clues: 2 stars
    // With 14 boards level 13 draws board 13 or 14, so a rebuild has to ask levelMapper which
    // saved board belongs to the level.
    solve(13, 5);  // a drawn board
    model->levelMapper.getLevel(4);  // played, nothing solved: no stars
    const int before = model->levelStars.total();
    ASSERT_EQ(before, model->levelStars.get(1) + model->levelStars.get(2) + model->levelStars.get(13));

    restart();
    engine::ConsoleCapture intact;
    EXPECT_EQ(model->levelStars.rebuildIfLost(model->levelMapper, model->crosswordDB), 0);
    EXPECT_TRUE(intact.lines().empty()) << "an intact store is left as it is";

    // The first damage breaks the JSON off in the middle, the second empties the file.
    for (const char* damage : {"{\"1\": 3, \"2\": ", ""}) {
        SCOPED_TRACE(damage);
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before restart reads it.
        std::ofstream(dir_ / "documents" / LevelStars::storeName, std::ios::trunc) << damage;
        restart();
        EXPECT_EQ(model->levelStars.total(), 0) << "what the damaged file held is gone";
        // Starts after the restart, so that the output of the rebuild alone is compared with the
        // one expected line.
        engine::ConsoleCapture console;
        // Three is the number of levels that got stars back; level 4 has a board in the map but
        // nothing solved, and is not counted.
        EXPECT_EQ(model->levelStars.rebuildIfLost(model->levelMapper, model->crosswordDB), 3);
        EXPECT_EQ(console.lines(), std::vector<std::string>{
                                       "level_stars: rebuilt " + std::to_string(before) +
                                       " stars of 3 levels from the saved boards of puzzles_stats_file"});
        EXPECT_EQ(model->levelStars.get(1), 3);
        EXPECT_EQ(model->levelStars.get(2), 2);
        EXPECT_EQ(model->levelStars.get(4), 0);
        restart();
        EXPECT_EQ(model->levelStars.total(), before) << "the rebuilt stars were saved";
    }
}

TEST_F(LevelTest, TotalCountsOnlyTheLevelsOfTheDatabase) {
    start(9);
    auto& stars = store(LevelStars::storeName);
    stars.set(5, 3);
    stars.set(9, 2);
    stars.set(10, 3);
    stars.set(300, 3);
    // Levels 5 and 9 give 3 + 2 = 5; levels 10 and 300 are past the nine boards and are left out.
    EXPECT_EQ(model->levelStars.total(), 5);
    EXPECT_EQ(model->levelStars.getNumofStars(model->crosswordDB.packs()[0]), 5);
}

TEST_F(LevelTest, UnreadableStoredStarsCountAsNone) {
    start(9);
    store(LevelStars::storeName).set(2, "three");
    store(LevelStars::storeName).set(3, 7);
    engine::ConsoleCapture console;
    EXPECT_EQ(model->levelStars.get(2), 0);
    EXPECT_EQ(model->levelStars.get(3), 0);
    // total reads both levels again, which must not repeat their console lines.
    EXPECT_EQ(model->levelStars.total(), 0);
    EXPECT_TRUE(console.contains("level_stars: level 2 holds \"three\", counted as 0 stars"));
    EXPECT_TRUE(console.contains("level_stars: level 3 holds 7"));
    EXPECT_EQ(console.lines().size(), 2u) << "one line per level";
}

TEST_F(LevelTest, FillLevelsGivesThreeStarsPerThreeStarsUpToTheLastLevel) {
    start(9);
    // 10 / 3 fills 3 levels and drops the one star left over; 2 stars fill none. The huge number
    // further down stops at the nine levels, which makes 27 stars.
    EXPECT_EQ(model->levelStars.fillLevels(10), 3);
    EXPECT_EQ(model->levelStars.get(3), 3);
    EXPECT_EQ(model->levelStars.get(4), 0);
    EXPECT_EQ(model->levelStars.total(), 9);
    EXPECT_EQ(model->levelStars.fillLevels(2), 0);
    EXPECT_EQ(model->levelStars.fillLevels(1'000'000'000), 9);
    restart();
    EXPECT_EQ(model->levelStars.total(), 27);
}

TEST_F(LevelTest, GainsMoveTheProgressMarkers) {
    start(110);
    EXPECT_EQ(solve(7, 2).newStars, 0);
    EXPECT_EQ(model->settings.getInt(AppSettings::newGratedStars), 0);

    const StarsProgress first = solve(7, 3);
    EXPECT_EQ(first.oldStars, 0);
    EXPECT_EQ(first.newStars, 1);
    EXPECT_TRUE(first.gained());
    EXPECT_FALSE(first.openedNewPack);
    // The marker reads 100 after a star on level 7, and levels are open up to one past it, 101. A
    // star on level 101 moves it to 101 and opens 102, but not 103.
    EXPECT_EQ(model->settings.getInt(AppSettings::maxSolvedLevelKey), 100);
    EXPECT_EQ(model->settings.getInt(AppSettings::newGratedStars), 1);

    const StarsProgress full = solve(7, 5);
    EXPECT_EQ(full.newStars, 3);
    // Level 7 has gained three stars by now, so this marker is not a running sum of stars.
    EXPECT_EQ(model->settings.getInt(AppSettings::newGratedStars), 2);
    EXPECT_EQ(model->settings.getInt(AppSettings::Ach_3Stars), 1);
    // Level 7 has brought 5 coins on top of the opening 10. Solving it again gains no star and so
    // pays nothing.
    EXPECT_EQ(model->coinsManager.coins(), 15);
    EXPECT_FALSE(solve(7, 5).gained());
    EXPECT_EQ(model->coinsManager.coins(), 15);

    EXPECT_TRUE(model->levelProgress.isLevelOpen(101));
    EXPECT_FALSE(model->levelProgress.isLevelOpen(102));
    EXPECT_EQ(solve(101, 3).newStars, 1);
    EXPECT_EQ(model->settings.getInt(AppSettings::maxSolvedLevelKey), 101);
    EXPECT_TRUE(model->levelProgress.isLevelOpen(102));
    EXPECT_FALSE(model->levelProgress.isLevelOpen(103));
}

TEST_F(LevelTest, AGainThatReachesTheNextPacksStarsOpensIt) {
    start(30);
    // Fills five levels with 15 stars; three more from level 6 make 18, which is enough for pack
    // 2, and level 8 then brings 21.
    model->levelStars.fillLevels(15);
    const StarsProgress progress = solve(6, 5);
    EXPECT_EQ(model->levelStars.total(), 18);
    EXPECT_TRUE(progress.openedNewPack);
    EXPECT_EQ(model->settings.getInt(AppSettings::maxOpenedPack), 2);
    EXPECT_FALSE(solve(8, 5).openedNewPack);  // pack 3 needs 35
    EXPECT_FALSE(model->levelProgress.openNextPack());
}

TEST_F(LevelTest, PacksOpenByStarsAndSolvedLevelsOrWhenConfiguredOpen) {
    start(120);
    // Refers into the model's own database, so this test must not call restart while it still uses
    // it.
    const PackInfo& thirteenth = *model->crosswordDB.pack(13);
    // Gives three stars each to 100 levels, so stars are not what keeps the pack closed.
    model->levelStars.fillLevels(300);
    EXPECT_FALSE(model->levelProgress.isOpen(thirteenth)) << "enough stars, levels before not solved to 108";
    model->settings.set(AppSettings::maxSolvedLevelKey, 108);
    EXPECT_TRUE(model->levelProgress.isOpen(thirteenth));

    // The 300 stars are still there, so pack 2 is closed for want of solved levels.
    model->settings.set(AppSettings::maxSolvedLevelKey, 0);
    EXPECT_FALSE(model->levelProgress.isOpen(*model->crosswordDB.pack(2)));
    // Lifts both conditions, stars and solved levels, on the running model; the two openNextPack
    // calls below then take the marker to pack 3.
    remote.values["allOpen"] = "true";
    EXPECT_TRUE(model->levelProgress.isOpen(*model->crosswordDB.pack(2)));
    EXPECT_TRUE(model->levelProgress.isOpen(thirteenth));
    EXPECT_TRUE(model->levelProgress.isLevelOpen(120));
    EXPECT_TRUE(model->levelProgress.openNextPack());
    EXPECT_TRUE(model->levelProgress.openNextPack());
    EXPECT_EQ(model->settings.getInt(AppSettings::maxOpenedPack), 3);
    // The last pack ends with the database at level 120. Pack numbers count from 1, and a number
    // outside 1 to 14 gives null.
    EXPECT_EQ(model->crosswordDB.pack(14)->endLevel, 120);
    EXPECT_EQ(model->crosswordDB.pack(15), nullptr);
    EXPECT_EQ(model->crosswordDB.pack(0), nullptr);
}

}  // namespace
