// Cold start to the first presented frame, side by side with the bare SDL program: each is
// started many times in turn, with the shim that ends a program at its first present, and
// timed from spawn to exit; the peak resident memory of each run comes from the kernel.
//
// startup_program [RUNS] [GAME]  (needs a display; under CI run it inside xvfb-run; GAME is
// the game's program, the one built beside this by default, so that another build can be
// timed against the same bare window in the same run)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double ms = 0;
    double peakMiB = 0;
};

Run runOnce(const std::vector<std::string>& command, char** environment) {
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path game = argc > 2 ? std::filesystem::path(argv[2]) : here.parent_path() / "tilwan";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilwan-startup-bench";
    std::filesystem::create_directories(folder);

    const std::vector<std::string> bare = {(here / "bare_window_program").string()};
    const std::vector<std::string> tilwan = {game.string(), "--window", "720x1280", "--data-dir",
                                             (folder / "data").string()};
    // The environment with the shim preloaded.
    const std::string preload = "LD_PRELOAD=" + (here / "libfirst_present_shim.so").string();
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("LD_PRELOAD=", 0) != 0) environment.push_back(*variable);
    environment.push_back(const_cast<char*>(preload.c_str()));
    environment.push_back(nullptr);

    runOnce(bare, environment.data());  // warm the file cache for both; the game makes its files
    runOnce(tilwan, environment.data());
    std::vector<double> bareTimes, gameTimes, ratios, barePeaks, gamePeaks;
    for (int i = 0; i < runs; ++i) {
        const Run b = runOnce(bare, environment.data());
        const Run g = runOnce(tilwan, environment.data());
        bareTimes.push_back(b.ms);
        gameTimes.push_back(g.ms);
        ratios.push_back(g.ms / b.ms);
        barePeaks.push_back(b.peakMiB);
        gamePeaks.push_back(g.peakMiB);
    }
    std::printf("bare SDL window, first present: %7.1f ms, peak RSS %6.1f MiB (medians of %d)\n",
                median(bareTimes), median(barePeaks), runs);
    std::printf("tilwan, first present:          %7.1f ms, peak RSS %6.1f MiB\n", median(gameTimes),
                median(gamePeaks));
    std::printf("ratio of the medians %.2f, median of the paired ratios %.2f (target at most 1.2)\n",
                median(gameTimes) / median(bareTimes), median(ratios));
    std::filesystem::remove_all(folder);
    return 0;
}
