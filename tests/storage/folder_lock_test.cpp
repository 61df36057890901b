/*
 * Checks that a folder's lock shuts out a second process, leaves other folders free and ends with
 * its holder. The steps share `first`, so their order matters: the fork needs it held and the
 * retake needs it reset.
 */
#include "storage/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace {

TEST(FolderLock, OneHolderPerFolderUntilItGoes) {
    testing_support::TempDir dir;
    std::string error;
    auto first = comm::FolderLock::take(dir.path(), error);
    ASSERT_TRUE(first) << error;

    // Another process on the same folder is refused, and told who holds it.
    const pid_t child = ::fork();
    // The child answers by exit code, as expectations failing in it would not reach the parent's
    // test run, and `_exit` skips destructors, which leaves the temp folder in place for the
    // parent.
    if (child == 0) {
        std::string childError;
        const bool refused = !comm::FolderLock::take(dir.path(), childError) &&
                             childError == "another copy of the game (process " + std::to_string(::getppid()) +
                                               ") is using the data folder " + dir.path().string();
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process took the lock";

    testing_support::TempDir other;
    EXPECT_TRUE(comm::FolderLock::take(other.path(), error)) << "other folders are free";

    first.reset();
    EXPECT_TRUE(comm::FolderLock::take(dir.path(), error)) << "free again once the holder is gone: " << error;
    EXPECT_FALSE(comm::FolderLock::take(dir / "missing", error));
    EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

}  // namespace
