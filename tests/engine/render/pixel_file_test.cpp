/*
 * Checks how a picture path is turned into the file to read: pixelFile() looks for an @2x sibling
 * on disk, and fileToDecode() then picks between the two files by the size to be drawn. The files
 * hold only the text "png", so the choice has to come from names and the sizes passed in, not from
 * decoded pixels.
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
    // A directory with the sibling's name must not count as a file, so folder.png keeps its own
    // path and density 1.
    std::filesystem::create_directories(resources / "res/ui/folder@2x.png");

    const PixelFile star = pixelFile(resources.path(), "res/ui/star.png");
    EXPECT_EQ(star.path, "res/ui/star@2x.png");
    EXPECT_EQ(star.density, 2);
    // A path without a usable sibling comes back unchanged whether or not it exists itself.
    for (const char* alone :
         {"res/ui/plain.png", "res/ui/missing.png", "res/ui/folder.png", "res/x/a.jpg", ".png"}) {
        const PixelFile file = pixelFile(resources.path(), alone);
        EXPECT_EQ(file.path, alone);
        EXPECT_EQ(file.density, 1) << alone;
    }
}

// A @2x file is read only where its 1x sibling has too few pixels for what is drawn.
TEST(PixelFile, TheOneTimesFileIsReadWhereItsPixelsCoverTheDrawnSize) {
    testing_support::TempDir resources;
    std::filesystem::create_directories(resources / "res/ui");
    for (const char* name : {"res/ui/bg.png", "res/ui/bg@2x.png", "res/ui/lone@2x.png"})
        std::ofstream(resources / name) << "png";
    const PixelFile bg = pixelFile(resources.path(), "res/ui/bg.png");
    const PixelFile lone = pixelFile(resources.path(), "res/ui/lone.png");
    struct Case {
        const char* path;
        const PixelFile& file;
        int width, height;
        const char* read;
    };
    for (const Case& c : {Case{"res/ui/bg.png", bg, 720, 1280, "res/ui/bg.png"},
                          Case{"res/ui/bg.png", bg, 800, 1422, "res/ui/bg.png"},   // exactly half
                          Case{"res/ui/bg.png", bg, 801, 1000, "res/ui/bg@2x.png"},  // one side short
                          Case{"res/ui/bg.png", bg, 1600, 2844, "res/ui/bg@2x.png"},
                          Case{"res/ui/lone.png", lone, 10, 10, "res/ui/lone@2x.png"}}) {  // no 1x file
        // 1600 × 2844 is the size of the @2x picture, so its sibling counts as 800 × 1422. A width
        // of 801 is already one pixel too many, even though 1000 fits the height.
        EXPECT_EQ(fileToDecode(resources.path(), c.path, c.file, 1600, 2844, c.width, c.height).path, c.read)
            << c.width << " x " << c.height;
    }
    // At density 1 there is no second file to choose.
    const PixelFile plain{"res/ui/bg.png", 1};
    EXPECT_EQ(fileToDecode(resources.path(), "res/ui/bg.png", plain, 1600, 2844, 10, 10).path, "res/ui/bg.png");
}

}  // namespace
}  // namespace engine
