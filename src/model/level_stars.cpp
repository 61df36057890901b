/*
 * Keeps the best star count of each level in a store and derives sums from it. Every read goes
 * through `get`, which turns an absent or unusable value into 0, so the sums and comparisons work
 * on 0 to 3 alone. Board results are written only when they beat the stored count.
 */
#include "model/level_stars.h"

#include <algorithm>

#include "engine/base/console.h"
#include "storage/json_values.h"

LevelStars::LevelStars(comm::DataSavers& stores, int numOfLevels, Report report)
    : store_(stores.open(storeName)), numOfLevels_(numOfLevels), report_(std::move(report)) {}

int LevelStars::get(int level) const {
    const nlohmann::json saved = store_.get(level);
    if (saved.is_null()) return 0;
    const auto stars = comm::intOf(saved);
    if (stars && *stars >= 0 && *stars <= maxStars) return static_cast<int>(*stars);
    // `warned_` remembers the level, so a bad value is printed once although `total` reads it
    // again and again.
    if (warned_.insert(level).second) {
        engine::console(store_.fileName() + ": level " + std::to_string(level) + " holds " +
                        comm::encodeJson(saved) + ", counted as 0 stars");
    }
    return 0;
}

namespace {

int earnedStars(const Crossword& board) {
    const int unsolved = board.getNumOfClues() - board.getNumOfSolvedClues();
    // Goes below zero on a barely started board: 10 clues with 4 solved give 3 - 6 = -3. Callers
    // compare the result with `get`, which is at least 0, so a negative count is never stored.
    return std::min(LevelStars::maxStars - unsolved, LevelStars::maxStars);
}

}  // namespace

int LevelStars::update(int level, const Crossword& board) {
    const int candidate = earnedStars(board);
    const int stored = get(level);
    if (candidate <= stored) return stored;
    store_.set(level, candidate);
    if (report_) report_("Stars", "level_" + std::to_string(level), candidate);
    return candidate;
}

int LevelStars::total() const {
    int sum = 0;
    for (int level = 1; level <= numOfLevels_; ++level) sum += get(level);
    return sum;
}

int LevelStars::fillLevels(int stars) {
    int filled = 0;
    // Seven stars fill levels 1 and 2; the last one is dropped.
    while (stars >= maxStars && filled < numOfLevels_) {
        ++filled;
        store_.set(filled, maxStars, true);
        stars -= maxStars;
    }
    if (filled > 0) store_.save();
    return filled;
}

int LevelStars::rebuildIfLost(const LevelMapper& mapper, CrosswordDb& crosswordDB) {
    if (!store_.damagedAtOpen()) return 0;
    int levels = 0, stars = 0;
    for (int level = 1; level <= numOfLevels_; ++level) {
        const auto index = mapper.drawnBoard(level);
        if (!index) continue;
        const auto board = crosswordDB.loadPuzzle(*index);
        if (!board) continue;
        board->updateNumOfSolvedClues();
        const int earned = earnedStars(*board);
        // Stars still readable in the damaged store stay unless the saved board earns more.
        if (earned <= get(level)) continue;
        store_.set(level, earned, true);
        ++levels;
        stars += earned;
    }
    // One save follows the whole loop, and none when no level gained.
    if (levels > 0) store_.save();
    engine::console(store_.fileName() + ": rebuilt " + std::to_string(stars) + " stars of " +
                    std::to_string(levels) + " levels from the saved boards of " + CrosswordDb::puzzlesStatsStore);
    return levels;
}

int LevelStars::getNumofStars(const PackInfo& pack) const {
    int sum = 0;
    for (int level = pack.startLevel; level <= pack.endLevel; ++level) sum += get(level);
    return sum;
}
