/*
 * Checks the order in which one advance() of a stage does its work, how events raised during
 * delivery are handed on, and that app events reach the handler set on the stage. The last test
 * covers the typed values that scenes are given as parameters.
 */
#include "engine/scene/stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/rect.h"
#include "engine/scene/scene_params.h"
#include "engine/scene/scope.h"

namespace {

struct Raised {
    int n;
};

TEST(Stage, AStepRunsTimersThenTransitionsThenEventsThenRemovals) {
    engine::Stage stage;
    engine::Scope scope(stage);
    std::vector<std::string> log;
    auto& box = stage.sceneLayer().add<engine::Rect>(10, 10);
    engine::Ref<> handle(box);
    auto subscription = stage.events().on<Raised>([&](const Raised& r) {
        log.push_back("event" + std::to_string(r.n) + (handle.getEvenIfRemoved() ? " box still there" : ""));
    });
    // Scheduled before the timer and due at the same 100, so the log shows the order of the step
    // and not that of the calls.
    scope.to(box, {.x = 5, .time = 100, .onComplete = [&] {
                       log.push_back("transition");
                       stage.events().dispatch(Raised{2});
                   }});
    scope.performWithDelay(100, [&] {
        log.push_back("timer");
        stage.events().dispatch(Raised{1});  // delivered at once: nothing is being delivered
        box.removeSelf();
    });
    stage.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "event1 box still there"}))
        << "the box went with the timer, so its transition never completes";
    // Once advance() has returned the box is really gone, so even this lookup finds nothing.
    EXPECT_EQ(handle.getEvenIfRemoved(), nullptr);
}

TEST(Stage, EventsRaisedDuringDeliveryArriveInTheSameStep) {
    engine::Stage stage;
    engine::Scope scope(stage);
    std::vector<int> seen;
    auto subscription = stage.events().on<Raised>([&](const Raised& r) {
        seen.push_back(r.n);
        // The condition stops the second event from raising another.
        if (r.n == 1) stage.events().dispatch(Raised{2});
    });
    scope.performWithDelay(10, [&] { stage.events().dispatch(Raised{1}); });
    stage.advance(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Stage, AppEventsGoToTheOneHandler) {
    engine::Stage stage;
    std::vector<std::string> seen;
    stage.appEvent({engine::AppEventType::launch});  // no handler yet: nothing happens
    stage.setAppEventHandler(
        [&](const engine::AppEvent& e) { seen.emplace_back(engine::appEventName(e.type)); });
    for (auto type :
         {engine::AppEventType::launch, engine::AppEventType::suspend, engine::AppEventType::resume})
        stage.appEvent({type});
    // One launch, not two: the event sent before there was a handler is not kept for it.
    EXPECT_EQ(seen, (std::vector<std::string>{"launch", "suspend", "resume"}));
}

TEST(SceneParams, HoldValuesAndSharedObjectsByKind) {
    struct Clue {
        int id;
    };
    auto clue = std::make_shared<Clue>(Clue{42});
    engine::SceneParams params;
    params.set("levelNum", 7).set("solved", true).set("scale", 2.0).set("name", "c_7").set("clue", clue);
    EXPECT_EQ(params.getInt("levelNum"), 7);
    EXPECT_EQ(params.getDouble("levelNum"), 7.0);
    // Numbers convert between int and double, so 2.0 reads as 2 and 7 as 7.0, while the string
    // below gives no int.
    EXPECT_EQ(params.getInt("scale"), 2);
    // Compared with true, since the result's own truth value tells whether a value was found,
    // which is what the missing key is checked for below.
    EXPECT_EQ(params.getBool("solved"), true);
    EXPECT_EQ(params.getString("name"), "c_7");
    EXPECT_EQ(params.getObject<Clue>("clue"), clue);
    EXPECT_EQ(params.getObject<int>("clue"), nullptr) << "another type";
    EXPECT_FALSE(params.getInt("name"));
    EXPECT_FALSE(params.getBool("missing"));
    params.erase("clue");
    EXPECT_FALSE(params.has("clue"));
}

}  // namespace
