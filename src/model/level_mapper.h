// Which board each level is played on. Levels 1 to 12 use boards 1 to 12; every later level
// draws a board at random the first time it is opened, and the drawing is kept in the store
// "level_mapper" under "map" (level number -> board index, both from 1) for good.
//
// The draw for a level above 12 takes a board above 12 that no entry of the map names yet, so
// boards 1 to 12 stay with their own levels and no two levels share a board: with N boards the
// N - 12 levels above 12 find exactly the N - 12 boards above 12. Only when none of those is
// left (a map written for a larger database, or a level beyond the boards) does the draw take
// any board the map does not name yet, which may be one of boards 1 to 12 and is then shared
// with that level; when the map names every board, it takes any board and says so in a console
// line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include "config/app_configuration.h"
#include "storage/comm_datasavers.h"

class LevelMapper {
public:
    static constexpr const char* storeName = "level_mapper";
    static constexpr const char* mapKey = "map";
    // Levels up to this one always use the board of the same number.
    static constexpr int fixedLevels = 12;

    // Entries that name no level or no board of 1 to `numOfBoards` are dropped with a console
    // line as the map is read. With config `debugKey` on, levels map to boards one to one and
    // nothing is stored.
    LevelMapper(comm::DataSavers& stores, const AppConfiguration& configuration, int numOfBoards,
                std::uint64_t seed = std::random_device{}());

    // The board index for `level`; draws and saves an entry the first time.
    int getLevel(int level);
    // The board `level` was given, without drawing one: none for a level never played.
    std::optional<int> drawnBoard(int level) const;

private:
    void save();

    comm::DataSaver& store_;
    const AppConfiguration& configuration_;
    int numOfBoards_;
    std::map<int, int> map_;
    std::mt19937_64 random_;
};
