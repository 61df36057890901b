// How start-up and the packs list grow with the number of boards: the shipped database beside
// a larger one (the shipped boards over and over under new ids), in turn, each timed many times
// in one run. Headless, so that only the game's own work is timed: building the App (which
// reads and checks the database) and making the packs scene with its first frame drawn.
//
// many_boards_program [RUNS] [BOARDS]  (15 runs and as many boards as the pack table holds when
// not given; a larger database is refused whole by the game, which the program says, since
// timing a refusal would measure nothing of the packs)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "model/puzzle_database.h"
#include "desktop_services.h"
#include "ui/device_profiles.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A resource folder like the shipped one whose database holds `boards` boards.
fs::path resourcesWith(const fs::path& shipped, const fs::path& folder, int boards) {
    fs::create_directories(folder / "res/puzzles");
    for (const auto& entry : fs::directory_iterator(shipped / "res"))
        if (entry.path().filename() != "puzzles" && !fs::exists(folder / "res" / entry.path().filename())) {
            // The game reads its files only when they are not links.
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), folder / "res" / entry.path().filename());
            else
                fs::copy_file(entry.path(), folder / "res" / entry.path().filename());
        }
    nlohmann::json source;
    std::ifstream(shipped / "res/puzzles/puzzles.json") >> source;
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < boards; ++i) {
        nlohmann::json board = source[static_cast<std::size_t>(i) % source.size()];
        board["puzzleId"] = "many_" + std::to_string(i + 1);
        many.push_back(std::move(board));
    }
    std::ofstream(folder / "res/puzzles/puzzles.json") << many.dump();
    return folder;
}

struct Times {
    double app = 0;
    double packs = 0;
};

Times timeOnce(const fs::path& resources, const fs::path& documents, int boards) {
    fs::remove_all(documents);
    const comm::DeviceProfile& profile = *comm::findDeviceProfile(comm::defaultDeviceProfile);
    engine::EngineOptions options;
    options.headless = true;
    options.screenWidth = profile.pixelWidth;
    options.screenHeight = profile.pixelHeight;
    options.folders = {documents, documents / ".tmp", resources};
    fs::create_directories(options.folders.temporary);
    std::string error;
    auto engine = engine::Engine::create(options, error);
    if (!engine) {
        std::fprintf(stderr, "many_boards_program: %s\n", error.c_str());
        std::exit(1);
    }
    comm::AppOptions appOptions;
    appOptions.device = profile;
    Times times;
    auto start = Clock::now();
    comm::App app(*engine, std::move(appOptions), benchDesktopServices(*engine));
    times.app = msSince(start);
    if (app.crosswordDB.numOfBoards() != boards) {
        std::fprintf(stderr, "many_boards_program: the game loaded %d of the %d boards\n",
                     app.crosswordDB.numOfBoards(), boards);
        std::exit(1);
    }
    start = Clock::now();
    engine->stage().scenes().gotoScene("scene_packs", {engine::SceneEffect::none, 0});
    engine->frame();
    engine->renderer().draw(engine->stage().root());
    times.packs = msSince(start);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int boards = argc > 2 ? std::max(1, std::atoi(argv[2])) : kMaxBoards;
    if (boards > kMaxBoards)
        std::printf("note: %d boards do not fit the pack table (%d); the game refuses that database whole\n",
                    boards, kMaxBoards);
    const fs::path shipped = TILWAN_SOURCE_DIR;
    const fs::path folder = fs::temp_directory_path() / "tilwan-many-boards";
    fs::remove_all(folder);
    const fs::path many = resourcesWith(shipped, folder / "many", boards);
    std::vector<double> fewApp, fewPacks, manyApp, manyPacks;
    const int shippedBoards = static_cast<int>(readPuzzleDatabase(shipped / "res/puzzles/puzzles.json").boards.size());
    timeOnce(shipped, folder / "documents", shippedBoards);  // warms the file cache
    timeOnce(many, folder / "documents", boards);
    for (int i = 0; i < runs; ++i) {
        const Times few = timeOnce(shipped, folder / "documents", shippedBoards);
        const Times lots = timeOnce(many, folder / "documents", boards);
        fewApp.push_back(few.app);
        fewPacks.push_back(few.packs);
        manyApp.push_back(lots.app);
        manyPacks.push_back(lots.packs);
    }
    std::printf("medians of %d runs, in turn  %3d shipped  %5d boards  ratio\n", runs, shippedBoards, boards);
    std::printf("App start                     %7.1f ms  %9.1f ms  %5.2f\n", median(fewApp), median(manyApp),
                median(manyApp) / median(fewApp));
    std::printf("packs scene and its frame     %7.1f ms  %9.1f ms  %5.2f\n", median(fewPacks),
                median(manyPacks), median(manyPacks) / median(fewPacks));
    fs::remove_all(folder);
    return 0;
}
