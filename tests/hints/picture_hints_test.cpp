/*
 * Checks the hints that uncover a clue little by little: the camera shutter, the map zoom, the
 * shadow's light, the flag's colour, the second picture and the split text. A screen registers
 * picture sizes, makes the clue and its frame, and builds the kind under test on them; presses
 * then go through the visit's offers, so a press that uncovers nothing costs nothing. Progress is
 * saved by clue id, which the tests prove by restarting the world and building the screen again.
 * Visual changes often run on the stage's clock, so they are checked after advancing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "hints/doubled_picture.h"
#include "hints/flag_picture.h"
#include "hints/map_picture.h"
#include "hints/shadow_picture.h"
#include "hints/shutter.h"
#include "hints/split_text.h"
#include "hints_world.h"
#include "ui/img_utils.h"

namespace {

using hints_world::World;

// Knows just the sizes put in the map; an unknown path gives no size, which stands for a picture
// that cannot be read.
class FakeImageInfo final : public engine::ImageInfo {
public:
    std::optional<engine::Size> imageSize(const std::string& path) override {
        const auto found = sizes.find(path);
        if (found == sizes.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, engine::Size> sizes;
};

constexpr float boxW = 598, boxH = 450;

// A picture clue on the screen: its frame group, the hint state and the visit's offers.
struct PictureScreen {
    // Image sizes are registered here because the derived screens build their pictures in their
    // own constructors, which run after this one.
    PictureScreen(World& world, ClueRecord record) : world(world) {
        world.stage.setImageInfo(&images);
        images.sizes[cluePicturesFolder + record.q] = {400, 300};
        if (record.q2) images.sizes[cluePicturesFolder + *record.q2] = {400, 300};
        // The id is the same for all screens, so a screen built after a restart finds the progress
        // saved by the one before it.
        clue = std::make_unique<Clue>("c_9", record, world.model->stores.open("clues_stats_file"));
        frame = &world.stage.sceneLayer().add<engine::Group>();
    }
    // The derived screen's hint objects are already destroyed here, while their pictures still
    // exist. The stage must then let go of the image info, which is a member of this screen and
    // dies next.
    ~PictureScreen() {
        world.stage.sceneLayer().removeAll();
        world.stage.setImageInfo(nullptr);
    }
    // A press of the kind's hint button.
    void press(PictureKind& kind) {
        KindHint hint(kind, world.model->configuration, offers.completedFn());
        offers.offerHint(hint);
    }
    // Reads 0 when nothing is saved for the clue.
    double saved() const { return world.model->clueHintsState.get(clue->clueId()); }

    World& world;
    FakeImageInfo images;
    std::unique_ptr<Clue> clue;
    engine::Group* frame = nullptr;
    HintOffers offers{world.modules(), 5, "اب"};
};

// The optional number means something different per kind: the first opening for a camera, the zoom
// for a map.
ClueRecord picture(std::string q, std::optional<double> p = std::nullopt) {
    ClueRecord record;
    record.q = std::move(q);
    record.a = "اب";
    record.p = p;
    return record;
}

struct CameraScreen : PictureScreen {
    CameraScreen(World& world, ClueRecord record, bool solved = false) : PictureScreen(world, record) {
        camera = &frame->add<Camera>(world.scope, *world.sounds, cluePicturesFolder + record.q, boxW, boxH);
        shutter = std::make_unique<CameraShutter>(*camera, *clue, world.model->clueHintsState,
                                                  world.model->configuration, solved);
    }
    Camera* camera;
    std::unique_ptr<CameraShutter> shutter;
};

TEST(Camera, BuildsSixBladesOverACoveringPictureUnderTheLensFrame) {
    World world;
    CameraScreen screen(world, picture("cam/tower.png"));
    Camera& camera = *screen.camera;
    ASSERT_NE(camera.picture(), nullptr);
    // Covering takes the larger ratio, 1.5, over 598 / 400 = 1.495, so no edge of the box stays
    // bare.
    EXPECT_FLOAT_EQ(camera.picture()->xScale, 1.5f) << "400 x 300 covers 598 x 450 at 450 / 300";
    ASSERT_EQ(camera.blades().size(), 6u);
    EXPECT_EQ(camera.child(camera.numChildren() - 1).type(), engine::NodeType::image);
    EXPECT_EQ(static_cast<engine::Image&>(camera.child(camera.numChildren() - 1)).path(), "res/ui/cam.png");
    // The blades of 280 and 90 degrees are drawn over the other four.
    EXPECT_EQ(camera.indexOf(*camera.blades()[0]), camera.numChildren() - 3);
    EXPECT_EQ(camera.indexOf(*camera.blades()[1]), camera.numChildren() - 2);
    // Blade centres lie on a circle of radius 1.1 * 598 / 2 = 328.9. The 30 degree blade sits at
    // 60.19 degrees, about (163.5, -285.4); y is negated because it grows downwards on the screen.
    const float r = 1.1f * boxW / 2;
    EXPECT_NEAR(camera.blades()[2]->x, r * std::cos((30 + 30.19) * M_PI / 180), 1e-3);
    EXPECT_NEAR(camera.blades()[2]->y, -r * std::sin((30 + 30.19) * M_PI / 180), 1e-3);
    ASSERT_NE(camera.mask(), nullptr);
    EXPECT_FLOAT_EQ(camera.mask()->xScale, boxW / 469);
}

TEST(Camera, OpensFromItsOwnOpeningInFivePaidStepsThenStops) {
    World world;
    // The clue's own number replaces the configured first opening. Steps of 8 then go from 20 to
    // the limit of 60 in five presses.
    CameraScreen screen(world, picture("cam/tower.png", 20));
    EXPECT_FLOAT_EQ(screen.camera->getOpened(), 20);
    for (const float expected : {28.f, 36.f, 44.f, 52.f, 60.f}) {
        screen.press(*screen.shutter);
        EXPECT_FLOAT_EQ(screen.camera->getOpened(), expected);
        EXPECT_DOUBLE_EQ(screen.saved(), expected);
    }
    EXPECT_EQ(world.coins(), 5);
    EXPECT_EQ(world.audio.played().back(), "res/sounds/camFocus.mp3");
    // At 60 there is nothing left to open, so the sixth press neither turns the blades nor takes a
    // coin.
    screen.press(*screen.shutter);
    EXPECT_FLOAT_EQ(screen.camera->getOpened(), 60);
    EXPECT_EQ(world.coins(), 5);

    // The opening changes at once but the blades turn over time, so the animation is given time to
    // end. Blade 0 starts at 90 - 280 = -190 and ends at -250.
    world.stage.advance(1300);
    EXPECT_NEAR(screen.camera->blades()[0]->rotation, 90 - 280 - 60, 1e-3)
        << "every blade turned by the total";
}

TEST(Camera, ReopensWhereItWasLeftAndTheSolvedRevealForgetsIt) {
    World world;
    {
        CameraScreen screen(world, picture("cam/tower.png"));
        EXPECT_FLOAT_EQ(screen.camera->getOpened(), 15) << "the configured first opening";
        screen.press(*screen.shutter);
        screen.press(*screen.shutter);
    }
    world.restart();
    CameraScreen screen(world, picture("cam/tower.png"));
    // Two steps of 8 were added to the first opening: 15 + 16 = 31.
    EXPECT_FLOAT_EQ(screen.camera->getOpened(), 31);

    world.audio.clear();
    const SolveReveal reveal = screen.shutter->solveReveal();
    EXPECT_EQ(reveal.returnDelayMs, 2000);
    EXPECT_FLOAT_EQ(screen.camera->getOpened(), 60);
    // Once the clue is solved, the saved opening is cleared while the camera itself goes to 60.
    EXPECT_EQ(screen.saved(), 0);
    // The flash waits exactly 1000 ms, so it is still invisible one millisecond earlier.
    world.stage.advance(999);
    EXPECT_FLOAT_EQ(screen.camera->flash().alpha, 0);
    world.stage.advance(1);
    EXPECT_FLOAT_EQ(screen.camera->flash().alpha, 1);
    EXPECT_EQ(world.audio.played().back(), "res/sounds/camFlash.mp3");
    world.stage.advance(375);
    EXPECT_NEAR(screen.camera->flash().alpha, 0, 0.01) << "half a blink: faded out";
    world.stage.advance(375);
    EXPECT_NEAR(screen.camera->flash().alpha, 1, 0.01) << "and back in";
}

TEST(Camera, SolvedClueOpensFullyAndAMissingPictureLeavesTheBlades) {
    World world;
    CameraScreen screen(world, picture("cam/gone.png"), true);
    screen.images.sizes.clear();
    // This path was never given a size. The camera must still build its blades around a null
    // picture.
    auto& bare = screen.frame->add<Camera>(world.scope, *world.sounds, "x/cam/missing.png", boxW, boxH);
    EXPECT_EQ(bare.picture(), nullptr);
    EXPECT_EQ(bare.blades().size(), 6u);
    EXPECT_TRUE(screen.camera->isFullyOpened());
    EXPECT_FALSE(screen.shutter->canUncover());
}

struct MapScreen : PictureScreen {
    MapScreen(World& world, ClueRecord record, float imageW = 400, float imageH = 300)
        : PictureScreen(world, record) {
        // Replaces the size set by the base screen, and must do so before the picture is fitted.
        images.sizes[cluePicturesFolder + record.q] = {imageW, imageH};
        const double z = MapPicture::zoomOf(*clue);
        // The map is fitted to a box enlarged by the zoom, so the fitted scale is the zoomed-in
        // one and the whole map shows at that scale divided by the zoom.
        fitted =
            imgUtils::fitIn(world.stage, *frame, cluePicturesFolder + record.q, boxW * z, boxH * z, 0, 0);
        map = std::make_unique<MapPicture>(world.scope, *clue, world.model->clueHintsState, *fitted.image,
                                           fitted.scale);
    }
    imgUtils::Fitted fitted;
    std::unique_ptr<MapPicture> map;
};

TEST(MapRadar, TwoStepsZoomOutToTheFittedScaleThenNothingAndTheScaleIsKept) {
    World world;
    double s = 0;
    {
        MapScreen screen(world, picture("map/egypt.png"));
        s = screen.fitted.scale;
        // Without its own number the clue has zoom 2: the smaller of 1196 / 400 = 2.99 and 900 /
        // 300 = 3.
        EXPECT_NEAR(s, boxW * 2 / 400, 1e-4);
        EXPECT_FLOAT_EQ(screen.fitted.image->xScale, s) << "a map never zoomed out starts at its zoom";
        EXPECT_NEAR(screen.map->orgScale(), s / 2, 1e-6);

        // A step is half the way from the fitted to the whole scale: 2.99, then 2.2425, then
        // 1.495. The third press has no way left to go and is free.
        screen.press(*screen.map);
        world.stage.advance(400);
        EXPECT_NEAR(screen.fitted.image->xScale, 0.75 * s, 1e-4);
        screen.press(*screen.map);
        world.stage.advance(400);
        EXPECT_NEAR(screen.fitted.image->xScale, 0.5 * s, 1e-4);
        screen.press(*screen.map);
        EXPECT_EQ(world.coins(), 8);
        EXPECT_NEAR(screen.saved(), 0.5 * s, 1e-6);
    }
    world.restart();
    MapScreen screen(world, picture("map/egypt.png"));
    EXPECT_NEAR(screen.fitted.image->xScale, 0.5 * s, 1e-4);
    EXPECT_FALSE(screen.map->canUncover());
}

TEST(MapRadar, ASmallMapCannotZoomOutButTheSolvedRevealStillShowsItWhole) {
    World world;
    // A picture so large that its fitted scale is below orgScale + 0.1.
    MapScreen screen(world, picture("map/world.png"), 8000, 6000);
    // Here the fitted scale is 1196 / 8000 = 0.1495 and the whole one 0.07475. The gap is below
    // 0.1, so the hint is refused with no charge and nothing saved.
    ASSERT_LT(screen.fitted.scale, screen.map->orgScale() + 0.1);
    screen.press(*screen.map);
    EXPECT_EQ(world.coins(), 10);
    EXPECT_EQ(screen.saved(), 0);

    const SolveReveal reveal = screen.map->solveReveal();
    EXPECT_EQ(reveal.returnDelayMs, 1300);
    world.stage.advance(800);
    EXPECT_NEAR(screen.fitted.image->xScale, screen.map->orgScale(), 1e-6);
}

TEST(MapRadar, TheClueSetsTheZoom) {
    World world;
    MapScreen screen(world, picture("map/gulf.png", 3));
    EXPECT_NEAR(screen.map->orgScale(), screen.fitted.scale / 3, 1e-6);
    // The step is negative because it shrinks the map. With zoom 3 the fitted scale is 1794 / 400
    // = 4.485, the whole one 1.495, and each of two steps takes off 1.495.
    EXPECT_NEAR(screen.map->stepScale(), -(screen.fitted.scale - screen.fitted.scale / 3) / 2, 1e-6);
}

struct PlainPicture : PictureScreen {
    PlainPicture(World& world, ClueRecord record) : PictureScreen(world, record) {
        image = imgUtils::fitIn(world.stage, *frame, cluePicturesFolder + record.q, boxW, boxH, 0, 0).image;
    }
    engine::Image* image;
};

TEST(ShadowLight, SixPaidPressesReachPointThirtySixAndLaterOnesAreFree) {
    World world;
    PlainPicture screen(world, picture("thel/horse.png"));
    ShadowPicture shadow(world.scope, *screen.clue, world.model->clueHintsState, *screen.image);
    EXPECT_EQ(screen.image->tint, engine::Color::black());
    float shown = 0;
    for (int press = 1; press <= 6; ++press) {
        screen.press(shadow);
        // Compares with the tint after the previous press, so a step too small to notice fails
        // even if the level itself rises.
        EXPECT_GT(screen.image->tint.r - shown, 20.0f / 255) << "press " << press << " shows no more light";
        shown = screen.image->tint.r;
    }
    // Six presses of 0.06 give 0.36 and cost 6 of the 10 coins.
    EXPECT_NEAR(shadow.level(), 0.36, 1e-9);
    EXPECT_EQ(world.coins(), 4);

    // Two more presses still lighten the picture and are saved, 8 * 0.06 = 0.48, but take no coin.
    screen.press(shadow);
    screen.press(shadow);
    EXPECT_EQ(world.coins(), 4);
    EXPECT_NEAR(screen.saved(), 0.48, 1e-9);
    EXPECT_GT(screen.image->tint.r, shown);

    // The reveal lightens in nine steps a tenth of a second apart, without saving.
    const SolveReveal reveal = shadow.solveReveal();
    EXPECT_EQ(reveal.returnDelayMs, 1500);
    EXPECT_EQ(reveal.timers.size(), 9u);
    // With nine steps 100 ms apart, the first at 0, the last is due at 800.
    world.stage.advance(800);
    EXPECT_FLOAT_EQ(screen.image->tint.r, 1) << "fully lit";
    EXPECT_NEAR(screen.saved(), 0.48, 1e-9);
}

TEST(FlagColour, ReopenedFlagShowsGreyThenColoursAndCannotBeBoughtAgain) {
    World world;
    {
        PlainPicture screen(world, picture("flg/japan.png"));
        FlagPicture flag(world.scope, *screen.clue, world.model->clueHintsState, *screen.image);
        EXPECT_FLOAT_EQ(screen.image->desaturation, 1);
        // The second press comes before any time has passed; the saved state, not the colour on
        // screen, keeps it from being charged.
        screen.press(flag);
        screen.press(flag);
        EXPECT_EQ(world.coins(), 9);
        EXPECT_EQ(screen.saved(), 1);
    }
    world.restart();
    PlainPicture screen(world, picture("flg/japan.png"));
    FlagPicture flag(world.scope, *screen.clue, world.model->clueHintsState, *screen.image);
    // A flag already bought opens grey and colours itself later: still grey at 500 ms, in full
    // colour by 1500.
    world.stage.advance(500);
    EXPECT_FLOAT_EQ(screen.image->desaturation, 1);
    screen.press(flag);  // still grey, but already paid for
    EXPECT_EQ(world.coins(), 9);
    world.stage.advance(1000);
    EXPECT_FLOAT_EQ(screen.image->desaturation, 0);
}

TEST(DoubledPicture, TheHintCrossFadesToTheSecondPictureOnceAndAReopenedClueShowsIt) {
    World world;
    ClueRecord record = picture("equ/sum.png");
    record.q2 = "equ/sum_answer.png";
    {
        PlainPicture screen(world, record);
        DoubledPicture doubled(world.scope, *screen.clue, world.model->clueHintsState, *screen.frame,
                               *screen.image, boxW, boxH);
        ASSERT_NE(doubled.secImage(), nullptr);
        EXPECT_FLOAT_EQ(doubled.secImage()->alpha, 0);
        // Pressed twice before the fade has moved, so what stops the second charge is the stored
        // state and not the second picture's alpha.
        screen.press(doubled);
        screen.press(doubled);
        EXPECT_EQ(world.coins(), 9);
        world.stage.advance(1200);
        EXPECT_FLOAT_EQ(screen.image->alpha, 0);
        EXPECT_FLOAT_EQ(doubled.secImage()->alpha, 1);
    }
    world.restart();
    PlainPicture screen(world, record);
    DoubledPicture doubled(world.scope, *screen.clue, world.model->clueHintsState, *screen.frame,
                           *screen.image, boxW, boxH);
    // Known from the saved state as soon as the picture is built, while the second picture itself
    // appears over time.
    EXPECT_TRUE(doubled.doubleExposed());
    world.stage.advance(1600);
    EXPECT_FLOAT_EQ(doubled.secImage()->alpha, 1);
}

struct SplitScreen : PictureScreen {
    explicit SplitScreen(World& world) : PictureScreen(world, splitRecord()) {
        text = &frame->add<engine::Text>(clue->getQueston(), engine::TextStyle{.font = "", .size = 50});
        split = std::make_unique<SplitText>(world.scope, *clue, world.model->clueHintsState, *text);
    }
    // Static because it is called to build the base, before this screen's own members exist.
    static ClueRecord splitRecord() {
        ClueRecord record;
        record.q = "أ$ب$$ج";
        record.a = "اب";
        record.sp = true;
        return record;
    }
    engine::Text* text;
    std::unique_ptr<SplitText> split;
};

TEST(SplitText, TellsOnePartPerHintThenNothingAndTheRestWhenSolved) {
    World world;
    // Empty parts between, before and after the separators are dropped, so doubled or outer ones
    // never cost the player a hint that tells nothing.
    EXPECT_EQ(SplitText::parts("$أ$$ب$"), (std::vector<std::string>{"أ", "ب"}));
    {
        SplitScreen screen(world);
        EXPECT_EQ(screen.text->text(), "أ");
        // The text was made at size 50 and is shrunk to 35 to make room for the lines to come.
        EXPECT_FLOAT_EQ(screen.text->style().size, 35);
        screen.press(*screen.split);
        EXPECT_EQ(screen.text->text(), "أ\nب");
    }
    world.restart();
    SplitScreen screen(world);
    EXPECT_EQ(screen.text->text(), "أ\nب") << "told parts are kept";

    const SolveReveal reveal = screen.split->solveReveal();
    EXPECT_EQ(reveal.returnDelayMs, 2000);
    // The remaining part is told from a timer, so the stage must move before the text changes.
    world.stage.advance(1);
    EXPECT_EQ(screen.text->text(), "أ\nب\nج");
    // The saved number counts the parts told after the first, which is free: 2 of the 3 parts
    // here.
    EXPECT_EQ(screen.saved(), 2);
    EXPECT_EQ(world.coins(), 9) << "the reveal tells for free";

    screen.press(*screen.split);
    EXPECT_EQ(world.coins(), 9);
}

TEST(SplitText, TwoPressesTellEverythingAndAThirdDoesNothing) {
    World world;
    SplitScreen screen(world);
    screen.press(*screen.split);
    screen.press(*screen.split);
    screen.press(*screen.split);
    // Paid parts appear at once, with no need to advance the stage.
    EXPECT_EQ(screen.text->text(), "أ\nب\nج");
    EXPECT_EQ(world.coins(), 8);
    // With nothing left to tell, the wait before returning is 1000 ms, against 2000 when the
    // reveal still adds a part.
    EXPECT_EQ(screen.split->solveReveal().returnDelayMs, 1000);
}

}  // namespace
