// Stars per level (0 to 3) in the store "level_stars", keyed by level number. A level earns
// three stars minus its unsolved clues, and its stars never fall.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "model/crossword.h"
#include "model/crossword_db.h"
#include "model/level_mapper.h"
#include "model/pack_info.h"
#include "storage/comm_datasavers.h"

class LevelStars {
public:
    static constexpr const char* storeName = "level_stars";
    static constexpr int maxStars = 3;

    // Receives the analytics event of a star gain: category, action, label.
    using Report = std::function<void(const std::string&, const std::string&, const nlohmann::json&)>;

    // Levels run from 1 to `numOfLevels`, the number of boards.
    LevelStars(comm::DataSavers& stores, int numOfLevels, Report report = {});

    // Stored stars of the level, 0 when none (or when the stored value is not 0 to 3).
    int get(int level) const;
    // The level's stars once the board's solved clues count (recount the board first): the
    // stored stars, or more when the board now earns more; a gain is stored and reported.
    int update(int level, const Crossword& board);
    // Stars of levels 1 to numOfLevels; stored stars of other levels do not count.
    int total() const;
    // Gives 3 stars to levels 1, 2, ... while `stars` holds 3 more, never beyond the last level,
    // and answers how many levels were filled.
    int fillLevels(int stars);
    // Stars of the pack's levels.
    int getNumofStars(const PackInfo& pack) const;

    // When the store's file was damaged at open, gives every level played so far the stars its
    // saved board earns (with one console line) and answers how many levels got stars back.
    // Nothing happens otherwise: stars never fall, so an intact store is kept as it is.
    int rebuildIfLost(const LevelMapper& mapper, CrosswordDb& crosswordDB);

    int numOfLevels() const { return numOfLevels_; }

private:
    comm::DataSaver& store_;
    int numOfLevels_;
    Report report_;
    mutable std::set<int> warned_;
};
