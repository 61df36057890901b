/*
 * Drives a scene manager through a real stage and checks the exact order of lifecycle hooks, the
 * place of the views during effects, and where touches go. Recorder scenes append to one log owned
 * by the Fixture, and take() empties it, so an expected list covers just the hooks since the last
 * take. Tests move time themselves with advance(), so they can stop inside a transition. A change
 * without an effect is finished when gotoScene returns.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/scene/stage.h"

namespace {

using engine::SceneChange;
using engine::SceneEffect;
using Log = std::vector<std::string>;

// Writes every lifecycle hook into a shared log as "<name>.<hook>"; `onHook` lets a test act
// from inside a hook.
class Recorder : public engine::Scene {
public:
    // Both arguments are kept as references to the fixture's members, so a hook function assigned
    // after the scenes were registered still reaches them.
    Recorder(Log& log, std::function<void(Recorder&, const std::string&)>& onHook)
        : log_(log), onHook_(onHook) {}
    void create(const engine::SceneParams& params) override {
        if (auto level = params.getInt("levelNum")) level_ = *level;
        // The panel is child 0 of the view. The touch tests hang their listeners on it, so it has
        // to cover the point (10, 10) they press.
        view().add<engine::Rect>(800, 1422).name = name() + "Panel";
        hook("create");
    }
    void willShow() override { hook("willShow"); }
    void didShow() override { hook("didShow"); }
    void willHide() override { hook("willHide"); }
    void didHide() override { hook("didHide"); }
    void destroy() override { hook("destroy"); }
    int level_ = 0;

private:
    void hook(const std::string& what) {
        // Logged before onHook_ runs, so whatever a test triggers from the hook appears after it
        // in the log.
        log_.push_back(name() + "." + what);
        if (onHook_) onHook_(*this, what);
    }
    Log& log_;
    std::function<void(Recorder&, const std::string&)>& onHook_;
};

struct Fixture {
    Log log;  // before the stage: its scenes write here as the stage goes
    // Scenes hold a reference to this too, and members are destroyed in reverse order, so it must
    // also stay above the stage.
    std::function<void(Recorder&, const std::string&)> onHook;
    engine::Stage stage;
    engine::SceneManager& scenes = stage.scenes();

    // The factories capture this, so a Fixture has to stay at the address it was built at.
    Fixture() {
        for (const char* name : {"menu", "packs", "levels", "popup", "gift"})
            scenes.registerScene(name, [this] { return std::make_unique<Recorder>(log, onHook); });
    }
    Log take() { return std::exchange(log, {}); }
};

SceneChange slide(int time) { return SceneChange{.effect = SceneEffect::slideLeft, .time = time}; }

TEST(SceneManager, AChangeRunsTheLifecycleInOrderAroundItsEffect) {
    Fixture f;
    f.scenes.gotoScene("menu");
    EXPECT_EQ(f.take(), (Log{"menu.create", "menu.willShow", "menu.didShow"}));
    EXPECT_EQ(f.scenes.currentSceneName(), "menu");

    f.scenes.gotoScene("packs", slide(200));
    EXPECT_EQ(f.take(), (Log{"packs.create", "menu.willHide", "packs.willShow"}));
    EXPECT_TRUE(f.scenes.isChanging());
    auto* packsView = &f.scenes.currentScene()->view();
    EXPECT_FLOAT_EQ(packsView->x, 800) << "comes in from the right edge";
    // 199 of 200 has passed, so no closing hook may have run; the next single unit finishes the
    // change.
    f.stage.advance(199);
    EXPECT_TRUE(f.take().empty());
    f.stage.advance(1);
    EXPECT_EQ(f.take(), (Log{"menu.didHide", "menu.destroy", "packs.didShow"}));
    EXPECT_FLOAT_EQ(packsView->x, 0);
    EXPECT_FALSE(f.scenes.isChanging());
    EXPECT_EQ(f.stage.sceneLayer().numChildren(), 1u) << "the hidden scene is discarded with its view";
}

TEST(SceneManager, EveryVisitBuildsANewSceneWithItsParams) {
    Fixture f;
    f.scenes.gotoScene("levels", {.params = engine::SceneParams().set("levelNum", 7)});
    // The cast holds because the fixture registers Recorder for each name. The second gotoScene
    // destroys this scene, so level_ is read before it.
    auto* first = static_cast<Recorder*>(f.scenes.currentScene());
    EXPECT_EQ(first->level_, 7);
    f.scenes.gotoScene("levels", {.params = engine::SceneParams().set("levelNum", 8)});
    EXPECT_EQ(static_cast<Recorder*>(f.scenes.currentScene())->level_, 8);
    // Going to the scene that is already showing still builds a second one, whose create runs
    // while the first is alive.
    EXPECT_EQ(f.take(),
              (Log{"levels.create", "levels.willShow", "levels.didShow", "levels.create", "levels.willHide",
                   "levels.willShow", "levels.didHide", "levels.destroy", "levels.didShow"}));
}

TEST(SceneManager, EffectsPlaceTheViewsAsTheyGo) {
    struct Case {
        SceneEffect effect;
        float inX, inY, inAlpha;     // the new view half way
        float outX, outY, outAlpha;  // the old view half way
    };
    // With a stage of 800 by 1422, slideRight starts the new view at -800; three quarters of the
    // way leaves -800 / 4 = -200, and the old view has moved 800 * 3 / 4 = 600. Vertically the
    // same share gives 1422 / 4 = 355.5 and -1422 * 3 / 4 = -1066.5. fromBottom leaves the old
    // view in place.
    const Case cases[] = {
        {SceneEffect::slideRight, -200, 0, 1, 600, 0, 1},
        {SceneEffect::slideUp, 0, 355.5f, 1, 0, -1066.5f, 1},
        {SceneEffect::fromBottom, 0, 355.5f, 1, 0, 0, 1},
        {SceneEffect::crossFade, 0, 0, 0.5f, 0, 0, 0.5f},
        {SceneEffect::fade, 0, 0, 0, 0, 0, 0},  // out first, then in
    };
    for (const auto& c : cases) {
        Fixture f;
        f.scenes.gotoScene("menu");
        // Half way through the effect the old scene still exists, which keeps this reference good
        // for the checks below.
        auto& oldView = f.scenes.currentScene()->view();
        f.scenes.gotoScene("packs", {.effect = c.effect, .time = 400});
        auto& newView = f.scenes.currentScene()->view();
        f.stage.advance(200);  // slides ease out (quad): 3/4 of the way at half time
        EXPECT_FLOAT_EQ(newView.x, c.inX) << int(c.effect);
        EXPECT_FLOAT_EQ(newView.y, c.inY) << int(c.effect);
        EXPECT_FLOAT_EQ(newView.alpha, c.inAlpha) << int(c.effect);
        EXPECT_FLOAT_EQ(oldView.x, c.outX) << int(c.effect);
        EXPECT_FLOAT_EQ(oldView.y, c.outY) << int(c.effect);
        EXPECT_FLOAT_EQ(oldView.alpha, c.outAlpha) << int(c.effect);
    }
}

TEST(SceneManager, AChangeAskedForMidTransitionFinishesTheRunningOneFirst) {
    Fixture f;
    f.scenes.gotoScene("menu");
    f.scenes.gotoScene("packs", slide(300));
    f.stage.advance(100);
    f.take();
    f.scenes.gotoScene("levels", slide(300));
    // The packs slide is 100 of 300 along. The call jumps to its end, running the hooks that were
    // still owed, before levels is created.
    EXPECT_EQ(f.take(), (Log{"menu.didHide", "menu.destroy", "packs.didShow", "levels.create",
                             "packs.willHide", "levels.willShow"}));
    f.stage.advance(300);
    EXPECT_EQ(f.take(), (Log{"packs.didHide", "packs.destroy", "levels.didShow"}));
    EXPECT_EQ(f.stage.sceneLayer().numChildren(), 1u);
}

TEST(SceneManager, RequestsFromInsideAHookWaitForTheHooksOfTheMoment) {
    Fixture f;
    f.onHook = [&](Recorder& scene, const std::string& hook) {
        if (scene.name() == "packs" && hook == "willShow") f.scenes.gotoScene("levels");
        if (scene.name() == "levels" && hook == "didShow") f.scenes.showOverlay("popup");
    };
    f.scenes.gotoScene("menu");
    f.take();
    f.scenes.gotoScene("packs");
    // The request for levels comes during packs.willShow, yet packs still gets its didShow before
    // levels.create. The popup asked for in levels.didShow comes last, and the whole chain ends
    // inside the one gotoScene call.
    EXPECT_EQ(f.take(),
              (Log{"packs.create", "menu.willHide", "packs.willShow", "menu.didHide", "menu.destroy",
                   "packs.didShow", "levels.create", "packs.willHide", "levels.willShow", "packs.didHide",
                   "packs.destroy", "levels.didShow", "popup.create", "popup.willShow", "popup.didShow"}));
    EXPECT_EQ(f.scenes.currentSceneName(), "levels");
    EXPECT_EQ(f.scenes.overlayName(), "popup");
}

TEST(SceneManager, OverlaysShowOneAtATimeAndGoWithTheSceneBelow) {
    Fixture f;
    f.scenes.gotoScene("packs");
    f.take();
    f.scenes.showOverlay("popup", {.effect = SceneEffect::fade, .time = 150});
    EXPECT_EQ(f.take(), (Log{"popup.create", "popup.willShow"}));
    EXPECT_EQ(f.scenes.overlay()->parent(), f.scenes.currentScene());
    f.stage.advance(150);
    EXPECT_EQ(f.take(), (Log{"popup.didShow"}));

    f.scenes.showOverlay("gift");  // removes the popup first, at once
    EXPECT_EQ(f.take(), (Log{"popup.willHide", "popup.didHide", "popup.destroy", "gift.create",
                             "gift.willShow", "gift.didShow"}));

    f.scenes.hideOverlay({.effect = SceneEffect::fade, .time = 100});
    EXPECT_EQ(f.take(), (Log{"gift.willHide"}));
    // The name is cleared as soon as hiding starts, although gift is still fading and gets its
    // didHide later.
    EXPECT_EQ(f.scenes.overlayName(), "");
    f.stage.advance(100);
    EXPECT_EQ(f.take(), (Log{"gift.didHide", "gift.destroy"}));
    EXPECT_EQ(f.stage.overlayLayer().numChildren(), 0u) << "view and modal shield are gone";

    f.scenes.showOverlay("popup");
    f.take();
    f.scenes.gotoScene("menu");
    // The overlay is taken down completely before menu is created, while the scene it was shown
    // over is still there.
    EXPECT_EQ(f.take(),
              (Log{"popup.willHide", "popup.didHide", "popup.destroy", "menu.create", "packs.willHide",
                   "menu.willShow", "packs.didHide", "packs.destroy", "menu.didShow"}));
}

TEST(SceneManager, AnOverlayOpenedWhileTheLastOneFadesOutFinishesThatFirst) {
    Fixture f;
    f.scenes.gotoScene("packs");
    f.scenes.showOverlay("popup");
    f.take();
    f.scenes.hideOverlay({.effect = SceneEffect::fade, .time = 100});
    f.stage.advance(50);
    f.scenes.showOverlay("gift", {.effect = SceneEffect::fade, .time = 150});
    // The fade was at 50 of 100, and opening gift ends it at once. There is no gift.didShow yet
    // because its own 150 has not passed.
    EXPECT_EQ(f.take(),
              (Log{"popup.willHide", "popup.didHide", "popup.destroy", "gift.create", "gift.willShow"}));
}

TEST(SceneManager, AModalOverlayKeepsTouchesFromTheSceneBelow) {
    Fixture f;
    f.scenes.gotoScene("packs");
    int sceneTouches = 0;
    f.scenes.currentScene()->view().child(0).addTouchListener([&](const engine::TouchEvent&) {
        ++sceneTouches;
        return true;
    });
    auto press = [&] {
        f.stage.touch({engine::TouchPhase::began, 10, 10});
        f.stage.touch({engine::TouchPhase::ended, 10, 10});
    };
    press();
    EXPECT_EQ(sceneTouches, 2);
    f.scenes.showOverlay("popup");
    f.scenes.overlay()->view().child(0).isVisible = false;  // nothing of its own under the finger
    press();
    // With the popup's panel hidden, it is the modal overlay itself that holds the touch back.
    EXPECT_EQ(sceneTouches, 2);
    f.scenes.hideOverlay();
    // The panel is hidden again but the overlay is not modal, so both events of the press go
    // through and the count rises from 2 to 4.
    f.scenes.showOverlay("gift", {.isModal = false});
    f.scenes.overlay()->view().child(0).isVisible = false;
    press();
    EXPECT_EQ(sceneTouches, 4);
}

TEST(SceneManager, TheSceneLayerTakesNoTouchesDuringAChange) {
    Fixture f;
    f.scenes.gotoScene("menu");
    int touches = 0;
    f.scenes.currentScene()->view().child(0).addTouchListener([&](const engine::TouchEvent&) {
        ++touches;
        return true;
    });
    // Nothing has advanced, so the menu's panel is still under the finger: the touch is held back
    // by the running change, not by a miss.
    f.scenes.gotoScene("packs", slide(200));
    f.stage.touch({engine::TouchPhase::began, 10, 10});
    EXPECT_EQ(touches, 0);
}

TEST(SceneManager, ASceneLeavingFromItsOwnTouchHandlerLivesUntilTheHandlerReturns) {
    Fixture f;
    f.scenes.gotoScene("menu");
    auto* menu = static_cast<Recorder*>(f.scenes.currentScene());
    menu->view().child(0).addTouchListener([&f, menu](const engine::TouchEvent&) {
        // Without an effect the change is over when this returns, so the old scene must be kept
        // until the listener, which sits on its own panel, has finished.
        f.scenes.gotoScene("packs");
        menu->level_ = 1;  // the scene object and its view outlive this call (ASan checks)
        menu->view().alpha = 0.5f;
        return true;
    });
    f.stage.touch({engine::TouchPhase::began, 10, 10});
    EXPECT_EQ(f.scenes.currentSceneName(), "packs");
    EXPECT_EQ(f.stage.sceneLayer().numChildren(), 1u);
}

TEST(SceneManager, UnknownNamesChangeNothing) {
    Fixture f;
    engine::ConsoleCapture console;
    f.scenes.gotoScene("menu");
    f.scenes.gotoScene("scene_nowhere");
    f.scenes.showOverlay("popup_nowhere");
    EXPECT_EQ(f.scenes.currentSceneName(), "menu");
    EXPECT_EQ(f.scenes.overlayName(), "");
    EXPECT_TRUE(console.contains("no scene named 'scene_nowhere' is registered; staying on 'menu'"));
    EXPECT_TRUE(console.contains("'popup_nowhere'"));
}

}  // namespace
