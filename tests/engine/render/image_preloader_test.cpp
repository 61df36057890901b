#include "engine/render/image_preloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(ImagePreloaderTest, LargePicturesShrinkToCoverTheBoundsWithoutDarkEdges) {
    testing_support::TempDir resources;
    // 8 × 4: the left half red and opaque, the right half alternating opaque white and
    // transparent black.
    RgbaImage image{8, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool clear = x >= 4 && (x + y) % 2 == 1;
            const std::uint8_t c[4] = {std::uint8_t(x < 4   ? 255
                                                    : clear ? 0
                                                            : 255),
                                       std::uint8_t(x < 4 || clear ? 0 : 255),
                                       std::uint8_t(x < 4 || clear ? 0 : 255), std::uint8_t(clear ? 0 : 255)};
            image.pixels.insert(image.pixels.end(), c, c + 4);
        }
    ASSERT_TRUE(writePng(resources / "big.png", image));
    ASSERT_TRUE(writePng(resources / "fits.png", image));
    ASSERT_TRUE(writePng(resources / "wide.png", image));

    ImagePreloader preloader(resources.path());
    preloader.preload({"big.png"}, 4, 2);   // twice the bounds: halved
    preloader.preload({"fits.png"}, 8, 3);  // as wide as the bounds: kept
    preloader.preload({"wide.png"}, 5, 3);  // a quarter too large: 6 × 3 covers 5 × 3
    std::string error;
    auto big = preloader.take("big.png", &error);
    ASSERT_TRUE(big && *big);
    EXPECT_EQ((*big)->width, 4);
    EXPECT_EQ((*big)->height, 2);
    const std::uint8_t* red = (*big)->at(0, 0);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[3], 255);
    const std::uint8_t* mixed = (*big)->at(3, 1);
    EXPECT_EQ(mixed[0], 255);  // white, not greyed by the transparent pixels
    EXPECT_EQ(mixed[1], 255);
    EXPECT_EQ(mixed[3], 128);  // half covered

    auto fits = preloader.take("fits.png", &error);
    ASSERT_TRUE(fits && *fits);
    EXPECT_EQ((*fits)->width, 8);
    auto wide = preloader.take("wide.png", &error);
    ASSERT_TRUE(wide && *wide);
    EXPECT_EQ((*wide)->width, 6);
    EXPECT_EQ((*wide)->height, 3);
    // The left three output columns only ever cover red.
    EXPECT_EQ((*wide)->at(1, 1)[0], 255);
    EXPECT_EQ((*wide)->at(1, 1)[1], 0);

    EXPECT_FALSE(preloader.take("big.png", &error));  // taken once
    EXPECT_FALSE(preloader.take("never.png", &error));
    preloader.preload({"missing.png"}, 4, 4);
    auto missing = preloader.take("missing.png", &error);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
    EXPECT_FALSE(error.empty());
}

TEST(ImagePreloaderTest, PicturesNobodyTakesGiveWayOldestFirst) {
    testing_support::TempDir resources;
    const RgbaImage image{2, 2, std::vector<std::uint8_t>(16, 255)};
    const std::vector<std::string> names = {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"};
    for (const auto& name : names) ASSERT_TRUE(writePng(resources / name, image));
    ImagePreloader preloader(resources.path());
    std::string error;
    for (const auto& name : names) {
        preloader.preload({name}, 0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Once every decode is surely done, the next call lets the oldest go.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    preloader.preload({"6.png"}, 0, 0);
    EXPECT_FALSE(preloader.take("1.png", &error));
    EXPECT_FALSE(preloader.take("2.png", &error));
    for (const char* kept : {"3.png", "4.png", "5.png", "6.png"}) EXPECT_TRUE(preloader.take(kept, &error)) << kept;
}

}  // namespace
}  // namespace engine
