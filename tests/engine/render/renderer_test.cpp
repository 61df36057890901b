/*
 * Draws small scenes with SDL's software renderer into a surface in memory and compares single
 * pixels, or whole frames, with values worked out by hand. Each test writes the PNG files it needs
 * into a temporary folder, builds a tree under the stage's root and calls frame(), which draws the
 * tree and reads the result back. Unless a test calls open() with other sizes, 100 × 100 content
 * units fill 200 × 200 pixels, so a content coordinate is doubled to get its pixel. The PngTest
 * cases at the end check reading and writing PNG files without a renderer.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/render/png_io.h"
#include "engine/scene/stage.h"
#include "engine/text/text_layout.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// Plain ints let a test compute a colour, such as (255 + 76) / 2 = 165, without narrowing to a
// byte inside braces.
struct Rgba {
    int r, g, b, a;
};

// A software renderer drawing into a picture of its own: no display needed.
class RendererTest : public ::testing::Test {
protected:
    // The stage gets its text layout before anything can be measured, and the sizes given here set
    // the two pixels per unit that most coordinates below count on.
    void SetUp() override {
        std::filesystem::create_directories(resources / "res");
        stage.setTextLayout(text.get());
        open(200, 200, 100, 100);
    }
    // The order matters: the Renderer goes while the SDL renderer it was built on still exists,
    // and that one goes before the surface it draws into. open() also runs this first, and on the
    // first call the pointers are still null.
    void TearDown() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }

    // Replaces the surface, the SDL renderer and the Renderer together, and gives the stage the
    // same content size as the output. Call it before frame(), as pictures kept by the former
    // Renderer are gone.
    void open(int width, int height, float contentWidth, float contentHeight) {
        TearDown();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = std::make_unique<Renderer>(sdl, resources.path(), text.get());
        renderer->setOutput(contentWidth, contentHeight, width, height);
        stage.setContentSize(contentWidth, contentHeight);
    }

    // A picture file under res/ of one colour, or of a colour per half (left, right).
    void writeImage(const std::string& name, int width, int height, Rgba left, Rgba right) {
        RgbaImage image{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Integer division puts the middle column of an odd width into the right half.
                const Rgba& c = x < width / 2 ? left : right;
                image.pixels.insert(image.pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g),
                                                         std::uint8_t(c.b), std::uint8_t(c.a)});
            }
        ASSERT_TRUE(writePng(resources / "res" / name, image));
    }

    // res/quarters.png, 8 × 8: each quarter its own colour, [top, bottom][left, right].
    const std::array<std::array<Rgba, 2>, 2>& writeQuarters() {
        // The array is static so that the reference returned stays valid after the call.
        static const std::array<std::array<Rgba, 2>, 2> quarters{
            {{{{255, 0, 0, 255}, {0, 255, 0, 255}}}, {{{0, 0, 255, 255}, {255, 255, 255, 255}}}}};
        RgbaImage picture{8, 8, {}};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Pixel (5, 2) gives quarters[0][1], the green one at the top right.
                const Rgba& c = quarters[y / 4][x / 4];
                picture.pixels.insert(picture.pixels.end(), {std::uint8_t(c.r), std::uint8_t(c.g),
                                                             std::uint8_t(c.b), std::uint8_t(c.a)});
            }
        EXPECT_TRUE(writePng(resources / "res/quarters.png", picture));
        return quarters;
    }

    // A failed read is recorded as a test failure and gives an empty picture.
    RgbaImage frame() {
        renderer->draw(stage.root());
        auto image = renderer->readOutput();
        EXPECT_TRUE(image.has_value());
        return image ? *image : RgbaImage{};
    }

    testing_support::TempDir resources;
    // The stage and the Renderer are given this object as a raw pointer. Declared before both, it
    // is destroyed after them.
    std::unique_ptr<TextLayout> text =
        std::make_unique<TextLayout>(std::filesystem::path(TILWAN_SOURCE_DIR) / "res/fonts");
    Stage stage{100, 100};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

::testing::AssertionResult pixelIs(const RgbaImage& image, int x, int y, Rgba want, int tolerance = 2) {
    const std::uint8_t* p = image.at(x, y);
    const int got[] = {p[0], p[1], p[2], p[3]};
    const int expected[] = {want.r, want.g, want.b, want.a};
    // The tolerance holds for each channel alone, alpha included: with 2, a value of 126 passes
    // for 128 and 125 does not.
    for (int i = 0; i < 4; ++i) {
        if (std::abs(got[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << got[0] << "," << got[1] << "," << got[2]
                   << "," << got[3] << " not " << want.r << "," << want.g << "," << want.b << "," << want.a;
        }
    }
    return ::testing::AssertionSuccess();
}

constexpr Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

TEST_F(RendererTest, RectLandsWhereItsAnchorAndTheLetterboxPutIt) {
    auto& rect = stage.root().add<Rect>(20, 10);
    rect.fillColor = {1, 0, 0, 1};
    rect.x = 50;
    rect.y = 50;  // centred: covers 40..60 × 45..55, twice that in pixels
    const RgbaImage image = frame();
    // The rect covers pixels 80..120 × 90..110. The four points lie at its centre, just inside its
    // top left corner, 3 pixels left of it and 2 pixels below it.
    EXPECT_TRUE(pixelIs(image, 100, 100, red));
    EXPECT_TRUE(pixelIs(image, 82, 92, red));
    EXPECT_TRUE(pixelIs(image, 77, 100, black));
    EXPECT_TRUE(pixelIs(image, 100, 112, black));
}

TEST_F(RendererTest, LetterboxKeepsTheAspectAndBlackBars) {
    open(300, 300, 100, 200);  // scale 1.5, content 150 wide, bars of 75 on each side
    auto& fill = stage.root().add<Rect>(100, 200);
    fill.anchorX = fill.anchorY = 0;
    fill.fillColor = {0, 0, 1, 1};
    // Drawn past the surface's edge: cut off there, the bars stay black.
    auto& spill = stage.root().add<Rect>(300, 20);
    // Centred on x = 50, it reaches from -100 to 200 units, or -75 to 375 pixels, and so past both
    // bars. Its 20 units of height become rows 135..165.
    spill.fillColor = {1, 0, 0, 1};
    spill.x = 50;
    spill.y = 100;
    const RgbaImage image = frame();
    // The content spans columns 75 to 225, so each pair of points sits one pixel either side of an
    // edge. The last point would be red if the spill were not cut at the content's edge.
    EXPECT_TRUE(pixelIs(image, 74, 10, black));
    EXPECT_TRUE(pixelIs(image, 76, 10, blue));
    EXPECT_TRUE(pixelIs(image, 224, 290, blue));
    EXPECT_TRUE(pixelIs(image, 226, 290, black));
    EXPECT_TRUE(pixelIs(image, 150, 150, red));
    EXPECT_TRUE(pixelIs(image, 20, 150, black));
}

TEST_F(RendererTest, RotationScaleAndAlphaGoDownTheTree) {
    auto& group = stage.root().add<Group>();
    group.x = 50;
    group.y = 50;
    group.rotation = 90;
    group.xScale = 2;
    group.alpha = 0.5f;
    auto& bar = group.add<Rect>(20, 4);  // 40 × 4 after scaling, upright after the turn
    bar.fillColor = Color::white();
    const RgbaImage image = frame();
    // The bar ends up 8 × 80 pixels, from row 60 to 140, so 36 pixels above and below the centre
    // are still inside. Turning before stretching would reach only from row 80 to 120 and miss
    // both points. White at half alpha over black gives 128.
    EXPECT_TRUE(pixelIs(image, 100, 100 - 36, {128, 128, 128, 255}, 3));
    EXPECT_TRUE(pixelIs(image, 100, 100 + 36, {128, 128, 128, 255}, 3));
    EXPECT_TRUE(pixelIs(image, 100 + 30, 100, black));
}

TEST_F(RendererTest, RoundedCornersStayEmptyAndStrokesSitInsideTheEdge) {
    auto& box = stage.root().add<RoundedRect>(80, 80, 20);
    box.x = box.y = 50;
    box.fillColor = {0, 0, 1, 1};
    box.strokeColor = {1, 0, 0, 1};
    box.strokeWidth = 5;
    const RgbaImage image = frame();
    // The box covers pixels 20..180, with a corner radius of 40 and a stroke of 10. The arc's
    // centre is (60, 60), and (22, 22) lies about 54 pixels from it. The top stroke fills rows
    // 20..30, so row 24 is red and row 40 already shows the fill.
    EXPECT_TRUE(pixelIs(image, 22, 22, black));   // the corner, outside the arc
    EXPECT_TRUE(pixelIs(image, 100, 100, blue));  // inside the stroke
    EXPECT_TRUE(pixelIs(image, 100, 24, red));    // the top edge's stroke
    EXPECT_TRUE(pixelIs(image, 100, 18, black));  // above the box
    EXPECT_TRUE(pixelIs(image, 100, 40, blue));   // below the stroke
}

TEST_F(RendererTest, ImagesAreTintedAndCutToTheirSourceRect) {
    writeImage("halves.png", 8, 8, white, blue);
    auto& picture = stage.root().add<Image>("res/halves.png", 40, 40);
    picture.x = picture.y = 50;
    picture.tint = {1, 0, 0, 1};
    auto& left = stage.root().add<Image>("res/halves.png", 20, 20);
    left.anchorX = left.anchorY = 0;
    // Half of the 8-pixel file is stretched over the whole 20 units. Uncut, the blue half would
    // begin at pixel 20 and show at the point (36, 20) checked below.
    left.sourceRect = Bounds::of(0, 0, 4, 8);  // the white half only
    const RgbaImage image = frame();
    // The tinted picture covers columns 60..140 and its halves meet at 100. The tint multiplies
    // each channel, so blue keeps nothing under a red tint.
    EXPECT_TRUE(pixelIs(image, 70, 100, red));     // white × red
    EXPECT_TRUE(pixelIs(image, 130, 100, black));  // blue × red
    EXPECT_TRUE(pixelIs(image, 36, 20, white));
}

// Each quarter of the picture its own colour, so that a turn the wrong way or a mirror shows.
TEST_F(RendererTest, TurnedScaledAndMirroredImagesShowEveryQuarterWhereItBelongs) {
    const auto& quarters = writeQuarters();

    struct Case {
        const char* name;
        float rotation, xScale, yScale, alpha;
        float parentRotation = 0, parentXScale = 1;  // a turned, stretched parent skews its children
    } cases[] = {
        {"scaled", 0, 1.5f, 0.75f, 1},
        {"turned and stretched", 30, 1.4f, 1, 1},
        {"turned a quarter and faded", 90, 1, 1, 0.5f},
        {"turned past a half", 200, 1.2f, 1, 1},
        {"mirrored", 0, -1, 1, 1},
        {"mirrored upside down", 0, 1, -1, 1},
        {"mirrored and turned", 45, -1, 1, 1},
        {"skewed", 30, 1, 1, 1, 45, 2},
    };
    for (const Case& c : cases) {
        stage.root().removeAll();
        // The same texture faded first: its fade must not carry over to the next draw.
        auto& faded = stage.root().add<Image>("res/quarters.png", 10, 10);
        faded.x = faded.y = 6;
        faded.alpha = 0.3f;
        auto& parent = stage.root().add<Group>();
        parent.x = parent.y = 50;
        parent.rotation = c.parentRotation;
        parent.xScale = c.parentXScale;
        auto& image = parent.add<Image>("res/quarters.png", 30, 30);
        image.rotation = c.rotation;
        image.xScale = c.xScale;
        image.yScale = c.yScale;
        image.alpha = c.alpha;
        const RgbaImage output = frame();
        // The right-hand matrix applies first: a point in the picture's own space goes to content
        // units and is then doubled to pixels. Sampling points therefore follow each turn, mirror
        // and skew by themselves.
        const Affine toPixels = Affine{2, 0, 0, 2, 0, 0} * image.worldTransform();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                // The middle of each quarter, well away from the edges that filtering softens.
                const Point at = toPixels.apply(Point{column ? 7.5f : -7.5f, row ? 7.5f : -7.5f});
                const Rgba& q = quarters[row][column];
                // Over the black background a faded channel is just v × alpha, rounded: 255 at 0.5
                // gives 128.
                const auto faded = [&](int v) { return static_cast<int>(v * c.alpha + 0.5f); };
                EXPECT_TRUE(pixelIs(output, static_cast<int>(at.x), static_cast<int>(at.y),
                                    {faded(q.r), faded(q.g), faded(q.b), 255}, 3))
                    << c.name << ", quarter " << row << "," << column;
            }
        // Outside the picture the background stays.
        const Point beyond = toPixels.apply(Point{0, 17});
        // The picture ends 15 units from its centre, so 17 is outside. In the case squeezed to
        // 0.75 that still leaves 1.5 units, or 3 pixels, of distance.
        EXPECT_TRUE(pixelIs(output, static_cast<int>(beyond.x), static_cast<int>(beyond.y), black)) << c.name;
    }
}

// SDL's software renderer used to read outside the texture for a turned picture reaching far
// past the target (a camera blade over its masked clue picture); the part on screen still shows.
TEST_F(RendererTest, ATurnedPictureFarLargerThanTheTargetDrawsItsPartOnScreen) {
    writeQuarters();
    for (const float rotation : {10.0f, 30.0f, 150.0f, 280.0f}) {
        stage.root().removeAll();
        auto& image = stage.root().add<Image>("res/quarters.png", 400, 400);
        // The picture is 800 pixels wide on a 200-pixel target, with its centre on screen but away
        // from the middle.
        image.x = 70;
        image.y = 40;
        image.rotation = rotation;
        const RgbaImage output = frame();
        const Affine toPixels = Affine{2, 0, 0, 2, 0, 0} * image.worldTransform();
        // Just off the picture's centre towards its top-left quarter (turned with it), on screen.
        const Point towardsRed = toPixels.apply(Point{-20, -20});
        // The sampled point circles the centre at about 28 units. The red quarter reaches 200
        // units each way, so the point stays well inside it at every angle.
        EXPECT_TRUE(pixelIs(output, static_cast<int>(towardsRed.x), static_cast<int>(towardsRed.y), red, 3))
            << rotation;
    }
}

TEST_F(RendererTest, MissingImageIsReportedOnceAndDrawsNothing) {
    ConsoleCapture console;
    auto& picture = stage.root().add<Image>("res/nowhere.png", 40, 40);
    picture.x = picture.y = 50;
    // The first frame reports the missing file; the second must stay silent, which the single
    // console line below proves.
    frame();
    const RgbaImage image = frame();
    EXPECT_TRUE(pixelIs(image, 100, 100, black));
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_TRUE(console.contains("res/nowhere.png"));
}

TEST_F(RendererTest, MissingImageThatArrivesLaterIsDrawnOnceRetried) {
    auto& picture = stage.root().add<Image>("res/later.png", 40, 40);
    picture.x = picture.y = 50;
    // This draw makes the renderer remember the file as missing, before the file is written.
    EXPECT_TRUE(pixelIs(frame(), 100, 100, black));
    EXPECT_FALSE(renderer->imageSize("res/later.png"));
    writeImage("later.png", 4, 4, red, red);
    // Kept as missing until asked to look again.
    EXPECT_TRUE(pixelIs(frame(), 100, 100, black));
    EXPECT_FALSE(renderer->imageSize("res/later.png"));
    renderer->retryMissingImages();
    EXPECT_TRUE(pixelIs(frame(), 100, 100, red));
    ASSERT_TRUE(renderer->imageSize("res/later.png"));
    // The size is that of the file, 4 pixels, not the 40 units it is drawn at.
    EXPECT_EQ(renderer->imageSize("res/later.png")->width, 4);
}

TEST_F(RendererTest, CorruptImageIsReportedAndDrawsNothing) {
    // The first eight bytes are a valid PNG signature, so the file looks like a PNG at first and
    // fails only in what follows.
    std::ofstream(resources / "res/broken.png") << "\x89PNG\r\n\x1a\n not really";
    ConsoleCapture console;
    auto& picture = stage.root().add<Image>("res/broken.png", 40, 40);
    picture.x = picture.y = 50;
    EXPECT_TRUE(pixelIs(frame(), 100, 100, black));
    EXPECT_TRUE(console.contains("res/broken.png"));
}

TEST_F(RendererTest, DesaturationBlendsTowardsTheGreyCopy) {
    writeImage("red.png", 4, 4, red, red);
    // Half way between red and its grey copy the expected colour is 165, 38, 38: red falls from
    // 255 towards 76 while the other channels rise from 0.
    const int grey = 76;  // the luminance of pure red
    struct Case {
        float desaturation;
        Rgba expected;
    } cases[] = {{0, red}, {1, {grey, grey, grey, 255}}, {0.5f, {(255 + grey) / 2, grey / 2, grey / 2, 255}}};
    for (const Case& c : cases) {
        stage.root().removeAll();
        auto& picture = stage.root().add<Image>("res/red.png", 40, 40);
        picture.x = picture.y = 50;
        picture.desaturation = c.desaturation;
        EXPECT_TRUE(pixelIs(frame(), 100, 100, c.expected, 3)) << "desaturation " << c.desaturation;
    }
}

TEST_F(RendererTest, MaskShowsChildrenOnlyWhereItIsWhite) {
    writeImage("mask.png", 10, 10, white, black);
    writeImage("red.png", 4, 4, red, red);
    // The blue rect behind the group tells hidden from painted black: where the mask hides the
    // picture, blue must show through.
    auto& under = stage.root().add<Rect>(100, 100);
    under.anchorX = under.anchorY = 0;
    under.fillColor = {0, 0, 1, 1};
    auto& masked = stage.root().add<Group>();
    masked.x = masked.y = 50;
    masked.setMask({"res/mask.png", 60, 60});
    auto& picture = masked.add<Image>("res/red.png", 100, 100);  // larger than the mask
    (void)picture;
    const RgbaImage image = frame();
    // The mask covers pixels 40..160 both ways and turns from white to black at column 100. The
    // picture fills the whole output, so only the mask can keep it away from the last two points.
    EXPECT_TRUE(pixelIs(image, 70, 100, red));    // left half of the mask
    EXPECT_TRUE(pixelIs(image, 130, 100, blue));  // right half: hidden
    EXPECT_TRUE(pixelIs(image, 10, 100, blue));   // outside the mask's box
    EXPECT_TRUE(pixelIs(image, 70, 10, blue));
}

TEST_F(RendererTest, MaskedPicturesCrossFadeLikeUnmaskedOnes) {
    // An all-white mask hides nothing within its box, so any difference between the two frames
    // comes from drawing offscreen.
    writeImage("mask.png", 10, 10, white, white);
    writeImage("red.png", 4, 4, red, red);
    writeImage("green.png", 4, 4, {0, 255, 0, 255}, {0, 255, 0, 255});
    auto& masked = stage.root().add<Group>();
    masked.x = masked.y = 50;
    masked.setMask({"res/mask.png", 80, 80});
    masked.add<Image>("res/red.png", 60, 60).alpha = 0.5f;
    masked.add<Image>("res/green.png", 60, 60).alpha = 0.5f;
    const RgbaImage withMask = frame();

    masked.clearMask();
    const RgbaImage withoutMask = frame();
    const std::uint8_t* a = withMask.at(100, 100);
    const std::uint8_t* b = withoutMask.at(100, 100);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 3) << "channel " << i;
    // Red at half alpha gives 128, and green at half alpha over it leaves 64 red and adds 128
    // green. The limits of 40 and 100 leave room for rounding but fail if either picture is lost.
    EXPECT_GT(b[0], 40);  // red under green: both show
    EXPECT_GT(b[1], 100);
}

TEST_F(RendererTest, AStillMaskedPictureIsDrawnOffscreenOnceAndAgainWhenItChanges) {
    writeImage("mask.png", 10, 10, white, black);
    writeImage("red.png", 4, 4, red, red);
    auto& masked = stage.root().add<Group>();
    masked.x = masked.y = 50;
    masked.setMask({"res/mask.png", 60, 60});
    auto& picture = masked.add<Image>("res/red.png", 100, 100);
    const RgbaImage first = frame();
    // Two target switches are the cost of drawing the masked picture offscreen. The cases below
    // expect 2 where it has to be drawn again and 0 where the kept one is used.
    EXPECT_EQ(renderer->stats().targetSwitches, 2);
    // The changes add up: each case starts from the tree the one before left behind. Moving the
    // group costs nothing because the kept picture is only placed elsewhere, while a change to its
    // content, alpha, mask or scale makes it stale.
    struct Case {
        const char* what;
        std::function<void()> change;
        int switches;
    } cases[] = {
        {"nothing changed", [] {}, 0},
        {"the group moved", [&] { masked.x = 51; }, 0},
        {"the tint changed",
         [&] {
             picture.tint = {0, 1, 0, 1};
         },
         2},
        {"the picture went grey", [&] { picture.desaturation = 1; }, 2},
        {"the picture moved inside", [&] { picture.x = 3; }, 2},
        {"the group faded", [&] { masked.alpha = 0.5f; }, 2},
        {"the mask grew",
         [&] {
             masked.setMask({"res/mask.png", 70, 70});
         },
         2},
        {"the group turned", [&] { masked.xScale = 1.5f; }, 2},
    };
    for (const Case& c : cases) {
        c.change();
        const RgbaImage drawn = frame();
        EXPECT_EQ(renderer->stats().targetSwitches, c.switches) << c.what;
        // What the kept pictures show is what drawing them again shows.
        Renderer fresh(sdl, resources.path(), text.get());
        // The new Renderer has kept nothing from earlier frames, so it has to draw everything. It
        // needs the same output sizes as SetUp gave for the pixels to be equal.
        fresh.setOutput(100, 100, 200, 200);
        fresh.draw(stage.root());
        EXPECT_EQ(drawn.pixels, fresh.readOutput()->pixels) << c.what;
    }
    // Undoing all the changes must bring back the first frame to the pixel, which a picture kept
    // from one of the cases would not.
    masked.x = 50;
    masked.alpha = 1;
    masked.xScale = 1;
    masked.setMask({"res/mask.png", 60, 60});
    picture.x = 0;
    picture.tint = Color::white();
    picture.desaturation = 0;
    EXPECT_EQ(frame().pixels, first.pixels);
}

TEST_F(RendererTest, TextIsDrawnInItsColourInsideItsBox) {
    auto& label = stage.root().add<Text>("لغز رقم 7", TextStyle{"", 20}, Color{1, 0, 0, 1});
    label.x = label.y = 50;
    const RgbaImage image = frame();
    // The box is in content units, so pixel positions are halved before they are compared with it.
    // One unit of margin allows for soft glyph edges.
    const Bounds box = label.contentBounds();
    int inked = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
            // Smoothed red on black only gets darker, so any green would mean that another colour
            // got into the text.
            EXPECT_EQ(p[1], 0);
            const bool inside = x / 2.f >= box.xMin - 1 && x / 2.f <= box.xMax + 1 &&
                                y / 2.f >= box.yMin - 1 && y / 2.f <= box.yMax + 1;
            (inside ? inked : outside)++;
        }
    // Without a minimum of inked pixels, a label that drew nothing would pass the check below.
    EXPECT_GT(inked, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, CaptureOfAGroupHoldsOnlyItsBoundsOnTransparency) {
    auto& other = stage.root().add<Rect>(100, 100);
    other.anchorX = other.anchorY = 0;
    other.fillColor = {0, 0, 1, 1};
    auto& group = stage.root().add<Group>();
    group.x = 30;
    group.y = 40;
    auto& solid = group.add<Rect>(10, 10);
    solid.anchorX = solid.anchorY = 0;
    solid.fillColor = {1, 0, 0, 1};
    auto& faint = group.add<Rect>(10, 10);
    faint.anchorX = faint.anchorY = 0;
    faint.x = 20;
    faint.fillColor = {0, 1, 0, 0.5f};

    // The group's children span 0..10 and 20..30, so its bounds are 30 × 10 units, gap included.
    // Its position on the stage does not matter: pixel (0, 0) of the capture is the group's top
    // left corner.
    auto picture = renderer->capture(group);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 60);  // 30 content units at 2 pixels each
    EXPECT_EQ(picture->height, 20);
    EXPECT_TRUE(pixelIs(*picture, 5, 5, red));
    EXPECT_TRUE(pixelIs(*picture, 30, 5, {0, 0, 0, 0}));  // the gap: nothing, not the blue behind
    // The faint rect keeps full green and carries its fade in alpha, 0.5 × 255 rounded to 128,
    // instead of being darkened against a background.
    EXPECT_TRUE(pixelIs(*picture, 50, 5, {0, 255, 0, 128}, 3));
}

TEST(PngTest, ReadingShrunkAveragesEachBlockAsTheRowsComeIn) {
    testing_support::TempDir folder;
    // 5 × 3 read at a factor of 2: two output pixels from the top two rows; the last column
    // and the last row are left out.
    RgbaImage image{5, 3, {}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.pixels.insert(image.pixels.end(), {std::uint8_t(x < 2 ? 200 : 40), std::uint8_t(y * 100),
                                                     std::uint8_t(x * 50), std::uint8_t(x == 3 ? 0 : 255)});
    ASSERT_TRUE(writePng(folder / "a.png", image));
    // Sizes are divided by the factor and rounded down: 5 / 2 gives 2 and 3 / 2 gives 1.
    auto small = readPng(folder / "a.png", nullptr, 2);
    ASSERT_TRUE(small);
    ASSERT_EQ(small->width, 2);
    ASSERT_EQ(small->height, 1);
    const std::uint8_t* left = small->at(0, 0);
    // The block takes columns 0 and 1 of rows 0 and 1: red is 200 throughout, green averages 0 and
    // 100 to 50, and blue averages 0 and 50 to 25.
    EXPECT_EQ((std::vector<int>{left[0], left[1], left[2], left[3]}), (std::vector<int>{200, 50, 25, 255}));
    // The transparent column does not count towards the colour, only towards the coverage.
    const std::uint8_t* right = small->at(1, 0);
    // Columns 2 and 3 form this block, and column 3 is transparent. Blue stays at column 2's 100
    // instead of averaging with 150 to 125, and half coverage gives 127.5, rounded to 128.
    EXPECT_EQ((std::vector<int>{right[0], right[1], right[2], right[3]}),
              (std::vector<int>{40, 50, 100, 128}));
}

TEST(PngTest, RoundTripsAndReportsBadFiles) {
    testing_support::TempDir folder;
    RgbaImage image{3, 2, {}};
    // Alpha runs from 255 down to 250, so the exact comparison below also fails if colours are
    // multiplied by alpha on the way out or in.
    for (int i = 0; i < 6; ++i)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(i * 40), 7, 200, std::uint8_t(255 - i)});
    ASSERT_TRUE(writePng(folder / "a.png", image));
    auto back = readPng(folder / "a.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->pixels, image.pixels);
    EXPECT_EQ(readPngSize(folder / "a.png"), (std::pair{3, 2}));
    // No partly written file may stay behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png.part"));

    std::string error;
    EXPECT_FALSE(readPng(folder / "missing.png", &error));
    EXPECT_FALSE(error.empty());
    // Without the PNG signature the reader must name the reason, unlike a file that starts well
    // and breaks later.
    std::ofstream(folder / "text.png") << "hello";
    EXPECT_FALSE(readPng(folder / "text.png", &error));
    EXPECT_EQ(error, "not a PNG file");
    // A truncated file: the header is fine, the pixels are missing.
    std::filesystem::resize_file(folder / "a.png", 40);
    // The signature and the header chunk take 33 bytes, so the 40 bytes left hold the picture's
    // size but end inside the start of the next chunk.
    EXPECT_FALSE(readPng(folder / "a.png", &error));
    // The writer does not create missing folders; it returns false.
    EXPECT_FALSE(writePng(folder / "no/such/folder.png", image, &error));
}

}  // namespace
}  // namespace engine
