/*
 * Drives scoped timers by stepping a stage's clock by hand, so the numbers passed to advance
 * decide when a callback runs and no test waits for real time. Callbacks write to a log stamped
 * with the clock's reading, or bump counters, which shows both their order and the step they ran
 * in. The cases go from the plain delay to cancelling, timers made inside callbacks, a throwing
 * callback and timers tied to an object.
 */
#include "engine/time/timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace {

using engine::TimerId;

// The scope is built on the stage, so the stage must be declared first; it also outlives the scope
// on the way out.
struct Fixture {
    engine::Stage stage;
    engine::Scope scope{stage};
    std::vector<std::string> log;

    void advance(int ms) { stage.advance(ms); }
    void record(const std::string& what) { log.push_back(std::to_string(stage.clock().now()) + ":" + what); }
};

TEST(Timers, FiresExactlyAtItsDelay) {
    struct Case {
        int stepTo;
        bool fired;
    };
    for (Case c : {Case{99, false}, Case{100, true}, Case{101, true}}) {
        Fixture f;
        bool fired = false;
        f.scope.performWithDelay(100, [&] { fired = true; });
        f.advance(c.stepTo);
        EXPECT_EQ(fired, c.fired) << "after " << c.stepTo << " ms";
    }
}

TEST(Timers, RepeatsItsIterationsInTimeOrderEvenWithinOneLongStep) {
    Fixture f;
    f.scope.performWithDelay(
        100, [&] { f.record("a"); }, 3);
    f.scope.performWithDelay(
        150, [&] { f.record("b"); }, 0);  // forever
    f.advance(50);
    f.advance(400);  // a at 100, 200, 300 and b at 150, 300, 450, all due in this step
    // The stamps all read 450 because the clock has already moved to the end of the step when
    // callbacks run. The order follows due times: a 100, b 150, a 200, a 300, b 300, b 450. At the
    // tie on 300, a goes first.
    EXPECT_EQ(f.log, (std::vector<std::string>{"450:a", "450:b", "450:a", "450:a", "450:b", "450:b"}));
    f.log.clear();
    f.advance(1000);
    // From 450 to 1450, b is due at 600, 750, 900, 1050, 1200 and 1350.
    EXPECT_EQ(f.log.size(), 6u) << "a is done; b goes on every 150 ms";
    EXPECT_EQ(f.stage.timers().count(), 1u);
}

TEST(Timers, CancelStopsItAndAStaleIdCancelsNothing) {
    Fixture f;
    int a = 0, b = 0;
    TimerId first = f.scope.performWithDelay(10, [&] { ++a; });
    f.advance(10);
    TimerId second = f.scope.performWithDelay(
        10, [&] { ++b; }, 0);
    f.scope.cancel(first);  // already fired: must not touch the new timer
    // The second timer starts at 10, so moving to 40 fires it at 20, 30 and 40.
    f.advance(30);
    EXPECT_EQ(b, 3);
    f.scope.cancel(second);
    f.advance(100);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(f.scope.isActive(second));
}

TEST(Timers, CallbacksMayCancelTheirOwnTimerOrAnotherDueInTheSameStep) {
    Fixture f;
    int ticks = 0, other = 0;
    TimerId self{}, victim{};
    // The callback captures both ids by reference because they are assigned after it is made. It
    // cancels the victim at 10, before its turn at 25, and itself at 20, so the repeats still due
    // up to 100 do not run.
    self = f.scope.performWithDelay(
        10,
        [&] {
            if (++ticks == 2) f.scope.cancel(self);
            f.scope.cancel(victim);
        },
        0);
    victim = f.scope.performWithDelay(25, [&] { ++other; });
    f.advance(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(other, 0);
}

TEST(Timers, AOneShotIsFinishedBeforeItsCallbackAndMayStartItselfAgain) {
    Fixture f;
    TimerId id{};
    bool activeInside = true;
    int runs = 0;
    std::function<void()> callback = [&] {
        activeInside = f.scope.isActive(id);
        if (++runs < 3) id = f.scope.performWithDelay(10, callback);
    };
    id = f.scope.performWithDelay(10, callback);
    f.advance(10);
    EXPECT_FALSE(activeInside);
    EXPECT_EQ(runs, 1) << "a timer made in a callback waits for a later step";
    f.advance(5);
    EXPECT_EQ(runs, 1);
    f.advance(5);
    f.advance(10);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(f.stage.timers().count(), 0u);
}

TEST(Timers, ATimerMadeInACallbackWithNoDelayRunsOnTheNextStep) {
    Fixture f;
    f.scope.performWithDelay(10, [&] {
        f.record("outer");
        f.scope.performWithDelay(0, [&] { f.record("inner"); });
    });
    f.advance(10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"10:outer"}));
    // A step of 0 ms leaves the clock at 10 but still runs what is due.
    f.advance(0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"10:outer", "10:inner"}));
}

TEST(Timers, ACallbackThatThrowsLeavesTheTimersAsAfterAWholeStep) {
    Fixture f;
    auto held = std::make_shared<int>(0);
    f.scope.performWithDelay(10, [] { throw std::runtime_error("callback failed"); });
    f.scope.performWithDelay(10, [&f] { f.record("after"); });
    const TimerId later = f.scope.performWithDelay(50, [held] {});
    // The clock is moved apart from the timers, so the exception comes straight out of step.
    f.stage.clock().advance(10);
    EXPECT_THROW(f.stage.timers().step(), std::runtime_error);
    // Outside a step a cancelled timer lets go of what its callback holds at once.
    f.scope.cancel(later);
    // One owner left means the callback's copy is gone, so the interrupted step no longer counts
    // as running.
    EXPECT_EQ(held.use_count(), 1);
    // The timer due after the one that threw runs on the next step; the one that threw is done.
    f.advance(0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"10:after"}));
    EXPECT_EQ(f.stage.timers().count(), 0u);
}

TEST(Timers, ATimerTiedToAnObjectStopsWhenTheObjectGoes) {
    Fixture f;
    engine::Group root;
    auto& box = root.add<engine::Rect>(10, 10);
    int fired = 0;
    TimerId id = f.scope.performWithDelay(
        10, [&] { ++fired; }, 0, engine::Ref<>(box));
    f.advance(10);
    box.removeSelf();
    EXPECT_FALSE(f.scope.isActive(id));
    f.advance(50);
    EXPECT_EQ(fired, 1);
}

}  // namespace
