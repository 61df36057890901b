/*
 * Checks the two hint buttons under a question and the picture-scaling helpers. The bar's tests go
 * from the clue record to the hint and label chosen for the right button, then to the placing,
 * label fitting and presses of both buttons on a real stage. The helper tests compare the scales
 * for fitting and filling a box, and check what happens with an unreadable picture and with an
 * enlarged touch area.
 */
#include "hints/hint_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hints_world.h"
#include "ui/img_utils.h"

namespace {

using hints_world::World;

TEST(HintBar, TheRightButtonFollowsTheClueKind) {
    World world;
    comm::DataSaver& stats = world.model->stores.open("clues_stats_file");
    struct Case {
        std::string q;
        std::optional<std::string> q2;
        bool split;
        HintChoice hint;
        std::string label;
    };
    // The order of the checks shows in the overlaps: a cam clue stays a shutter clue even with a
    // second picture, while a flg clue with one gives up its colour hint for it. An equ clue
    // without a second picture falls back to removing letters, as do clz pictures and plain text.
    const std::vector<Case> cases = {
        {"cam/tower.png", "cam/b.png", false, HintChoice::shutter, "وسّع العدسة"},
        {"flg/japan.png", "flg/b.png", false, HintChoice::secondPicture, "اكشف الصورة"},
        {"equ/sum.png", "equ/sum2.png", false, HintChoice::secondPicture, "حل المعادلة"},
        {"equ/sum.png", std::nullopt, false, HintChoice::remove, "احذف حرفًا"},
        {"flg/japan.png", std::nullopt, false, HintChoice::color, "لوّن العلم"},
        {"map/egypt.png", std::nullopt, false, HintChoice::radar, "اكشف المنطقة"},
        {"thel/horse.jpg", std::nullopt, false, HintChoice::light, "أضف إضاءة"},
        {"clz/eye.png", std::nullopt, false, HintChoice::remove, "احذف حرفًا"},
        {"أ$ب", std::nullopt, true, HintChoice::tellMore, "أخبرني المزيد"},
        {"سؤال", std::nullopt, false, HintChoice::remove, "احذف حرفًا"},
    };
    for (const Case& c : cases) {
        ClueRecord record;
        record.q = c.q;
        record.q2 = c.q2;
        record.a = "اب";
        if (c.split) record.sp = true;
        const Clue clue("c_1", record, stats);
        const HintButtonFace face = rightHintFor(clue);
        EXPECT_EQ(face.hint, c.hint) << c.q;
        EXPECT_EQ(face.label, c.label) << c.q;
    }
}

TEST(HintBar, TwoHalfButtonsUnderTheQuestionWithFittedLabelsAndTheirPresses) {
    World world;
    ClueRecord record;
    record.q = "سؤال";
    record.a = "اب";
    const Clue clue("c_1", record, world.model->stores.open("clues_stats_file"));
    int left = 0, right = 0;
    auto& bar = world.stage.sceneLayer().add<HintBar>(
        world.stage, clue,
        HintBarLayout{.contentWidth = 800, .questionWidth = 804, .questionBottom = 700, .font = ""},
        [&] { ++left; }, [&] { ++right; });
    // Half of 804 is 402 wide, and 402 * 102 / 302 = 135.8 is rounded up to 136.
    const float h = std::ceil(402.f * 102 / 302);
    EXPECT_FLOAT_EQ(bar.hintHeight(), h);
    // Centres lie half a button plus 3 from the middle of the content: 604 and 196. The same 3 is
    // left below the question, so y is 700 + 68 + 3 = 771.
    EXPECT_FLOAT_EQ(bar.rightButton().x, 400 + 201 + 3);
    EXPECT_FLOAT_EQ(bar.leftButton().x, 400 - 201 - 3);
    EXPECT_FLOAT_EQ(bar.leftButton().y, 700 + h / 2 + 3);
    EXPECT_EQ(bar.rightButton().normalFace().path(), "res/ui/Hint-R.png");
    for (dialogs::ImageButton* button : {&bar.leftButton(), &bar.rightButton()}) {
        // The cast relies on the label being the button's last child.
        const auto& label = static_cast<engine::Text&>(button->child(button->numChildren() - 1));
        // The label must leave one button height free in the width, 402 - 136 = 266, and fill at
        // most 102 of the height. Shrinking to get there may not go below size 10.
        EXPECT_LE(label.textWidth(), 402 - h);
        EXPECT_LE(label.height(), 0.75f * h);
        EXPECT_GE(label.style().size, 10);
    }

    const engine::Point p = bar.leftButton().contentBounds().center();
    world.stage.touch({engine::TouchPhase::began, p.x, p.y});
    world.stage.touch({engine::TouchPhase::ended, p.x, p.y});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    // The bar's callbacks refer to the local counters, so it goes while they still exist.
    world.stage.sceneLayer().removeAll();
}

TEST(ImgUtils, FitAndFillScalesByTheRatios) {
    struct Case {
        float imageW, imageH, boxW, boxH, fit, fill;
    };
    // Fit takes the smaller of the width and height ratios and fill the larger: 598 / 400 = 1.495
    // and 450 / 300 = 1.5 in the first row.
    for (const Case& c : std::vector<Case>{
             {400, 300, 598, 450, 1.495f, 1.5f},    // wider than the box
             {300, 600, 600, 400, 400.f / 600, 2},  // taller than the box
             {200, 100, 400, 200, 2, 2},            // same shape
         }) {
        EXPECT_FLOAT_EQ(imgUtils::fitScale(c.imageW, c.imageH, c.boxW, c.boxH), c.fit);
        EXPECT_FLOAT_EQ(imgUtils::fillScale(c.imageW, c.imageH, c.boxW, c.boxH), c.fill);
    }
}

TEST(ImgUtils, AnUnreadablePictureAddsNothingAndATouchAreaTapsWithTheTapSound) {
    World world;
    engine::Group& parent = world.stage.sceneLayer().add<engine::Group>();
    // No size is known for this path, so the result is a null image with a neutral scale of 1,
    // which callers must check before using the image.
    const imgUtils::Fitted missing = imgUtils::fillIn(world.stage, parent, "x/none.png", 100, 100, 0, 0);
    EXPECT_EQ(missing.image, nullptr);
    EXPECT_FLOAT_EQ(missing.scale, 1);
    EXPECT_EQ(parent.numChildren(), 0u);

    auto& icon = parent.add<engine::Rect>(40, 20);
    icon.x = 100;
    icon.y = 50;
    int taps = 0;
    // The area is 80 x 30 around the icon's centre, so it spans x 60 to 140 while the icon spans
    // 80 to 120. It is invisible and must still receive touches.
    engine::Rect& area = imgUtils::addTouchArea(
        *world.sounds,
        {.object = icon, .widthMult = 2, .heightMult = 1.5f, .onTap = [&] { ++taps; }, .parent = parent});
    EXPECT_FLOAT_EQ(area.width(), 80);
    EXPECT_FLOAT_EQ(area.height(), 30);
    EXPECT_FALSE(area.isVisible);
    // A touch outside the icon but inside the area.
    world.stage.touch({engine::TouchPhase::began, 135, 50});
    world.stage.touch({engine::TouchPhase::ended, 135, 50});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(world.audio.played().size(), 1u);
    world.stage.sceneLayer().removeAll();
}

}  // namespace
