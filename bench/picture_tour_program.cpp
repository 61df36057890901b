// Picture memory over a tour of every clue of every board: the game runs headless with its
// software renderer drawing every frame, opens each board, then each of its clues in turn, and
// prints after each board the resident memory (now and at its peak) and what the picture
// textures take. With the texture budget the last figure stays under the budget and the
// resident memory stays flat once the first boards are behind.
//
// picture_tour_program [BOARDS] [BUDGET_MIB]  (every board, 64 MiB when not given; the game's
// console lines go to standard error)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app.h"
#include "ui/device_profiles.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "desktop_services.h"

namespace {

// VmRSS and VmHWM of this process, in MiB.
std::pair<double, double> residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double now = 0, peak = 0;
    while (status >> key) {
        double kib = 0;
        if (key == "VmRSS:" && status >> kib) now = kib / 1024;
        if (key == "VmHWM:" && status >> kib) peak = kib / 1024;
    }
    return {now, peak};
}

// Runs `ms` of game time a frame at a time, drawing each frame as a window would.
void playDrawing(engine::Engine& engine, int ms) {
    for (int elapsed = 0; elapsed < ms; elapsed += engine.frameMs()) {
        engine.frame();
        engine.renderer().draw(engine.stage().root());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilwan-picture-tour";
    std::filesystem::remove_all(folder);
    const comm::DeviceProfile& profile = *comm::findDeviceProfile(comm::defaultDeviceProfile);
    engine::EngineOptions options;
    options.headless = true;
    options.screenWidth = profile.pixelWidth;
    options.screenHeight = profile.pixelHeight;
    options.folders = engine::Folders::locate(folder, "/proc/self/exe");
    if (argc > 2) options.pictureBudgetBytes = static_cast<std::size_t>(std::atof(argv[2]) * (1 << 20));
    std::string error;
    auto engine = engine::Engine::create(options, error);
    if (!engine) {
        std::fprintf(stderr, "picture_tour_program: %s\n", error.c_str());
        return 1;
    }
    int boards = 0, clues = 0;
    double peakPictures = 0;
    {
        comm::AppOptions appOptions;
        appOptions.device = profile;
        comm::App app(*engine, std::move(appOptions), benchDesktopServices(*engine));
        engine->launch();
        playDrawing(*engine, 1000);
        const auto [startRss, startPeak] = residentMiB();
        std::printf("budget %.0f MiB; at the main menu: RSS %.1f MiB (peak %.1f), pictures %.1f MiB\n",
                    static_cast<double>(options.pictureBudgetBytes) / (1 << 20), startRss, startPeak,
                    static_cast<double>(engine->renderer().pictureBytes()) / (1 << 20));
        std::printf("%6s %6s %10s %10s %14s %11s\n", "board", "clues", "RSS MiB", "peak MiB", "pictures MiB",
                    "texts MiB");
        const int last = argc > 1 ? std::atoi(argv[1]) : app.crosswordDB.numOfBoards();
        engine::SceneManager& scenes = engine->stage().scenes();
        for (int level = 1; level <= std::min(last, app.crosswordDB.numOfBoards()); ++level) {
            engine::SceneParams board;
            board.set("levelNum", level);
            scenes.gotoScene("scene_board", {engine::SceneEffect::none, 0, std::move(board)});
            playDrawing(*engine, 400);
            std::shared_ptr<Crossword> crossword = app.crosswordDB.loadPuzzle(app.levelMapper.getLevel(level));
            if (!crossword) continue;
            for (Clue& clue : crossword->allClues()) {
                engine::SceneParams params;
                params.set("clue", std::shared_ptr<Clue>(crossword, &clue));
                params.set("crossword", crossword);
                params.set("levelNum", level);
                scenes.gotoScene("scene_puzzle", {engine::SceneEffect::none, 0, std::move(params)});
                playDrawing(*engine, 500);
                peakPictures =
                    std::max(peakPictures, static_cast<double>(engine->renderer().pictureBytes()) / (1 << 20));
                ++clues;
            }
            ++boards;
            const auto [rss, peak] = residentMiB();
            std::printf("%6d %6d %10.1f %10.1f %14.1f %11.1f\n", level, clues, rss, peak,
                        static_cast<double>(engine->renderer().pictureBytes()) / (1 << 20),
                        static_cast<double>(engine->renderer().textBytes()) / (1 << 20));
            std::fflush(stdout);
        }
    }
    const auto [rss, peak] = residentMiB();
    std::printf("toured %d boards, %d clues: peak RSS %.1f MiB, most picture memory %.1f MiB\n", boards, clues,
                peak, peakPictures);
    std::filesystem::remove_all(folder);
    return 0;
}
