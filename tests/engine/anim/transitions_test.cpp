/*
 * Drives tweens by hand-advanced stage time and checks the values, callbacks and counts that
 * result. A test makes tweens through the fixture's scope, moves the clock with advance, then
 * reads the object's fields. The scope and the stage work on the same set of transitions, so some
 * checks go to stage.transitions() for the active count or for cancelling by object. Expected
 * values come from progress times distance, linear unless an easing is given.
 */
#include "engine/anim/transitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace {

using engine::Tween;
namespace easing = engine::easing;

// The scope is built on the stage, so the stage has to be declared before it. The root is not
// attached to the stage: tweens here run on objects that no stage shows.
struct Fixture {
    engine::Stage stage;
    engine::Scope scope{stage};
    engine::Group root;
    std::vector<std::string> log;

    void advance(int ms) { stage.advance(ms); }
};

TEST(Transitions, ToWaitsForItsDelayThenEasesToTheTargetAndCompletesOnce) {
    Fixture f;
    auto& box = f.root.add<engine::Rect>(10, 10);
    box.x = 100;
    int completed = 0;
    f.scope.to(box,
               Tween{.x = 200, .alpha = 0, .time = 400, .delay = 100, .onComplete = [&] { ++completed; }});
    f.advance(99);
    EXPECT_FLOAT_EQ(box.x, 100);
    box.x = 120;  // the start is read when the delay ends, not when the tween is made
    // The clock is now at 200, 100 ms past the delay and a quarter of the way: 120 + 80 * 0.25 =
    // 140, and alpha 1 - 0.25 = 0.75. A start read at creation would give 125 instead.
    f.advance(101);
    EXPECT_FLOAT_EQ(box.x, 140);
    EXPECT_FLOAT_EQ(box.alpha, 0.75f);
    // This stops at 499, one millisecond before delay plus time, so completion must still be
    // pending.
    f.advance(299);
    EXPECT_EQ(completed, 0);
    f.advance(1);
    EXPECT_FLOAT_EQ(box.x, 200);
    EXPECT_FLOAT_EQ(box.alpha, 0);
    EXPECT_EQ(completed, 1);
    // Extra time after the end must neither repeat the callback nor leave the finished tween in
    // the count.
    f.advance(500);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.stage.transitions().count(), 0u);
}

TEST(Transitions, FromJumpsToTheGivenValuesAtOnceAndReturnsToTheCurrentOnes) {
    Fixture f;
    auto& button = f.root.add<engine::Image>("res/ui/button_play.png", 100, 100);
    button.xScale = button.yScale = 1;
    // The values given here are the start; the end is what the button holds at this call, alpha 1
    // and scale 1, so those have to be set first.
    f.scope.from(button, Tween{.alpha = 0,
                               .xScale = 0.1f,
                               .yScale = 0.1f,
                               .time = 1200,
                               .delay = 1300,
                               .easing = easing::outQuad});
    EXPECT_FLOAT_EQ(button.alpha, 0) << "hidden during the delay";
    EXPECT_FLOAT_EQ(button.xScale, 0.1f);
    // Halfway through the 1200 ms, outQuad gives 1 - 0.5 * 0.5 = 0.75, which is also the alpha on
    // a path from 0 to 1.
    f.advance(1300 + 600);
    EXPECT_FLOAT_EQ(button.alpha, 0.75f);
    f.advance(600);
    EXPECT_FLOAT_EQ(button.alpha, 1);
    EXPECT_FLOAT_EQ(button.xScale, 1);
}

TEST(Transitions, CompleteInTheOrderTheyWereMadeAndChainedOnesStartOnTheNextStep) {
    Fixture f;
    auto& a = f.root.add<engine::Rect>(10, 10);
    auto& b = f.root.add<engine::Rect>(10, 10);
    // Made first but due later (100 ms against 50), so the log shows whether creation order or due
    // time decides.
    f.scope.to(b, Tween{.x = 10, .time = 100, .onComplete = [&] { f.log.push_back("b"); }});
    f.scope.to(a, Tween{.x = 10, .time = 50, .onComplete = [&] {
                            f.log.push_back("a");
                            f.scope.to(a, Tween{.y = 100, .time = 100, .onComplete = [&] {
                                                    f.log.push_back("a2");
                                                }});
                        }});
    // One step covers both ends. The 100 ms left over after a's tween are not passed on to the
    // chained one.
    f.advance(200);
    EXPECT_EQ(f.log, (std::vector<std::string>{"b", "a"}));
    EXPECT_FLOAT_EQ(a.y, 0) << "made during the step: moves from the next one";
    f.advance(50);
    EXPECT_FLOAT_EQ(a.y, 50);
    f.advance(50);
    EXPECT_EQ(f.log.back(), "a2");
}

TEST(Transitions, CancelOneOrAllOfAnObjectsWithoutCompleting) {
    Fixture f;
    auto& a = f.root.add<engine::Rect>(10, 10);
    auto& b = f.root.add<engine::Rect>(10, 10);
    int completed = 0;
    auto done = [&] { ++completed; };
    auto ax = f.scope.to(a, Tween{.x = 100, .time = 100, .onComplete = done});
    f.scope.to(a, Tween{.y = 100, .time = 100, .onComplete = done});
    f.scope.to(b, Tween{.x = 100, .time = 100, .onComplete = done});
    f.scope.to(b, Tween{.y = 100, .time = 100, .onComplete = done});
    f.advance(50);
    // Cancelling by id ends just the x tween of a; its y tween runs on and gives the single
    // completion. Cancelled values stay where they were at 50 ms and do not jump back or forward.
    f.scope.cancel(ax);
    f.stage.transitions().cancelAll(b);
    f.advance(100);
    EXPECT_FLOAT_EQ(a.x, 50);
    EXPECT_FLOAT_EQ(a.y, 100);
    EXPECT_FLOAT_EQ(b.x, 50);
    EXPECT_FLOAT_EQ(b.y, 50);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(f.stage.transitions().isActive(ax));
}

TEST(Transitions, ACallbackMayCancelATransitionDueLaterInTheSameStep) {
    Fixture f;
    auto& a = f.root.add<engine::Rect>(10, 10);
    // Declared before the first tween because its callback captures the variable by reference. The
    // real id is assigned below, before time moves, so the callback sees it.
    engine::TransitionId later{};
    bool laterCompleted = false;
    f.scope.to(a, Tween{.x = 1, .time = 10, .onComplete = [&] { f.scope.cancel(later); }});
    later = f.scope.to(a, Tween{.y = 1, .time = 10, .onComplete = [&] { laterCompleted = true; }});
    // Both tweens are due at 10 ms. The first one made completes first, and its cancel must take
    // effect before the second is reached.
    f.advance(10);
    EXPECT_FALSE(laterCompleted);
}

TEST(Transitions, StopWhenTheirObjectIsRemoved) {
    Fixture f;
    auto& group = f.root.add<engine::Group>();
    auto& inner = group.add<engine::Rect>(10, 10);
    bool completed = false;
    f.scope.to(inner, Tween{.x = 100, .time = 100, .onComplete = [&] { completed = true; }});
    // A value tween has no target of its own; the Ref ties it to the inner object, so that it
    // stops with that object.
    f.scope.animate({.time = 100, .onUpdate = [&](double) { completed = true; }}, engine::Ref<>(inner));
    f.advance(10);
    // The update callback may have set the flag during the first 10 ms, so it is cleared to count
    // just what happens after the removal.
    completed = false;
    group.removeSelf();  // the parent goes, and with it the tweened object
    f.advance(200);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.stage.transitions().count(), 0u);
}

TEST(Transitions, DeltaIterationsAndValueTweens) {
    Fixture f;
    auto& wheel = f.root.add<engine::Image>("res/ui/wheel.png", 50, 50);
    wheel.rotation = 10;
    // With delta the rotation is an amount to add: halfway, 10 + 182 / 2 = 101. Zero iterations
    // keeps the tween going past its first round.
    f.scope.to(wheel, Tween{.rotation = 182, .delta = true, .time = 700, .iterations = 0});
    f.advance(350);
    EXPECT_FLOAT_EQ(wheel.rotation, 101);
    f.advance(700);  // the second round, half way: each round starts again from 10
    EXPECT_FLOAT_EQ(wheel.rotation, 101);

    auto& flash = f.root.add<engine::Rect>(10, 10);
    int rounds = 0;
    f.scope.to(flash, Tween{.alpha = 0, .time = 100, .iterations = 3, .onComplete = [&] { ++rounds; }});
    // 250 ms is two full rounds of 100 and half of the third. The alpha restarts from 1 each
    // round, so it reads 0.5.
    f.advance(250);
    EXPECT_FLOAT_EQ(flash.alpha, 0.5f);
    f.advance(50);
    EXPECT_FLOAT_EQ(flash.alpha, 0);
    EXPECT_EQ(rounds, 1) << "onComplete once, after the last round";

    std::vector<double> seen;
    // Without a Ref this tween belongs to no object. Exact comparison of doubles works because 5
    // and 0 have no rounding, and the last update must deliver the end value itself.
    f.scope.animate({.from = 10, .to = 0, .time = 100, .onUpdate = [&](double v) { seen.push_back(v); }});
    f.advance(50);
    f.advance(50);
    EXPECT_EQ(seen, (std::vector<double>{5, 0}));
}

TEST(Transitions, AnimateSizesDesaturationAndColours) {
    Fixture f;
    auto& flag = f.root.add<engine::Image>("x/flg/1.png", 100, 60);
    flag.desaturation = 1;
    auto& panel = f.root.add<engine::Rect>(100, 100);
    panel.fillColor = engine::Color::black();
    auto& label = f.root.add<engine::Text>("x");
    f.scope.to(flag, Tween{.width = 200, .desaturation = 0, .time = 100});
    f.scope.to(panel, Tween{.color = engine::Color::white(), .time = 100});
    f.scope.to(label, Tween{.color = engine::Color::transparent(), .time = 100});
    // Halfway, the width is 100 + 50 = 150 while the height, not named in the tween, stays 60. The
    // same color field drives fillColor on a rect and color on a text.
    f.advance(50);
    EXPECT_FLOAT_EQ(flag.width(), 150);
    EXPECT_FLOAT_EQ(flag.height(), 60);
    EXPECT_FLOAT_EQ(flag.desaturation, 0.5f);
    EXPECT_FLOAT_EQ(panel.fillColor.g, 0.5f);
    EXPECT_FLOAT_EQ(label.color.a, 0.5f);
}

}  // namespace
