#include "engine/render/picture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/render/png_io.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// Pictures on the software renderer of a headless run, drawn into a picture of its own.
class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~PictureCacheTest() override {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    // A square file of `side` pixels whose colour changes along both axes, so that a picture
    // decoded again from the wrong file or at another size would not match.
    void writeSquare(const std::string& name, int side, std::uint8_t blue) {
        RgbaImage image{side, side, {}};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.pixels.insert(image.pixels.end(), {std::uint8_t(x * 255 / side), std::uint8_t(y * 255 / side),
                                                         blue, 255});
        ASSERT_TRUE(writePng(resources / name, image));
    }

    // Asks for `path` as a frame would, and says whether that made a texture.
    bool madeTexture(PictureCache& cache, const std::string& path,
                     PictureCache::Variant variant = PictureCache::Variant::colour) {
        const int before = cache.stats().created;
        EXPECT_NE(cache.get(path, variant, 16, 16), nullptr) << path;
        return cache.stats().created > before;
    }

    static std::size_t squareBytes(int side) { return std::size_t(side) * side * 4; }

    testing_support::TempDir resources;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

TEST_F(PictureCacheTest, OverBudgetTheLeastRecentlyDrawnGoFirstAndComeBackWhenDrawnAgain) {
    for (const char* name : {"a.png", "b.png", "c.png"}) writeSquare(name, 16, 0);
    PictureCache cache(sdl, resources.path(), nullptr);
    cache.setBudget(2 * squareBytes(16));
    const auto noneHeld = [] { return std::unordered_set<std::string>{}; };

    for (const char* name : {"a.png", "b.png", "c.png"}) {
        EXPECT_TRUE(madeTexture(cache, name));
        cache.endFrame(noneHeld);
    }
    // c came last and made three: a, the least recently drawn, went.
    EXPECT_EQ(cache.stats().pictures, 2);
    EXPECT_EQ(cache.stats().liveBytes, 2 * squareBytes(16));
    EXPECT_FALSE(madeTexture(cache, "b.png"));
    cache.endFrame(noneHeld);
    EXPECT_TRUE(madeTexture(cache, "a.png"));  // decoded again; c is now the oldest
    cache.endFrame(noneHeld);
    EXPECT_FALSE(madeTexture(cache, "b.png"));
    EXPECT_TRUE(madeTexture(cache, "c.png"));
}

TEST_F(PictureCacheTest, WhatTheFrameDrewAndWhatTheTreeHoldsStayWhateverTheBudget) {
    for (const char* name : {"shown.png", "also_shown.png", "held.png", "gone.png"}) writeSquare(name, 16, 0);
    PictureCache cache(sdl, resources.path(), nullptr);
    cache.setBudget(0);
    for (const char* name : {"held.png", "gone.png"}) madeTexture(cache, name);
    cache.endFrame([] { return std::unordered_set<std::string>{"held.png", "gone.png"}; });
    EXPECT_EQ(cache.stats().pictures, 2);

    madeTexture(cache, "shown.png");
    madeTexture(cache, "also_shown.png");
    cache.endFrame([] { return std::unordered_set<std::string>{"held.png"}; });
    EXPECT_EQ(cache.stats().pictures, 3);  // only gone.png went
    EXPECT_FALSE(madeTexture(cache, "shown.png"));
    EXPECT_FALSE(madeTexture(cache, "also_shown.png"));
    EXPECT_FALSE(madeTexture(cache, "held.png"));
    EXPECT_TRUE(madeTexture(cache, "gone.png"));
}

TEST_F(PictureCacheTest, AGreyCopyLivesOnlyWhileItIsDrawn) {
    writeSquare("flag.png", 16, 0);
    PictureCache cache(sdl, resources.path(), nullptr);
    EXPECT_TRUE(madeTexture(cache, "flag.png", PictureCache::Variant::grey));
    cache.endFrame({});
    EXPECT_EQ(cache.stats().liveBytes, squareBytes(16));
    EXPECT_TRUE(madeTexture(cache, "flag.png"));  // turning to colour: both for a while
    EXPECT_FALSE(madeTexture(cache, "flag.png", PictureCache::Variant::grey));
    cache.endFrame({});
    EXPECT_EQ(cache.stats().liveBytes, 2 * squareBytes(16));
    madeTexture(cache, "flag.png");
    cache.endFrame({});
    EXPECT_EQ(cache.stats().liveBytes, squareBytes(16));  // in colour only: the grey copy went
}

TEST_F(PictureCacheTest, LargeFilesAreDecodedAtTheSizeDrawnAndAgainWhenDrawnLarger) {
    writeSquare("map.png", 1024, 0);
    writeSquare("icon.png", 256, 0);
    PictureCache cache(sdl, resources.path(), nullptr);
    const PictureCache::Picture* map = cache.get("map.png", PictureCache::Variant::colour, 100, 50);
    ASSERT_NE(map, nullptr);
    // Covers 100 × 50, aspect kept, with little more than that: a tenth of the file.
    EXPECT_EQ(map->width, 102);
    EXPECT_EQ(map->height, 102);
    EXPECT_EQ(map->naturalWidth, 1024);
    EXPECT_EQ(cache.get("map.png", PictureCache::Variant::colour, 110, 110)->width, 102);  // near enough
    EXPECT_GE(cache.get("map.png", PictureCache::Variant::colour, 300, 300)->width, 300);
    EXPECT_EQ(cache.get("map.png", PictureCache::Variant::colour, 5000, 5000)->width, 1024);  // never larger
    EXPECT_EQ(cache.get("icon.png", PictureCache::Variant::colour, 10, 10)->width, 256);  // small art: whole
}

TEST_F(PictureCacheTest, APictureEvictedAndShownAgainLooksTheSame) {
    writeSquare("first.png", 64, 40);
    writeSquare("second.png", 64, 200);
    Renderer renderer(sdl, resources.path(), nullptr);
    renderer.setOutput(100, 100, 200, 200);
    renderer.setPictureBudget(squareBytes(64));
    Stage stage{100, 100};
    auto show = [&](const std::string& path) {
        stage.root().removeAll();
        auto& picture = stage.root().add<Image>(path, 64, 64);
        picture.x = picture.y = 50;
        renderer.draw(stage.root());
        return renderer.readOutput();
    };
    const auto before = show("first.png");
    ASSERT_TRUE(before);
    show("second.png");
    EXPECT_EQ(renderer.pictureBytes(), squareBytes(64));  // the first gave way
    const auto again = show("first.png");
    EXPECT_EQ(renderer.stats().picturesCreated, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, before->pixels);
}

TEST_F(PictureCacheTest, ADoubleDensityFileIsReadOnlyWhenItsOneTimesFileIsTooSmall) {
    writeSquare("bg.png", 600, 0);
    writeSquare("bg@2x.png", 1200, 255);
    Renderer renderer(sdl, resources.path(), nullptr);
    renderer.setOutput(100, 100, 200, 200);
    Stage stage{100, 100};
    // The blue of the middle output pixel tells which file drew it.
    auto middleBlue = [&](float side) {
        stage.root().removeAll();
        auto& picture = stage.root().add<Image>("bg.png", side, side);
        picture.x = picture.y = 50;
        renderer.draw(stage.root());
        const auto output = renderer.readOutput();
        EXPECT_TRUE(output);
        return output ? output->pixels[(100 * output->width + 100) * 4 + 2] : -1;
    };
    EXPECT_EQ(middleBlue(100), 0);    // 200 output pixels: the 600-pixel file is plenty
    EXPECT_EQ(middleBlue(400), 255);  // 800 output pixels: only the 1200-pixel file covers them
}

}  // namespace
}  // namespace engine
