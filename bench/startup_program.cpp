// Cold start to the first presented frame, side by side with the bare SDL program: each is
// started many times in turn and timed from spawn to exit. The game runs a script that lets
// one frame be drawn and presented, then quits.
//
// startup_program [RUNS]  (needs a display; under CI run it inside xvfb-run)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double runOnce(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path game = here.parent_path() / "tilwan";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilwan-startup-bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "one-frame.txt") << "wait 1\nquit\n";

    const std::vector<std::string> bare = {(here / "bare_window_program").string()};
    const std::vector<std::string> tilwan = {game.string(),
                                             "--window",
                                             "720x1280",
                                             "--data-dir",
                                             (folder / "data").string(),
                                             "--script",
                                             (folder / "one-frame.txt").string()};
    runOnce(bare);  // warm the file cache for both
    runOnce(tilwan);
    std::vector<double> bareTimes, gameTimes;
    for (int i = 0; i < runs; ++i) {
        bareTimes.push_back(runOnce(bare));
        gameTimes.push_back(runOnce(tilwan));
    }
    const double b = median(bareTimes), g = median(gameTimes);
    std::printf("bare SDL window, one frame: %7.1f ms (median of %d)\n", b, runs);
    std::printf("tilwan, first frame:        %7.1f ms (median of %d)\n", g, runs);
    std::printf("ratio:                      %7.2f (target at most 1.5)\n", g / b);
    std::filesystem::remove_all(folder);
    return 0;
}
