// Small puzzle databases written by the tests, and the model's modules built on one documents
// folder in start-up order, so that a test can restart them on the same folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/app_configuration.h"
#include "config/remote_config_source.h"
#include "engine/base/event_bus.h"
#include "model/clue_hints_state.h"
#include "model/coins_manager.h"
#include "model/crossword_db.h"
#include "model/level_mapper.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"

namespace model_fixture {

using nlohmann::json;

inline json clue(std::string a, int r, int c, int d = 1, std::string e = "") {
    json record = {{"q", "سؤال " + a}, {"a", a}, {"e", e}, {"t", "معلومات عامة"}, {"r", r}, {"c", c}};
    if (d != 1) record["d"] = d;
    return record;
}

inline json board(std::string puzzleId, int rows, int cols, json clues) {
    return {{"puzzleId", std::move(puzzleId)}, {"rows", rows}, {"cols", cols}, {"clues", std::move(clues)}};
}

// c_1, 5 x 5, three clues: "كتاب" across and "كلب" down both start at (1,5); "اسد" runs down
// from (1,3), crossing the across word at its third letter.
inline json crossingBoard(std::string puzzleId = "c_1") {
    return board(
        std::move(puzzleId), 5, 5,
        json::array({clue("كتاب", 1, 5, 1, "سشصضطظعغفق"), clue("كلب", 1, 5, 2), clue("اسد", 1, 3, 2)}));
}

// Five separate three-letter across words on rows 1, 3, 5, 7, 9 of a 9 x 4 grid.
inline json fiveClueBoard(std::string puzzleId) {
    json clues = json::array();
    for (const auto& [word, row] : std::vector<std::pair<std::string, int>>{
             {"باب", 1}, {"نور", 3}, {"قلم", 5}, {"بحر", 7}, {"شمس", 9}}) {
        clues.push_back(clue(word, row, 4));
    }
    return board(std::move(puzzleId), 9, 4, std::move(clues));
}

// A database of `count` boards: c_1 is the crossing board, the rest five-clue boards.
inline json database(int count) {
    json boards = json::array({crossingBoard()});
    for (int i = 2; i <= count; ++i) boards.push_back(fiveClueBoard("c_" + std::to_string(i)));
    return boards;
}

inline std::filesystem::path writeDatabase(const std::filesystem::path& folder, const json& document) {
    const auto file = folder / "puzzles.json";
    std::ofstream(file) << document.dump(2);
    return file;
}

// Remote values by key text, read by the configuration's reading rule.
class FakeRemote : public comm::RemoteConfigSource {
public:
    std::map<std::string, std::string, std::less<>> values;
    std::string valueText(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    }
    void refresh() override {}
};

// The documents folder, made when missing as the app does at start-up.
inline std::filesystem::path documentsFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

// The model's modules on one documents folder, built in start-up order.
struct Model {
    Model(const std::filesystem::path& documents, const std::filesystem::path& databaseFile,
          FakeRemote& remote, std::uint64_t seed = 7)
        : stores(documentsFolder(documents)),
          settings(stores, comm::DevicePlatform::android()),
          configuration(comm::DevicePlatform::android(), &remote),
          coinsManager(settings, bus),
          clueHintsState(stores),
          crosswordDB(databaseFile, stores),
          levelMapper(stores, configuration, crosswordDB.numOfBoards(), seed),
          levelStars(stores, crosswordDB.numOfBoards(),
                     [this](const std::string& category, const std::string& action, const json& label) {
                         reports.push_back({category, action, label});
                     }),
          levelProgress(settings, configuration, crosswordDB, levelStars, coinsManager) {}

    engine::EventBus bus;
    comm::DataSavers stores;
    AppSettings settings;
    AppConfiguration configuration;
    CoinsManager coinsManager;
    ClueHintsState clueHintsState;
    CrosswordDb crosswordDB;
    LevelMapper levelMapper;
    LevelStars levelStars;
    LevelProgress levelProgress;
    std::vector<json> reports;
};

}  // namespace model_fixture
