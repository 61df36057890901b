#include "model/crossword_db.h"

#include "engine/base/console.h"
#include "engine/base/worker_launch.h"

std::shared_future<PuzzleDatabase> CrosswordDb::readAhead(const std::filesystem::path& databaseFile) {
    return std::async(engine::workerLaunch(), [databaseFile] { return readPuzzleDatabase(databaseFile); }).share();
}

CrosswordDb::CrosswordDb(const std::filesystem::path& databaseFile, comm::DataSavers& stores,
                         const std::shared_future<PuzzleDatabase>& readAhead)
    : puzzlesStats_(stores.open(puzzlesStatsStore)), cluesStats_(stores.open(cluesStatsStore)) {
    PuzzleDatabase database = readAhead.valid() ? readAhead.get() : readPuzzleDatabase(databaseFile);
    const std::string source = databaseFile.string() + ": ";
    for (const std::string& warning : database.warnings) engine::console(source + warning);
    if (!database.ok()) {
        for (const std::string& error : database.errors) engine::console(source + error);
        engine::console(source + "database refused, no boards loaded");
        loadErrors_ = std::move(database.errors);
        return;
    }
    puzzles_ = std::move(database.boards);
    packs_ = buildPacks(numOfBoards());
}

const PackInfo* CrosswordDb::pack(int num) const {
    if (num < 1 || num > static_cast<int>(packs_.size())) return nullptr;
    return &packs_[num - 1];
}

std::unique_ptr<Crossword> CrosswordDb::loadPuzzle(int index) {
    if (index < 1 || index > numOfBoards()) {
        engine::console("crosswordDB: no board " + std::to_string(index) + " among " +
                        std::to_string(numOfBoards()));
        return nullptr;
    }
    BoardRecord& board = puzzles_[index - 1];
    std::vector<Clue> across;
    std::vector<Clue> down;
    for (ClueRecord& record : board.clues) {
        // The record is a reference, so the cut result stays in puzzles_ and later loads of the
        // board start from it.
        record.e = cutExtraLetters(record.a, record.e);
        (record.d == Direction::across ? across : down).emplace_back(board.puzzleId, record, cluesStats_);
    }
    return std::make_unique<Crossword>(board.puzzleId, board.rows, board.cols, std::move(across),
                                       std::move(down), puzzlesStats_, directionCounter_);
}
