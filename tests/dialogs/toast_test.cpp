/*
 * Covers toasts, the short messages that fade in, stay and fade out, and the half-rounded shape
 * drawn from two parts and an optional line. The toast tests let simulated time run and watch weak
 * handles and the toast count to see when a message ends and frees its place. The shape test
 * compares part positions worked out from the height.
 */
#include "dialogs/toast.h"

#include <gtest/gtest.h>

#include "dialogs/half_rounded_rect.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "scenes/game_world.h"
#include "ui/colors.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

TEST(ToastTest, ToastsStack100ApartAndAFreedPlaceIsTakenAgain) {
    GameWorld world;
    Toast& toast = world.app->toast;
    const float middle = world.height() / 2;
    engine::Group& first = toast.show("الأول");
    world.settle(100);
    // A Ref turns null once its object is gone, so it can be checked after the toast has ended,
    // unlike the plain reference.
    engine::Ref<engine::Group> second(toast.show("الثاني", ToastOptions{}));
    EXPECT_FLOAT_EQ(first.y, middle);
    EXPECT_FLOAT_EQ(second->y, middle + 100);
    EXPECT_FLOAT_EQ(first.x, world.width() / 2);

    // The first one: 300 in, 600 shown, 300 out.
    engine::Ref<engine::Group> gone(first);
    // At 1200 ms the first toast has just ended (300 + 600 + 300). The second began at 100 ms with
    // 1000 ms shown, so it lasts until 1700 ms, and the third takes the free middle place beside
    // it.
    world.settle(1100);
    EXPECT_EQ(gone.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);  // 1000 ms shown
    engine::Group& third = toast.show("الثالث");
    EXPECT_FLOAT_EQ(third.y, middle);
}

TEST(ToastTest, TheTextLiesOnAPillWiderByHundredAndItsOwnPlaceAndParentAreKept) {
    GameWorld world;
    engine::Group& shown = world.app->toast.show(
        "رسالة قصيرة", ToastOptions{.duration = 1200, .parent = &world.stage().topLayer(), .yOffset = 300});
    // yOffset is the position itself, not a distance added to the middle of the screen.
    EXPECT_FLOAT_EQ(shown.y, 300);
    // Children draw in order, so the pill has to come first to lie behind the text.
    auto& pill = dynamic_cast<engine::RoundedRect&>(shown.child(0));
    auto& text = dynamic_cast<engine::Text&>(shown.child(1));
    EXPECT_FLOAT_EQ(pill.width(), text.textWidth() + 100);
    EXPECT_FLOAT_EQ(pill.height(), text.height() * 1.8f);
    EXPECT_FLOAT_EQ(pill.cornerRadius, pill.height() / 2);
    EXPECT_EQ(text.color, engine::Color::grey(0.7f));
    engine::Ref<engine::Group> handle(shown);
    // The life is 300 + 1200 + 300 = 1800 ms, checked 1 ms before its end and 1 ms after it.
    world.settle(1799);
    EXPECT_NE(handle.get(), nullptr);
    world.settle(2);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(world.app->toast.count(), 0);
}

TEST(ToastTest, AToastWhoseParentWentAwayStillGivesItsPlaceBack) {
    GameWorld world;
    auto& parent = world.stage().topLayer().add<engine::Group>();
    world.app->toast.show("رسالة", ToastOptions{.parent = &parent});
    // Takes the toast off the stage early. The count must still fall to 0 by the end of its normal
    // 1600 ms.
    parent.removeSelf();
    world.settle(1700);
    EXPECT_EQ(world.app->toast.count(), 0);
}

TEST(HalfRoundedRectTest, TheFlatHalfAndTheLineLieOnTheSideThatIsNotRounded) {
    struct Case {
        const char* direction;
        float flatY;  // centre of the plain half
        // The half is 42.5 high, so its centre lies 21.25 from the middle: 121.25 for "up", 78.75
        // for "down". The line adds half its own width of 4 beyond the edge, giving 144.5 or 55.5.
        // An unknown word mixes the two: half above, line below.
        float lineY;
    } cases[] = {
        {"up", 100 + 85 / 4.0f, 100 + 85 / 2.0f + 2},
        {"down", 100 - 85 / 4.0f, 100 - 85 / 2.0f - 2},
        {"sideways", 100 - 85 / 4.0f, 100 + 85 / 2.0f + 2},
    };
    for (const Case& c : cases) {
        engine::Group parent;
        auto& shape = HalfRoundedRect::make(parent, 50, 100, 300, 85, 16, c.direction, 4.0f, "#ff0c99b6");
        EXPECT_EQ(parent.numChildren(), 1u);
        EXPECT_FLOAT_EQ(shape.rounded().y, 100) << c.direction;
        EXPECT_FLOAT_EQ(shape.rounded().cornerRadius, 16) << c.direction;
        EXPECT_FLOAT_EQ(shape.flat().height(), 42.5f) << c.direction;
        EXPECT_FLOAT_EQ(shape.flat().y, c.flatY) << c.direction;
        ASSERT_NE(shape.line(), nullptr);
        EXPECT_FLOAT_EQ(shape.line()->y, c.lineY) << c.direction;
        EXPECT_FLOAT_EQ(shape.line()->width(), 300) << c.direction;
    }
    engine::Group parent;
    auto& plain = HalfRoundedRect::make(parent, 0, 0, 100, 40, 8, "up");
    EXPECT_EQ(plain.line(), nullptr);
    // Colour and stroke set later must reach the parts that already exist.
    plain.setFillColor("#ff0c99b6");
    plain.setLine(2, "#ffee4000");
    EXPECT_EQ(plain.rounded().fillColor, plain.flat().fillColor);
    EXPECT_FLOAT_EQ(plain.flat().strokeWidth, 2);
    EXPECT_EQ(plain.flat().strokeColor, colors::toRGB("#ffee4000"));
}

}  // namespace
}  // namespace dialogs
