/*
 * Gives each level a board and remembers the choice. The constructor reads the stored map and
 * keeps only usable entries; getLevel answers from that map or adds an entry and saves, while
 * drawnBoard only looks. With the debug setting on, both return the level itself before touching
 * the map.
 */
#include "model/level_mapper.h"

#include <set>
#include <vector>

#include "engine/base/console.h"
#include "storage/json_values.h"

LevelMapper::LevelMapper(comm::DataSavers& stores, const AppConfiguration& configuration, int numOfBoards,
                         std::uint64_t seed)
    : store_(stores.open(storeName)),
      configuration_(configuration),
      numOfBoards_(numOfBoards),
      random_(seed) {
    const nlohmann::json saved = store_.get(mapKey);
    if (saved.is_null()) return;
    if (!saved.is_object()) {
        engine::console(store_.fileName() +
                        ": \"map\" is not a map of levels, starting with no drawn levels");
        return;
    }
    int dropped = 0;
    for (const auto& [name, value] : saved.items()) {
        const auto level = comm::Key::parse(name);
        const auto board = comm::intOf(value);
        // Dropped entries stay in the store until the next save, which replaces the stored map
        // with map_.
        if (level && *level >= 1 && board && *board >= 1 && *board <= numOfBoards_) {
            map_[static_cast<int>(*level)] = static_cast<int>(*board);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        engine::console(store_.fileName() + ": dropped " + std::to_string(dropped) +
                        " entries of \"map\" that name no level or no board from 1 to " +
                        std::to_string(numOfBoards_));
    }
}

int LevelMapper::getLevel(int level) {
    if (configuration_.getBool(AppConfiguration::debugKey)) return level;
    if (const auto found = map_.find(level); found != map_.end()) return found->second;

    int board = level;
    // Levels up to fixedLevels skip the draw but are still entered in the map below.
    if (level > fixedLevels) {
        std::set<int> used;
        for (const auto& entry : map_) used.insert(entry.second);
        auto freeBoards = [&](int from) {
            std::vector<int> boards;
            for (int b = from; b <= numOfBoards_; ++b) {
                if (!used.contains(b)) boards.push_back(b);
            }
            return boards;
        };
        // With 15 boards and level 13 already on board 14, level 14 draws from boards 13 and 15.
        std::vector<int> pool = freeBoards(fixedLevels + 1);
        if (pool.empty()) pool = freeBoards(1);
        if (pool.empty()) {
            for (int b = 1; b <= numOfBoards_; ++b) pool.push_back(b);
        }
        // Must come before the draw, because size() - 1 on an empty pool would wrap round to a
        // huge upper bound.
        if (pool.empty()) return level;  // no boards at all: nothing to draw or keep
        board = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random_)];
        // True only after the last fallback, as the first two pools hold no used board.
        if (used.contains(board)) {
            engine::console(store_.fileName() + ": every board is taken, level " + std::to_string(level) +
                            " shares board " + std::to_string(board));
        }
    }
    map_[level] = board;
    save();
    return board;
}

// Levels 1 to 12 also give none until getLevel has run for them.
std::optional<int> LevelMapper::drawnBoard(int level) const {
    if (configuration_.getBool(AppConfiguration::debugKey)) return level;
    if (const auto found = map_.find(level); found != map_.end()) return found->second;
    return std::nullopt;
}

void LevelMapper::save() {
    nlohmann::json map = nlohmann::json::object();
    // JSON object keys are strings, so level numbers are written as text and parsed back in the
    // constructor.
    for (const auto& [level, board] : map_) map[std::to_string(level)] = board;
    store_.set(mapKey, std::move(map));
}
