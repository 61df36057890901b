/*
 * Tests the modal dialog from its size arithmetic up to its behaviour in a running game. Most
 * tests open a popup over the pack list on a narrow screen, let simulated time pass, and then look
 * up its parts by name or touch them. The button ids passed to onComplete are collected in a list,
 * which shows whether, when and how often a dialog answered. Layout, touch blocking, the back key,
 * replacement by a second dialog and the opening sound are each covered.
 */
#include "dialogs/popup.h"

#include <gtest/gtest.h>

#include "dialogs/image_button.h"
#include "engine/display/rect.h"
#include "scenes/game_world.h"
#include "ui/comm_utils.h"

namespace dialogs {
namespace {

using comm::utils::scaleRatio;
using game_testing::GameWorld;

// At a content width of 400 the scale 0.625 turns the width 618 into 386.25 and the margin 90 into
// 56.25, while the height stays 436. The band keeps the proportion 102 to 762 of the scaled width,
// so it drops from about 82.7 to about 51.7.
TEST(PopupSizesTest, NarrowScreensShrinkTheDialogButNotItsHeight) {
    struct Case {
        float contentWidth;
        double scale, width, margin;
    } cases[] = {
        {800, 1, 618, 90},
        {720, 1, 618, 90},  // exactly 90% of the design width
        {400, 0.625, 386.25, 56.25},
    };
    for (const Case& c : cases) {
        const DialogSizes sizes = dialogSizes(c.contentWidth, std::nullopt);
        EXPECT_DOUBLE_EQ(sizes.scale, c.scale) << c.contentWidth;
        EXPECT_DOUBLE_EQ(sizes.width, c.width) << c.contentWidth;
        EXPECT_DOUBLE_EQ(sizes.sideMargin, c.margin) << c.contentWidth;
        EXPECT_DOUBLE_EQ(sizes.height, 436) << c.contentWidth;
        EXPECT_DOUBLE_EQ(sizes.bandHeight, c.width * 102 / 762) << c.contentWidth;
    }
    // One unit below the 720 row, which still has scale 1, the shrinking has begun.
    EXPECT_LT(scaleRatio(719), 1);
    // A height given by the caller is used as it is, even on a narrow screen.
    EXPECT_DOUBLE_EQ(dialogSizes(400, 300.0f).height, 300);
}

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        // The narrow size makes each dialog here use the 0.625 scale. It is set before the scene
        // is entered, and the calls made while entering are cleared afterwards.
        world.engine().setContentSize(400, 711);
        world.go("scene_packs");
        world.fakes.calls.clear();
    }
    // Long enough for the opening to finish before a test measures or taps anything.
    void show(PopupOptions options) {
        popup::show(world.scenes(), std::move(options));
        world.settle(300);
    }
    PopupOptions twoButtons() {
        PopupOptions options;
        options.title = "عنوان";
        options.text = "نص";
        options.positiveText = "نعم";
        options.negativeText = "لا";
        // The callback writes into the fixture, so an empty answers list means that no dialog made
        // by twoButtons() has answered.
        options.onComplete = [this](const std::string& id, const engine::TouchEvent&) {
            answers.push_back(id);
        };
        return options;
    }

    GameWorld world;
    std::vector<std::string> answers;
};

TEST_F(PopupTest, TwoButtonsStandInTwoColumnsScaledOnANarrowScreen) {
    show(twoButtons());
    auto& dialog = world.get<engine::Group>("popup_dialog");
    auto& negative = world.get<ImageButton>("popup_negative");
    auto& positive = world.get<ImageButton>("popup_positive");
    const double width = 386.25;
    EXPECT_FLOAT_EQ(dialog.x, 200);
    // The dialog's y is its top edge, (711 - 436) / 2 = 137.5, while its x is the middle of the
    // screen. Child positions therefore count from the top centre.
    EXPECT_FLOAT_EQ(dialog.y, (711 - 436) / 2.0f);
    // From the dialog's centre: the left column is a quarter of the width in, the right one three.
    EXPECT_NEAR(negative.x, width / 4 - width / 2, 1e-3);
    // With a width of 386.25 the two buttons stand 96.5625 to either side of the centre. Their y
    // is half a scaled margin above the bottom edge: 436 - 28.125 = 407.875.
    EXPECT_NEAR(positive.x, 3 * width / 4 - width / 2, 1e-3);
    EXPECT_NEAR(positive.y, 436 - 56.25 / 2, 1e-3);
    EXPECT_FLOAT_EQ(positive.xScale, 0.625f);
    EXPECT_EQ(negative.normalFace().path(), "res/ui/dialog_answer_left.png");
    EXPECT_EQ(positive.pressedFace().path(), "res/ui/dialog_answer_right_down.png");
    EXPECT_EQ(world.get<engine::Text>("popup_positive_label").text(), "نعم");
    EXPECT_EQ(world.get<engine::Text>("popup_title").text(), "عنوان");
}

TEST_F(PopupTest, OneButtonIsCentredAndImagePairsAloneGiveUnlabelledButtons) {
    PopupOptions single;
    single.text = "نص";
    single.positiveText = "حسناً";
    show(std::move(single));
    EXPECT_NEAR(world.get<ImageButton>("popup_positive").x, 0, 1e-3);
    EXPECT_EQ(world.find("popup_negative"), nullptr);
    EXPECT_EQ(world.find("popup_title"), nullptr);

    // Images without any text are enough to create both buttons. This dialog opens over the
    // single-button one and replaces it, so the lookups below find the new buttons.
    PopupOptions images;
    images.positiveImage = ButtonImages{"res/ui/ok-Rectangle-1.png", "res/ui/ok-Rectangle-2.png"};
    images.negativeImage =
        ButtonImages{"res/ui/dialog_answer_later.png", "res/ui/dialog_answer_later_down.png"};
    show(std::move(images));
    auto& negative = world.get<ImageButton>("popup_negative");
    auto& positive = world.get<ImageButton>("popup_positive");
    EXPECT_LT(negative.x, positive.x);
    EXPECT_EQ(negative.label(), nullptr);
    EXPECT_EQ(positive.label(), nullptr);
    EXPECT_EQ(positive.normalFace().path(), "res/ui/ok-Rectangle-1.png");
}

TEST_F(PopupTest, ReleasingAButtonClosesFirstAndAnswers200MsLater) {
    show(twoButtons());
    auto& negative = world.get<ImageButton>("popup_negative");
    // The centre is worked out while the dialog is still open, because the overlay is already gone
    // when the answer comes.
    const engine::Bounds box = negative.contentBounds();
    const float x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
    world.stage().touch({engine::TouchPhase::began, x, y, 0});
    EXPECT_TRUE(negative.isPressed());
    world.stage().touch({engine::TouchPhase::ended, x, y, 0});
    // Stops 1 ms short of the delay. The overlay has closed by then but nothing is answered; the
    // next millisecond delivers the answer, and the longer wait after it shows that it comes once.
    world.settle(199);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(world.scenes().overlay(), nullptr);  // faded out after 100 ms
    world.settle(1);
    EXPECT_EQ(answers, std::vector<std::string>{"negative"});
    EXPECT_EQ(world.played().back(), "res/sounds/tap1.mp3");
    world.settle(500);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PopupTest, TheVeilSwallowsTouchesMeantForTheSceneBelow) {
    show(twoButtons());
    world.tapAt(200, 300);  // on the pack list, away from the dialog
    // Time enough for a scene change or a closing fade, had the tap caused either.
    world.settle(500);
    EXPECT_EQ(world.scenes().overlayName(), popupSceneName);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_packs");
    EXPECT_EQ(world.get<engine::Rect>("popup_veil").alpha, 0.6f);
}

TEST_F(PopupTest, BackClosesACloseableDialogWithoutAnAnswerAndKeepsAnotherOne) {
    show(twoButtons());
    // back() returns true here and also for the dialog that refuses to close, so in both cases the
    // key is used up and the scene below does not leave.
    EXPECT_TRUE(world.back());
    world.settle(300);
    EXPECT_EQ(world.scenes().overlay(), nullptr);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_packs");  // the key went no further

    PopupOptions kept = twoButtons();
    kept.closeable = false;
    show(std::move(kept));
    EXPECT_TRUE(world.back());
    world.settle(300);
    EXPECT_EQ(world.scenes().overlayName(), popupSceneName);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_packs");
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupTest, ADialogOpenedOverAnotherReplacesItAndTheFirstNeverAnswers) {
    show(twoButtons());
    // The second dialog has no onComplete, so closing it must work without a callback, and
    // anything in answers could only come from the first.
    PopupOptions second;
    second.text = "الثاني";
    second.positiveText = "حسناً";
    show(std::move(second));
    EXPECT_EQ(world.all("popup_dialog").size(), 1u);
    EXPECT_TRUE(world.showsText("الثاني"));
    world.tap(world.get<ImageButton>("popup_positive"));
    world.settle(500);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(world.scenes().overlay(), nullptr);
}

TEST_F(PopupTest, TheDialogSoundFollowsTheOptionsAndTheSoundSetting) {
    const std::string appear = "res/sounds/dialog_appear.mp3", starsSound = "res/sounds/starsAchieve1.mp3";
    struct Case {
        // An empty sound stands for the default one. The silent flag and the player's sound
        // setting each suppress it alone: the last two rows differ in which of them is off.
        const char* what;
        std::optional<Sounds::SoundId> sound;
        bool silent;
        bool soundOn;
        std::vector<std::string> played;
    } cases[] = {
        {"default", std::nullopt, false, true, {appear}},
        {"own sound", world.app->sounds.starsAchieve, false, true, {starsSound}},
        {"silent", std::nullopt, true, true, {}},
        {"sound off", std::nullopt, false, false, {}},
    };
    for (const Case& c : cases) {
        world.app->settings.set(AppSettings::soundOn, c.soundOn);
        // Forgets earlier sounds, so the list compared below holds just what this opening played.
        world.audio->clear();
        PopupOptions options;
        options.text = c.what;
        options.sound = c.sound;
        options.silent = c.silent;
        show(std::move(options));
        EXPECT_EQ(world.played(), c.played) << c.what;
    }
}

}  // namespace
}  // namespace dialogs
