/*
 * Checks how pixelFile picks between a picture and its @2x sibling: the test fills a temporary
 * folder, then compares the path and density it gets back.
 */
#include "engine/render/pixel_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(PixelFile, TheDoubleDensitySiblingIsPreferredWhereItExists) {
    testing_support::TempDir resources;
    std::filesystem::create_directories(resources / "res/ui");
    for (const char* name : {"res/ui/star.png", "res/ui/star@2x.png", "res/ui/plain.png"})
        std::ofstream(resources / name) << "png";
    // A directory that carries the sibling's name must not count as one, so folder.png below keeps
    // its own path and density 1.
    std::filesystem::create_directories(resources / "res/ui/folder@2x.png");

    const PixelFile star = pixelFile(resources.path(), "res/ui/star.png");
    EXPECT_EQ(star.path, "res/ui/star@2x.png");
    EXPECT_EQ(star.density, 2);
    for (const char* alone :
         {"res/ui/plain.png", "res/ui/missing.png", "res/ui/folder.png", "res/x/a.jpg", ".png"}) {
        const PixelFile file = pixelFile(resources.path(), alone);
        EXPECT_EQ(file.path, alone);
        EXPECT_EQ(file.density, 1) << alone;
    }
}

}  // namespace
}  // namespace engine
