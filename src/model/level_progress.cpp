/*
 * Stores a board's stars and, only when they grew, moves the settings markers that depend on them.
 * `levelStars_` takes the gain first and the highest solved level follows, so the pack check that
 * ends `updateProgress` already sees both. Without a gain it returns before any marker or coin
 * changes.
 */
#include "model/level_progress.h"

LevelProgress::LevelProgress(AppSettings& settings, const AppConfiguration& configuration,
                             const CrosswordDb& crosswordDB, LevelStars& levelStars,
                             CoinsManager& coinsManager)
    : settings_(settings),
      configuration_(configuration),
      crosswordDB_(crosswordDB),
      levelStars_(levelStars),
      coinsManager_(coinsManager) {}

int LevelProgress::maxSolvedLevel() const {
    return static_cast<int>(settings_.getInt(AppSettings::maxSolvedLevelKey));
}

void LevelProgress::addToSetting(std::string_view name, int amount) {
    settings_.set(name, settings_.getInt(name) + amount);
}

StarsProgress LevelProgress::updateProgress(int level, Crossword& board) {
    board.updateNumOfSolvedClues();
    StarsProgress progress;
    progress.oldStars = levelStars_.get(level);
    progress.newStars = levelStars_.update(level, board);
    if (!progress.gained()) return progress;

    // A first star may come on a level below the marker: with the marker at 7, level 4 must not
    // pull it back.
    if (progress.oldStars == 0 && level > maxSolvedLevel())
        settings_.set(AppSettings::maxSolvedLevelKey, level);
    // Counts gains, not stars: going from 0 to 3 adds 1, just like 2 to 3.
    addToSetting(AppSettings::newGratedStars, 1);
    if (progress.newStars == LevelStars::maxStars) {
        addToSetting(AppSettings::Ach_3Stars, 1);
        coinsManager_.update(threeStarsCoins);
    }
    progress.openedNewPack = openNextPack();
    return progress;
}

bool LevelProgress::openNextPack() {
    const int next = static_cast<int>(settings_.getInt(AppSettings::maxOpenedPack)) + 1;
    const PackInfo* pack = crosswordDB_.pack(next);
    // One call opens at most one pack.
    if (!pack || !isOpen(*pack)) return false;
    settings_.set(AppSettings::maxOpenedPack, next);
    return true;
}

bool LevelProgress::isOpen(const PackInfo& pack) const { return isOpen(pack, levelStars_.total()); }

bool LevelProgress::isOpen(const PackInfo& pack, int totalStars) const {
    return packIsOpen(pack, totalStars, maxSolvedLevel(), configuration_.getBool(AppConfiguration::allOpen));
}

bool LevelProgress::isLevelOpen(int level) const {
    // With 12 as the highest solved level, levels 1 to 13 are open.
    return configuration_.getBool(AppConfiguration::allOpen) || level <= maxSolvedLevel() + 1;
}
