// A writer process is killed with SIGKILL at random moments, many times over; after every kill the
// store's file must parse and hold either the last value the writer finished or the one it was
// writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "storage/comm_datasaver.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"

namespace {

constexpr int payloadKeys = 300;

// Runs in the child: rewrites the whole store with the next value, forever, and reports each
// finished write on `reportFd`.
[[noreturn]] void writeForever(const std::filesystem::path& folder, int reportFd) {
    comm::DataSaver store(folder, "puzzles_stats_file");
    std::int64_t value = store.get("counter", 0).get<std::int64_t>();
    for (;;) {
        ++value;
        for (int key = 0; key < payloadKeys; ++key) store.set(key, value, true);
        store.set("counter", value);
        if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(2);
    }
}

TEST(DataSaverCrash, AKilledWriterNeverLeavesABrokenOrMixedFile) {
    testing_support::TempDir dir;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pauseMicros(0, 40000);
    std::int64_t onDisk = 0;  // the value found after the previous kill
    int killedMidWrite = 0;

    for (int round = 0; round < 150; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeForever(dir.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        std::int64_t finished = onDisk, reported;
        while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) finished = reported;
        ::close(pipeFds[0]);

        const auto file = ioUtils::readObjFromFile(dir / "puzzles_stats_file");
        if (!file) {
            ASSERT_EQ(onDisk, 0) << "round " << round
                                 << ": the file vanished or broke after a finished write";
            ASSERT_EQ(finished, 0);
            continue;
        }
        ASSERT_TRUE(file->is_object());
        const std::int64_t value = (*file)["counter"].get<std::int64_t>();
        ASSERT_TRUE(value == finished || value == finished + 1)
            << "round " << round << ": found " << value << ", the writer had finished " << finished;
        for (int key = 0; key < payloadKeys; ++key)
            ASSERT_EQ((*file)[std::to_string(key)], value) << "round " << round << ": a mixed file";
        if (value == finished + 1) ++killedMidWrite;
        onDisk = value;
    }
    EXPECT_GT(onDisk, 0) << "no write ever finished; the pauses are too short to test anything";
    // Opening the store afterwards clears what the killed writers left behind.
    comm::DataSaver store(dir.path(), "puzzles_stats_file");
    EXPECT_EQ(store.get("counter"), onDisk);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "puzzles_stats_file");
    RecordProperty("killedBetweenRenameAndReport", killedMidWrite);
}

}  // namespace
