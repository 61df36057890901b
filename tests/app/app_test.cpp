#include "app/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/automation/tree_dump.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "model/ui_texts.h"
#include "support/fake_platform.h"
#include "support/headless_engine.h"

namespace comm {
namespace {

using testing_support::Calls;

// A scene that writes the navigation state the way the game's scenes do.
class NavScene final : public engine::Scene {
public:
    explicit NavScene(std::function<void(engine::Scene&)> onWillShow) : onWillShow_(std::move(onWillShow)) {}
    void willShow() override { onWillShow_(*this); }

private:
    std::function<void(engine::Scene&)> onWillShow_;
};

class AppTest : public ::testing::Test {
protected:
    // The device name must be a known profile, since the result of the lookup is dereferenced
    // unchecked. The App is built before the engine launches, so it is there to receive the
    // launch, and the frames run afterwards let the first scene come up.
    void start(const char* device = "simulator", nlohmann::json launch = nlohmann::json::object()) {
        AppOptions options;
        options.device = *findDeviceProfile(device);
        options.launchArguments = std::move(launch);
        options.clockUrl = "http://clock.test/";
        app = std::make_unique<App>(engine(), std::move(options), fakes.make());
        engine().launch();
        settle();
    }
    engine::Engine& engine() { return *headless.engine; }
    engine::SceneManager& scenes() { return engine().stage().scenes(); }
    // Time moves in whole frames of 33 ms, so a wait is rounded up: settle(500) runs 16 frames, or
    // 528 ms, and settle(100) runs 4, or 132 ms. Tests that need an exact moment call frame
    // themselves.
    void settle(int ms = 500) {
        for (int elapsed = 0; elapsed < ms; elapsed += 33) engine().frame(33);
    }
    // Sends a full press and release but reports only whether the press was consumed. The frames
    // afterwards let a scene change finish before the test looks at the current scene.
    bool back() {
        const bool consumed = engine().stage().key({"back", engine::KeyPhase::down});
        engine().stage().key({"back", engine::KeyPhase::up});
        settle();
        return consumed;
    }
    bool called(const std::string& call) const {
        return std::find(fakes.calls.begin(), fakes.calls.end(), call) != fakes.calls.end();
    }
    // A call that never happened gives the size of the list, which compares as later than every
    // real call. Order checks therefore need a separate check that the call is there.
    std::size_t indexOf(const std::string& call) const {
        return std::find(fakes.calls.begin(), fakes.calls.end(), call) - fakes.calls.begin();
    }

    // The chain of scenes with the back steps that the game's scenes set as they show.
    void registerChain() {
        auto add = [this](const char* name, std::function<void(engine::Scene&)> onWillShow) {
            // The factory keeps its own copy of the callback, so a scene can be built anew each
            // time it is visited.
            scenes().registerScene(name, [onWillShow] { return std::make_unique<NavScene>(onWillShow); });
        };
        add("scene_packs", [](engine::Scene& s) { s.scenes().nav.returnTo = "scene_main_menu"; });
        add("scene_levels", [](engine::Scene& s) { s.scenes().nav.returnTo = "scene_packs"; });
        // The board stores the parameters it was shown with, which lets a test see what a back
        // step handed over.
        add("scene_board", [](engine::Scene& s) {
            s.scenes().nav.returnTo = "scene_levels";
            s.scenes().nav.backDisabled = false;
            boardParams = s.params();
        });
        // The puzzle sends parameters along with its back step: going back shows the board with
        // clue 7.
        add("scene_puzzle", [](engine::Scene& s) {
            s.scenes().nav.returnTo = "scene_board";
            s.scenes().nav.returnParams = engine::SceneParams().set("clue", 7);
        });
        add("popup_settings", [](engine::Scene& s) {
            engine::SceneManager& manager = s.scenes();
            manager.nav.overlayOnBack = [&manager] {
                manager.nav.overlayOnBack = nullptr;
                manager.hideOverlay();
                return true;
            };
        });
    }

    // Static because the board's callback captures nothing and so cannot reach the fixture. The
    // value outlives a single test, so read it only after the board has been shown.
    static inline engine::SceneParams boardParams;
    engine::ConsoleCapture console;
    testing_support::HeadlessEngine headless;
    testing_support::FakePlatform fakes;
    // Declared last so that it is destroyed first, while the engine and the fakes it was built on
    // still exist.
    std::unique_ptr<App> app;
};

TEST_F(AppTest, StartUpRunsItsStepsInOrderAndOpensTheMainMenu) {
    start();
    const Calls expected = {"statusBar.hide",     "crashLog.configure", "analytics.start", "banners.load",
                            "fullScreen.load",    "consent.load",       "offerwalls.load", "video.load",
                            "notifications.load", "fullScreen.start",   "consent.start",   "video.start"};
    std::size_t last = 0;
    for (const auto& call : expected) {
        const std::size_t at = indexOf(call);
        // A missing call has the list's size as its index and would pass the order check below, so
        // its presence is checked first.
        ASSERT_LT(at, fakes.calls.size()) << call << " never happened";
        EXPECT_GE(at, last) << call << " out of order";
        last = at;
    }
    EXPECT_EQ(scenes().currentSceneName(), "scene_main_menu");
    EXPECT_FALSE(scenes().nav.returnTo);
    // Launch comes after start-up: ads resume, and on Android (the simulator's model is not an
    // iPhone) the system bars and offerwalls are set up.
    EXPECT_GT(indexOf("video.resume"), indexOf("video.start"));
    EXPECT_LT(indexOf("video.resume"), indexOf("banners.resume"));
    EXPECT_LT(indexOf("banners.resume"), indexOf("fullScreen.resume"));
    // If fullScreen.resume were missing, its index would be the list's size and the comparison
    // above would still hold; this line closes that gap.
    EXPECT_TRUE(called("banners.resume") && called("fullScreen.resume"));
    EXPECT_TRUE(called("systemBars.immersive"));
    EXPECT_TRUE(called("offerwalls.configure"));
}

TEST_F(AppTest, AFirstLaunchSetsUpOpenNotificationsAndTheAutomaticLogin) {
    // A fresh documents folder reads the highest solved level as 100: 101 ≥ 4 and 100 ≥ 3.
    start();
    EXPECT_TRUE(called("notifications.setUp open"));
    // start has run only about 528 ms, well short of the 2500 ms wait, so the login must still be
    // pending here.
    EXPECT_TRUE(app->autoLoginScheduled());
    settle(3000);  // the simulator waits 2500 ms, like Android
    EXPECT_TRUE(called("login auto"));
    EXPECT_FALSE(app->autoLoginScheduled());
}

// The documents folder stops taking writes in the middle of play: the player is told once, on
// screen, and nothing is lost once the folder takes writes again.
TEST_F(AppTest, AFailedSaveIsToldOnScreenOnceAndWrittenWhenTheFolderIsBack) {
    start();
    const auto documents = engine().folders().documents;
    const auto away = documents.string() + ".away";
    // Looks for the message in a dump of the whole stage, so it is found wherever it is drawn.
    auto toasts = [this] {
        return engine::dumpStage(engine().stage()).dump().find(uiTexts::saveFailed) != std::string::npos;
    };
    ASSERT_FALSE(toasts());
    const int coins = app->coinsManager.coins();

    // A file where the folder was: every save fails, also for root, which writes into read-only folders.
    std::filesystem::rename(documents, away);
    std::ofstream(documents) << "";
    // Hides the fixture's console on purpose of scope: the line looked for below has to be printed
    // after the folder went away.
    engine::ConsoleCapture console;
    app->coinsManager.update(1);
    settle(100);
    EXPECT_TRUE(toasts());
    EXPECT_TRUE(console.contains("storage: progress cannot be saved; the player is told"));
    settle(4000);
    // The first message must be gone before the second change, or the next check could not tell an
    // old message from a new one.
    ASSERT_FALSE(toasts()) << "the message goes after a while";
    app->coinsManager.update(1);
    settle(100);
    EXPECT_FALSE(toasts()) << "told once, not at every change";
    EXPECT_EQ(app->coinsManager.coins(), coins + 2) << "play goes on with the values in memory";

    // The placeholder file has to go first, because a folder cannot be renamed onto an existing
    // file.
    std::filesystem::remove(documents);
    std::filesystem::rename(away, documents);
    // Suspend is what triggers the write here: no coin changes after the folder returns, so the
    // pending values must be saved by this event.
    engine().stage().appEvent({engine::AppEventType::suspend});
    EXPECT_TRUE(app->stores.allSaved()) << "written at suspend";
    // The old App has to go before start, which builds the new one before replacing the pointer;
    // otherwise two would share the engine. The new App can know the coins only from storage,
    // which is what the last check relies on.
    app.reset();
    start();
    EXPECT_EQ(app->coinsManager.coins(), coins + 2) << "nothing was lost";
}

TEST_F(AppTest, ContentSizeAndSafeAreaComeFromTheDevice) {
    start("iphone-x");
    EXPECT_FLOAT_EQ(engine().stage().contentWidth(), 800);
    // The content is 800 wide and keeps the screen's shape: 800 × 2436 / 1125 gives 1732.27.
    EXPECT_NEAR(engine().stage().contentHeight(), 1732.27f, 0.01f);
    EXPECT_GT(app->device.safeAreaTop, 90);
    EXPECT_FALSE(called("offerwalls.configure"));  // iOS
    EXPECT_FALSE(called("systemBars.immersive"));
}

TEST_F(AppTest, TheBackgroundCoversTheWholeContentArea) {
    for (const char* device : {"iphone-x", "ipad", "simulator", "android-small"}) {
        SCOPED_TRACE(device);
        // Each device gets a fresh App on the same engine, and the previous one must be gone
        // first. On the first pass there is none, and the reset does nothing.
        app.reset();
        start(device);
        engine::Image* background = app->background();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->path(), "res/ui/background_new.png");
        EXPECT_EQ(background->parent(), &engine().stage().background());
        const engine::Bounds box = background->contentBounds();
        const float width = engine().stage().contentWidth(), height = engine().stage().contentHeight();
        EXPECT_LE(box.xMin, 0.01f);
        EXPECT_LE(box.yMin, 0.01f);
        EXPECT_GE(box.xMax, width - 0.01f);
        EXPECT_GE(box.yMax, height - 0.01f);
        // Covering, not stretching: one side fits exactly.
        EXPECT_TRUE(std::abs(box.width() - width) < 0.01f || std::abs(box.height() - height) < 0.01f);
        // Equal scales on both axes rule out a stretched picture, which the bounds alone would
        // not.
        EXPECT_FLOAT_EQ(background->xScale, background->yScale);
    }
}

TEST_F(AppTest, BackFollowsTheNavigationState) {
    start();
    registerChain();

    scenes().gotoScene("scene_packs");
    settle(800);
    EXPECT_TRUE(back());
    EXPECT_EQ(scenes().currentSceneName(), "scene_main_menu");

    scenes().gotoScene("scene_levels");
    settle(800);
    back();
    EXPECT_EQ(scenes().currentSceneName(), "scene_packs");

    scenes().gotoScene("scene_puzzle");
    settle(800);
    back();
    EXPECT_EQ(scenes().currentSceneName(), "scene_board");
    // The puzzle's return parameters reached the board. They are then cleared, so that a later
    // back step does not carry the old clue along.
    EXPECT_EQ(boardParams.getInt("clue"), 7);
    EXPECT_FALSE(scenes().nav.returnParams);

    // A dialog takes the first press alone.
    scenes().showOverlay("popup_settings");
    settle();
    // The board's own back step leads to scene_levels, so staying on the board shows that the
    // dialog used up the press.
    back();
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_EQ(scenes().currentSceneName(), "scene_board");

    // While a right answer is being accepted nothing happens.
    scenes().nav.backDisabled = true;
    // The press counts as consumed although nothing moves; reporting it as unhandled would leave
    // it to others.
    EXPECT_TRUE(back());
    EXPECT_EQ(scenes().currentSceneName(), "scene_board");
    scenes().nav.backDisabled = false;

    // A full-screen ad on screen takes the press before anything else.
    fakes.adTakesBack = true;
    EXPECT_TRUE(back());
    EXPECT_EQ(scenes().currentSceneName(), "scene_board");
    fakes.adTakesBack = false;

    // Other keys, and the back key let go, are left to others.
    EXPECT_FALSE(engine().stage().key({"a", engine::KeyPhase::down}));
    EXPECT_FALSE(engine().stage().key({"back", engine::KeyPhase::up}));
    EXPECT_FALSE(engine().quitting());
}

TEST_F(AppTest, BackOnTheMainMenuEndsTheGameAtTheFirstPress) {
    start();
    // The main menu sets no scene to return to, so the press is consumed and quits the engine.
    EXPECT_TRUE(back());
    EXPECT_TRUE(engine().quitting());
}

TEST_F(AppTest, SuspendPausesTheAdsAndLeavesACrashLogLine) {
    start();
    fakes.calls.clear();
    engine().suspend();
    // Comparing the whole list checks the order and also that nothing else was called. The order
    // on resume differs from the one on suspend, and the system bars are hidden again because the
    // simulator counts as Android.
    EXPECT_EQ(fakes.calls, (Calls{"banners.pause", "fullScreen.pause", "video.pause",
                                  "crashLog: app event applicationSuspend"}));
    fakes.calls.clear();
    engine().resume();
    EXPECT_EQ(fakes.calls,
              (Calls{"fullScreen.resume", "video.resume", "banners.resume", "systemBars.immersive"}));
}

TEST_F(AppTest, TheLaunchNotificationIsHandedOver) {
    start("simulator", {{"notification", {{"type", "local"}, {"custom", {{"msgType", "open"}}}}}});
    // Only the "custom" part is handed over, as compact JSON, and only for the type "local"; the
    // next test sends the same content under another type.
    EXPECT_TRUE(called("notifications.message {\"msgType\":\"open\"}"));
}

TEST_F(AppTest, AnotherLaunchNotificationIsIgnored) {
    start("simulator", {{"notification", {{"type", "other"}, {"custom", {{"msgType", "open"}}}}}});
    EXPECT_FALSE(std::any_of(fakes.calls.begin(), fakes.calls.end(), [](const std::string& call) {
        return call.starts_with("notifications.message");
    }));
}

TEST_F(AppTest, TheLoginTimerFiresOnceAndHandsOverTheListener) {
    start("iphone-x");
    fakes.calls.clear();
    app->scheduleAutoLogin(1000);
    EXPECT_TRUE(app->autoLoginScheduled());
    // 999 ms must not fire the timer and one more must, which fixes the delay at exactly 1000 ms.
    // A settle with its 33 ms frames could not show this.
    engine().frame(999);
    EXPECT_TRUE(fakes.calls.empty());
    engine().frame(1);
    EXPECT_EQ(fakes.calls, (Calls{"refreshOnResume on", "login auto"}));
    EXPECT_FALSE(app->autoLoginScheduled());
    settle(3000);
    // Three more seconds add no call, so the timer does not repeat.
    EXPECT_EQ(fakes.calls.size(), 2u);
    ASSERT_TRUE(fakes.loginListener);
    fakes.calls.clear();
    // Plays the part of a finished login by calling the listener that the App handed over.
    fakes.loginListener();
    EXPECT_TRUE(console.contains("just logged in, submitAchievements"));
    // The total stars go to the leaderboard and the star achievements, then what waited.
    EXPECT_EQ(fakes.calls, (Calls{"highScore korba_leader 0", "updateStars 0", "submitAchievements"}));
}

TEST_F(AppTest, TheRewardLoadsTheNextVideoUnlessOneIsReady) {
    start();
    ASSERT_TRUE(fakes.reward);
    fakes.calls.clear();
    fakes.reward();
    EXPECT_EQ(fakes.calls, Calls{"video.loadNext"});
    fakes.calls.clear();
    fakes.videoReady = true;
    // With a video ready, the same reward must not ask for another load.
    fakes.reward();
    EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(AppTest, TheRewardAddsACoin) {
    start();
    const int before = app->coinsManager.coins();
    fakes.reward();
    // Compared with the count before the reward, so the test does not depend on how many coins a
    // fresh game starts with.
    EXPECT_EQ(app->coinsManager.coins(), before + 1);
}

}  // namespace
}  // namespace comm
