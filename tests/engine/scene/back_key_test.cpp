/*
 * Checks what a press of the back key does, from the stage's key input down to the scene manager.
 * The scenes here write their parent into the shared nav state as they show, and a press later
 * reads that state to choose between a hook, a step set by a dialog or scene, the parent scene and
 * the end of the app. Scene changes take time, so a test has to advance the stage before the next
 * press counts; Fixture::back() does both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/stage.h"

namespace {

using engine::KeyEvent;
using engine::KeyPhase;
using engine::SceneParams;

// A scene that writes its part of the navigation state as it shows, like the game's scenes.
class NavScene : public engine::Scene {
public:
    explicit NavScene(std::vector<std::string>& seen) : seen_(seen) {}
    void create(const SceneParams& params) override {
        // Logs the scene's name with its clue in brackets if it has one, so a single string such
        // as "scene_board(c3)" shows both the target and the parameters passed to it.
        seen_.push_back(name() + (params.getString("clue") ? "(" + *params.getString("clue") + ")" : ""));
    }
    // "scene_levels" has no branch here and leaves the state as it finds it. On the main menu
    // returnTo is emptied, which is what makes a press there end the app.
    void willShow() override {
        auto& nav = scenes().nav;
        if (name() == "scene_main_menu") nav.returnTo.reset();
        if (name() == "scene_packs") nav.returnTo = "scene_main_menu";
        if (name() == "scene_board") nav.returnTo = "scene_levels";
        if (name() == "scene_puzzle") {
            nav.returnTo = "scene_board";
            nav.returnParams = SceneParams().set("clue", "c3");
        }
    }

private:
    std::vector<std::string>& seen_;
};

struct Fixture {
    // Declared before the stage because the scenes keep a reference to it, and so it is destroyed
    // after them.
    std::vector<std::string> created;
    int endedApp = 0;
    bool adTakesBack = false;
    engine::Stage stage;
    engine::SceneManager& scenes = stage.scenes();

    // The factories and hooks capture this, so a Fixture must stay where it was built and not be
    // copied or moved.
    Fixture() {
        for (const char* name :
             {"scene_main_menu", "scene_packs", "scene_levels", "scene_board", "scene_puzzle"})
            scenes.registerScene(name, [this] { return std::make_unique<NavScene>(created); });
        scenes.backHooks.endApp = [this] { ++endedApp; };
        // Reads the flag at the time of the press, so a test can set it after construction.
        scenes.backHooks.fullScreenAdHandledBack = [this] { return adTakesBack; };
    }
    // Presses back and lets the resulting slide finish; tests that look at the middle of a change
    // send the key themselves.
    bool back() {
        const bool consumed = stage.key(KeyEvent{"back", KeyPhase::down});
        stage.advance(150);  // the slide back
        return consumed;
    }
};

TEST(BackKey, LeadsToTheParentSceneOrEndsTheAppOnTheMainMenu) {
    struct Case {
        const char* from;
        const char* expected;  // scene after one press; "" when the app ends
    };
    const Case cases[] = {
        {"scene_main_menu", ""},
        {"scene_packs", "scene_main_menu"},
        {"scene_board", "scene_levels"},
        {"scene_puzzle", "scene_board(c3)"},
    };
    for (const auto& c : cases) {
        Fixture f;
        // The scene is entered directly, without its parent having been shown. The target of the
        // press therefore comes from nav and not from a list of visited scenes.
        f.scenes.gotoScene(c.from);
        // Drops the entry of the starting scene, so that the list holds only what the press
        // creates.
        f.created.clear();
        EXPECT_TRUE(f.back()) << c.from;
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(f.endedApp, 1) << "one press suffices";
            EXPECT_EQ(f.scenes.currentSceneName(), c.from);
        } else {
            EXPECT_EQ(f.endedApp, 0) << c.from;
            EXPECT_EQ(f.created, std::vector<std::string>{c.expected}) << c.from;
        }
    }
}

TEST(BackKey, ReturnParamsAreUsedOnceAndTheChangeSlidesRight) {
    Fixture f;
    f.scenes.gotoScene("scene_puzzle");
    // Sent without back(), so no time passes and the slide is still at its start for the two
    // checks below.
    f.stage.key(KeyEvent{"back", KeyPhase::down});
    // The parameters are taken out by the press itself, so a later return cannot receive them
    // again.
    EXPECT_FALSE(f.scenes.nav.returnParams.has_value());
    EXPECT_FLOAT_EQ(f.scenes.currentScene()->view().x, -800) << "the board comes in from the left";
    f.stage.advance(150);
    EXPECT_FALSE(f.scenes.isChanging());
}

TEST(BackKey, PressesDuringASceneChangeAreIgnored) {
    Fixture f;
    f.scenes.gotoScene("scene_puzzle");
    f.created.clear();
    EXPECT_TRUE(f.stage.key(KeyEvent{"back", KeyPhase::down}));
    // The further presses come 33 and 66 ms into a slide of 150 ms. Had they counted, more scenes
    // than the one board would have been created.
    f.stage.advance(33);
    EXPECT_TRUE(f.stage.key(KeyEvent{"back", KeyPhase::down})) << "taken, so it goes nowhere else";
    f.stage.advance(33);
    f.stage.key(KeyEvent{"back", KeyPhase::down});
    f.stage.advance(150);
    EXPECT_EQ(f.created, std::vector<std::string>{"scene_board(c3)"});
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_board");
    EXPECT_TRUE(f.back()) << "after the slide the next press is a step again";
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_levels");

    // The same holds for a change that no back press started: the press at 100 of 300 ms is
    // dropped and not saved for later.
    f.scenes.gotoScene("scene_packs", {engine::SceneEffect::slideLeft, 300});
    f.stage.advance(100);
    f.stage.key(KeyEvent{"back", KeyPhase::down});
    f.stage.advance(300);
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_packs");
    EXPECT_EQ(f.endedApp, 0);
}

TEST(BackKey, StepsAreTriedInOrderAndTheFirstThatTakesThePressWins) {
    struct Case {
        const char* name;
        bool ad, disabled, overlayTakes, onBackTakes;
        std::vector<std::string> calls;  // the back steps called
        bool leaves;                     // went to returnTo
        bool onBackCleared;
    };
    // In the first two rows both steps would take the press, so an empty call list proves that
    // they were not even asked. The rows below then let one step after another decline, until the
    // press falls through to returnTo.
    const Case cases[] = {
        {"full-screen ad", true, false, true, true, {}, false, false},
        {"back disabled", false, true, true, true, {}, false, false},
        {"dialog open", false, false, true, true, {"overlay"}, false, false},
        {"dialog declines", false, false, false, true, {"overlay", "onBack"}, false, false},
        {"onBack declines", false, false, false, false, {"overlay", "onBack"}, true, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.scenes.gotoScene("scene_packs");
        f.created.clear();
        std::vector<std::string> calls;
        f.adTakesBack = c.ad;
        f.scenes.nav.backDisabled = c.disabled;
        f.scenes.nav.overlayOnBack = [&] {
            calls.push_back("overlay");
            return c.overlayTakes;
        };
        f.scenes.nav.onBack = [&] {
            calls.push_back("onBack");
            return c.onBackTakes;
        };
        // The press counts as consumed in all five cases, even with back disabled, so it is not
        // passed on.
        EXPECT_TRUE(f.back()) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(f.scenes.currentSceneName(), c.leaves ? "scene_main_menu" : "scene_packs") << c.name;
        // A step that takes the press stays installed for the next one, while leaving the scene
        // removes it.
        EXPECT_EQ(!f.scenes.nav.onBack, c.onBackCleared) << c.name;
    }
}

// A dialog that publishes its back step while it shows, as the popup does.
class Dialog : public engine::Scene {
public:
    void didShow() override {
        // The step captures this, so it must not outlive the dialog; willHide takes it out again.
        scenes().nav.overlayOnBack = [this] {
            scenes().hideOverlay({.effect = engine::SceneEffect::fade, .time = 200});
            return true;
        };
    }
    void willHide() override { scenes().nav.overlayOnBack = nullptr; }
};

TEST(BackKey, BackWithADialogOpenClosesOnlyTheDialog) {
    Fixture f;
    f.scenes.registerScene("popup_scene", [] { return std::make_unique<Dialog>(); });
    f.scenes.gotoScene("scene_packs");
    f.scenes.showOverlay("popup_scene");
    EXPECT_TRUE(f.back());
    // back() has advanced only 150 ms, which is short of the 200 ms fade.
    f.stage.advance(200);
    EXPECT_EQ(f.scenes.overlayName(), "");
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_packs");
    EXPECT_FALSE(f.scenes.nav.overlayOnBack);
    f.back();
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_main_menu") << "the next press leaves the scene";
}

TEST(BackKey, AStepMayClearItselfWhileItRuns) {
    Fixture f;
    f.scenes.gotoScene("scene_board");
    f.scenes.nav.onBack = [&] {
        // This empties the function that is running, yet its capture of f is used on the next
        // line. The caller therefore has to run it from a value held outside nav, or the closure
        // would be destroyed during its own call.
        f.scenes.nav.onBack = nullptr;  // the board's leave step clears itself
        f.scenes.currentScene()->scope().performWithDelay(800, [&] { f.scenes.gotoScene("scene_levels"); });
        return true;
    };
    EXPECT_TRUE(f.back());
    // back() has let 150 ms pass, so the delay of 800 ms is still running and the consumed press
    // has not changed the scene.
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_board");
    f.stage.advance(800);
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_levels");
}

TEST(BackKey, OnlyBackPressedIsHandledAndAnInstalledHandlerSeesEveryKey) {
    Fixture f;
    f.scenes.gotoScene("scene_packs");
    EXPECT_FALSE(f.stage.key(KeyEvent{"back", KeyPhase::up}));
    EXPECT_FALSE(f.stage.key(KeyEvent{"a", KeyPhase::down}));
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_packs");
    std::vector<std::string> keys;
    // An installed handler stands in for the default one, so it has to call handleBackKey() itself
    // for back to keep working. Its result is what key() returns.
    f.stage.setKeyHandler([&](const KeyEvent& e) {
        keys.push_back(e.keyName);
        return e.keyName == "back" && f.scenes.handleBackKey();
    });
    EXPECT_FALSE(f.stage.key(KeyEvent{"space", KeyPhase::down}));
    EXPECT_TRUE(f.stage.key(KeyEvent{"back", KeyPhase::down}));
    EXPECT_EQ(keys, (std::vector<std::string>{"space", "back"}));
    // The name is that of the new scene right after the press, with no time advanced.
    EXPECT_EQ(f.scenes.currentSceneName(), "scene_main_menu");
}

}  // namespace
