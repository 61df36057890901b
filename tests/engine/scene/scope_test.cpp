/*
 * Puts one of each kind of work into a scope and checks that it runs while the scope is open and
 * is dropped once the scope closes or is destroyed. scheduleEverything fills the scope,
 * driveEverything makes the stage fire whatever is still registered, and the shared log shows what
 * ran. Later tests cover the back hook shared by two scopes, guarded callbacks, a stage without a
 * web client and the scope a scene owns.
 */
#include "engine/scene/scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"
#include "support/fake_http.h"

namespace {

struct Ping {
    int n = 0;
};

// One of everything a scope can hold, each writing into `log` when it runs.
void scheduleEverything(engine::Scope& scope, engine::DisplayObject& box, std::vector<std::string>& log) {
    scope.performWithDelay(100, [&log] { log.push_back("timer"); });
    scope.to(box, {.x = 10, .time = 100, .onComplete = [&log] { log.push_back("transition"); }});
    scope.animate({.time = 100, .onComplete = [&log] { log.push_back("value"); }});
    scope.on<Ping>([&log](const Ping&) { log.push_back("event"); });
    scope.addTouchListener([&log](const engine::TouchEvent&) {
        log.push_back("touch");
        return true;
    });
    scope.get(engine::net::HttpRequest("http://example.test/"),
              [&log](const engine::net::HttpResponse&) { log.push_back("web"); });
    scope.setOnBack([&log] {
        log.push_back("back");
        return true;
    });
}

// A stage with a web client and a box to animate, and everything it runs written into `log`.
struct World {
    World() { stage.setHttp(&http); }

    // Answers the request, lets the timers and transitions run, raises the event, touches
    // the screen and presses back.
    void driveEverything() {
        // The answer is handed over by deliver() before time moves, which is why "web" leads the
        // log, ahead of what advance(100) runs.
        http.answer({});
        http.deliver();
        stage.advance(100);
        stage.events().dispatch(Ping{});
        stage.touch({engine::TouchPhase::began, 1, 1, 0});
        // The hook is empty after its scope has closed, so it is tested before the call.
        if (stage.scenes().nav.onBack) stage.scenes().nav.onBack();
    }

    engine::Stage stage;
    testing_support::FakeHttp http;
    engine::Rect& box = stage.sceneLayer().add<engine::Rect>(10, 10);
    std::vector<std::string> log;
};

TEST(Scope, WhileOpenEverythingItHoldsRuns) {
    World world;
    // Declared after the world and so destroyed before it, while the stage it is registered with
    // still exists.
    engine::Scope scope(world.stage);
    scheduleEverything(scope, world.box, world.log);
    // Seven things were scheduled, but the back hook is not part of the count.
    EXPECT_EQ(scope.pending(), 6u) << "timer, two transitions, event, touch, request";
    world.driveEverything();
    EXPECT_EQ(world.log,
              (std::vector<std::string>{"web", "timer", "transition", "value", "event", "touch", "back"}));
    // The two left are the event and touch listeners, which stay registered after being called.
    EXPECT_EQ(scope.pending(), 2u) << "the answered request and the finished work are let go";
}

TEST(Scope, ClosedOrDestroyedNothingItHeldRunsAndTheEngineKeepsNoneOfIt) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        World world;
        auto scope = std::make_unique<engine::Scope>(world.stage);
        scheduleEverything(*scope, world.box, world.log);
        if (destroy)
            scope.reset();
        else
            scope->close();
        EXPECT_EQ(world.stage.timers().count(), 0u);
        EXPECT_EQ(world.stage.transitions().count(), 0u);
        EXPECT_EQ(world.stage.events().listenerCount(), 0u);
        EXPECT_EQ(world.stage.touches().listenerCount(), 0u);
        EXPECT_EQ(world.http.waiting(), 0u);
        EXPECT_FALSE(world.stage.scenes().nav.onBack);
        world.driveEverything();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(world.log.empty()) << world.log.front();
    }
}

TEST(Scope, AClosedScopeTakesNoNewWork) {
    World world;
    engine::Scope scope(world.stage);
    scope.close();
    scheduleEverything(scope, world.box, world.log);
    EXPECT_EQ(scope.pending(), 0u);
    EXPECT_EQ(world.http.requests().size(), 0u);
    world.driveEverything();
    EXPECT_TRUE(world.log.empty());
}

TEST(Scope, ClosingLeavesAnotherScopesBackStepAlone) {
    engine::Stage stage;
    engine::Scope first(stage), second(stage);
    first.setOnBack([] { return true; });
    second.setOnBack([] { return true; });
    // The second setOnBack replaced the first in the one hook the stage has, so this close must
    // leave it as it is.
    first.close();
    EXPECT_TRUE(stage.scenes().nav.onBack) << "the hook is the second scope's";
    second.close();
    EXPECT_FALSE(stage.scenes().nav.onBack);
}

TEST(Scope, AGuardedCallbackRunsOnlyWhileTheScopeIsOpen) {
    engine::Stage stage;
    std::optional<engine::Scope> scope(std::in_place, stage);
    int calls = 0;
    // The wrapper outlives the scope here, so it has to notice that the scope is gone without
    // touching it. It then returns a default int: 4 gives 8 before the reset and 0 after, with
    // calls still at 1.
    std::function<int(int)> callback = scope->guard([&calls](int n) {
        ++calls;
        return n * 2;
    });
    EXPECT_EQ(callback(4), 8);
    scope.reset();
    EXPECT_EQ(callback(4), 0);
    EXPECT_EQ(calls, 1);
}

TEST(Scope, WithoutAWebClientARequestIsRefusedAndNeverAnswered) {
    engine::Stage stage;
    engine::Scope scope(stage);
    bool answered = false;
    EXPECT_FALSE(scope.get(engine::net::HttpRequest("http://example.test/"),
                           [&](const engine::net::HttpResponse&) { answered = true; }));
    stage.advance(1000);
    EXPECT_FALSE(answered);
}

// A scene that leaves a timer behind capturing itself, the shape that dangled before scopes.
class Forgetful final : public engine::Scene {
public:
    explicit Forgetful(std::vector<std::string>& log) : log_(log) {}
    void create(const engine::SceneParams&) override {
        scope().performWithDelay(500, [this] { log_.push_back(name() + " timer"); });
        scope().setOnBack([this] {
            log_.push_back(name() + " back");
            return true;
        });
    }

private:
    std::vector<std::string>& log_;
};

TEST(Scope, ASceneScopeClosesWhenTheSceneIsDiscarded) {
    std::vector<std::string> log;
    engine::Stage stage;
    engine::SceneManager& scenes = stage.scenes();
    for (const char* name : {"a", "b"})
        scenes.registerScene(name, [&log] { return std::make_unique<Forgetful>(log); });
    scenes.gotoScene("a");
    // The create of b sets the back hook before a is discarded, so closing a's scope must not
    // clear it. The timer of a, due at 500, goes with that scope; otherwise it would use a
    // destroyed scene.
    scenes.gotoScene("b");
    stage.advance(500);
    EXPECT_EQ(log, std::vector<std::string>{"b timer"});
    // An ASSERT, because the next line calls the hook.
    ASSERT_TRUE(scenes.nav.onBack);
    scenes.nav.onBack();
    EXPECT_EQ(log.back(), "b back");
}

}  // namespace
