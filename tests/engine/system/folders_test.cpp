/*
 * Checks where saves, temporary files and resources are placed for a given environment, data
 * folder and program path. The tests work in a temporary directory, and Environment restores the
 * variables they change.
 */
#include "engine/system/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // Newest first, so a name that was set twice ends at its oldest value: XDG_DATA_HOME goes
        // from relative/path back to root/data and then to what it was before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(FoldersTest, SavesGoToTheXdgFoldersOrUnderHome) {
    testing_support::TempDir root;
    Environment environment;
    environment.set("XDG_DATA_HOME", (root / "data").c_str());
    environment.set("XDG_CACHE_HOME", (root / "cache").c_str());
    Folders folders = Folders::locate(std::nullopt, root / "bin/tilwan");
    EXPECT_EQ(folders.documents, root / "data/tilwan");
    EXPECT_EQ(folders.temporary, root / "cache/tilwan");
    // The test did not create these folders, so locate() has to.
    EXPECT_TRUE(std::filesystem::is_directory(folders.documents));
    EXPECT_TRUE(std::filesystem::is_directory(folders.temporary));

    // A relative XDG path is ignored, as the base-directory convention asks.
    environment.set("XDG_DATA_HOME", "relative/path");
    // One variable is relative and the other unset, so both ways of falling back to HOME are
    // covered.
    environment.set("XDG_CACHE_HOME", nullptr);
    environment.set("HOME", root.path().c_str());
    folders = Folders::locate(std::nullopt, root / "bin/tilwan");
    EXPECT_EQ(folders.documents, root / ".local/share/tilwan");
    EXPECT_EQ(folders.temporary, root / ".cache/tilwan");
}

TEST(FoldersTest, ADataDirKeepsEverythingOfTheRunInside) {
    testing_support::TempDir root;
    Folders folders = Folders::locate(root / "saves", root / "bin/tilwan");
    EXPECT_EQ(folders.documents, root / "saves");
    EXPECT_EQ(folders.temporary, root / "saves/.tmp");
    EXPECT_TRUE(std::filesystem::is_directory(folders.temporary));
}

TEST(FoldersTest, ResourcesAreTheNearestFolderHoldingRes) {
    testing_support::TempDir root;
    std::filesystem::create_directories(root / "game/res");
    std::filesystem::create_directories(root / "game/build/release");
    // Neither release nor build holds res, so the search climbs from the program to game. The
    // program itself need not exist.
    Folders folders = Folders::locate(root / "saves", root / "game/build/release/tilwan");
    EXPECT_EQ(folders.resources, std::filesystem::canonical(root / "game"));
}

}  // namespace
}  // namespace engine
