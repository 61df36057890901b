// The puzzle database of the game: loads res/puzzles/puzzles.json once, builds the packs, and
// turns a board record into a board in play with its saved state. A database that fails its
// checks is refused as a whole, with one console line per problem, and the game has no boards.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "model/crossword.h"
#include "model/pack_info.h"
#include "model/puzzle_database.h"
#include "storage/comm_datasavers.h"

class CrosswordDb {
public:
    // Where the shipped database lives, under the resource folder.
    static constexpr const char* databaseFile = "res/puzzles/puzzles.json";
    static constexpr const char* puzzlesStatsStore = "puzzles_stats_file";
    static constexpr const char* cluesStatsStore = "clues_stats_file";

    // Reads and checks the database file on a worker (in turn, where the platform has no
    // threads), so that the read overlaps what start-up does before the App is built.
    static std::shared_future<PuzzleDatabase> readAhead(const std::filesystem::path& databaseFile);

    // Opens the stores "puzzles_stats_file" and "clues_stats_file" of `stores`, which must
    // outlive this database and every board it loads. The boards come from `readAhead` when it
    // is given for the same file, else the file is read now.
    CrosswordDb(const std::filesystem::path& databaseFile, comm::DataSavers& stores,
                const std::shared_future<PuzzleDatabase>& readAhead = {});
    CrosswordDb(const CrosswordDb&) = delete;
    CrosswordDb& operator=(const CrosswordDb&) = delete;

    // The board records; board index i (from 1) is puzzles()[i - 1].
    const std::vector<BoardRecord>& puzzles() const { return puzzles_; }
    int numOfBoards() const { return static_cast<int>(puzzles_.size()); }
    // Pack k (from 1) is packs()[k - 1].
    const std::vector<PackInfo>& packs() const { return packs_; }
    const PackInfo* pack(int num) const;
    // Why the database was refused; empty when it loaded.
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

    // The board at `index` (1 to numOfBoards()) with its saved status and extra letters; none
    // for an index without a board. Extra letters are first cut to what fits the keyboard.
    std::unique_ptr<Crossword> loadPuzzle(int index);

private:
    std::vector<BoardRecord> puzzles_;
    std::vector<PackInfo> packs_;
    std::vector<std::string> loadErrors_;
    comm::DataSaver& puzzlesStats_;
    comm::DataSaver& cluesStats_;
    // The tap alternation between crossing words lasts for the run and spans every board.
    int directionCounter_ = 0;
};
