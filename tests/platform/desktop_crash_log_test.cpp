/*
 * Checks that logged lines survive a fatal signal. signalOfChild forks, the child sets up a
 * DesktopCrashLog, logs and dies, and the parent then reads the file from the folder it made
 * before the fork. The case without the service needs no child, since nothing crashes there.
 */
#include "platform/desktop_crash_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "support/json_lines.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using platform::DesktopCrashLog;
using testing_support::readJsonLines;

// Runs `crash` in a child process and answers the signal that ended it (0 when it exited).
int signalOfChild(const std::function<void()>& crash) {
    const pid_t child = fork();
    if (child == 0) {
        crash();
        // Reached only when crash returns. _exit skips the exit handlers and buffers copied from
        // the parent, which would otherwise run or be flushed twice.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WTERMSIG has a meaning only when WIFSIGNALED holds, so a normal exit is answered with 0.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// One way to die. The name is both the expected "crash" value and the suffix of the test's name,
// so it has to be unique and made of letters and digits.
struct CrashCase {
    const char* name;
    int signal;
    void (*crash)();
};

class DesktopCrashLogSignals : public testing::TestWithParam<CrashCase> {};

TEST_P(DesktopCrashLogSignals, TheBreadcrumbsAreInTheFileAndTheSignalStillEndsTheProcess) {
    testing_support::TempDir folder;
    const CrashCase crashCase = GetParam();
    const int ended = signalOfChild([&] {
        // Built inside the child, so whatever configure changes in the process stays out of the
        // test runner.
        DesktopCrashLog log(folder.path());
        log.configure(true);
        log.log("scene_main_menu did show");
        log.log("app event applicationSuspend");
        log.log("scene_board did show");
        crashCase.crash();
    });
    // Writing the file must not swallow the signal: a child that wrote its lines and then exited
    // normally would give 0 here.
    EXPECT_EQ(ended, crashCase.signal);
    // The crash record comes first, then the lines from oldest to newest.
    EXPECT_EQ(readJsonLines(folder / DesktopCrashLog::fileName),
              (std::vector<json>{{{"crash", crashCase.name}},
                                 {{"line", "scene_main_menu did show"}},
                                 {{"line", "app event applicationSuspend"}},
                                 {{"line", "scene_board did show"}}}));
}

INSTANTIATE_TEST_SUITE_P(FatalSignals, DesktopCrashLogSignals,
                         testing::Values(CrashCase{"SIGSEGV", SIGSEGV, [] { std::raise(SIGSEGV); }},
                                         CrashCase{"SIGABRT", SIGABRT, [] { std::abort(); }},
                                         CrashCase{"SIGFPE", SIGFPE, [] { std::raise(SIGFPE); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopCrashLog, TheRingKeepsTheNewestLinesWholeAndInOrder) {
    testing_support::TempDir folder;
    const std::string longLine(1000, 'x');
    signalOfChild([&] {
        DesktopCrashLog log(folder.path());
        log.configure(true);
        log.log(longLine);
        for (std::size_t i = 0; i < DesktopCrashLog::ringSize + 10; ++i) log.log("line " + std::to_string(i));
        // 0xd8 opens a two-byte UTF-8 character, so a run of them never forms a valid one.
        log.log(std::string(300, '\xd8'));  // broken UTF-8, cut and replaced, still one JSON line
        std::raise(SIGSEGV);
    });
    const auto records = readJsonLines(folder / DesktopCrashLog::fileName);
    ASSERT_EQ(records.size(), DesktopCrashLog::ringSize + 1);
    EXPECT_EQ(records[1]["line"], "line 11");
    EXPECT_EQ(records[records.size() - 2]["line"], "line " + std::to_string(DesktopCrashLog::ringSize + 9));
    // Only the type is checked, as the text depends on where the line is cut.
    EXPECT_TRUE(records.back()["line"].is_string());
}

TEST(DesktopCrashLog, ACrashIsAddedAfterThoseOfEarlierRuns) {
    testing_support::TempDir folder;
    for (const char* line : {"first run", "second run"}) {
        signalOfChild([&] {
            DesktopCrashLog log(folder.path());
            log.configure(true);
            log.log(line);
            std::raise(SIGSEGV);
        });
    }
    const auto records = readJsonLines(folder / DesktopCrashLog::fileName);
    // Each run adds a crash record and one line, so the lines stand at 1 and 3; a file started
    // afresh would hold only two records.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1]["line"], "first run");
    EXPECT_EQ(records[3]["line"], "second run");
}

TEST(DesktopCrashLog, WithoutTheServiceLinesGoToTheConsoleAndNoFileIsMade) {
    testing_support::TempDir folder;
    engine::ConsoleCapture console;
    DesktopCrashLog log(folder.path());
    log.configure(false);
    log.log("scene_packs did show");
    EXPECT_TRUE(console.contains("scene_packs did show"));
    EXPECT_FALSE(std::filesystem::exists(folder / DesktopCrashLog::fileName));
}

}  // namespace
