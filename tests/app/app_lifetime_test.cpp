// What the screens leave behind when the App goes: every delayed piece of work they start (the
// follow reward, the popup's answer, the share achievement, the sign-in invitation, a toast)
// belongs to a scope, and the engine keeps none of it once the App is destroyed. A second App on
// the same engine (a restart) runs with none of the first one's callbacks; under
// AddressSanitizer a dangling one would be a use after free.
#include <gtest/gtest.h>

#include "dialogs/popup.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "storage/app_settings.h"

namespace {

using game_testing::GameWorld;

constexpr const char* followLink = "https://example.org/tilwan";

game_testing::WorldOptions lifetimeOptions() {
    game_testing::WorldOptions options = game_testing::playOptions();
    options.remote = {{"followUsLinks", std::string(R"(["xxx", "xxx", ")") + followLink + R"("])"}};
    return options;
}

// Leaves the App with all of it pending: the follow reward (8 s), the share achievement (5 s),
// the sign-in invitation (500 ms) and its toast, and a popup's answer (200 ms).
void leaveEverythingPending(GameWorld& world) {
    comm::App& app = *world.app;
    world.syncClock();
    app.settings.set(AppSettings::coinsKey, 0);
    app.settings.set(AppSettings::shareSuggested, 1);  // the follow offer comes first
    world.fakes.installed = {"facebook"};

    std::shared_ptr<Crossword> board = app.crosswordDB.loadPuzzle(1);
    engine::SceneParams params;
    params.set("clue", std::shared_ptr<Clue>(board, const_cast<Clue*>(&board->allClues()[0])));
    params.set("crossword", board);
    params.set("levelNum", 1);
    world.go("scene_puzzle", std::move(params));
    world.settle(900);
    world.tap(world.puzzle().hintBar()->rightButton(), 10);
    world.settle(300);
    ASSERT_TRUE(world.showsText("والحصول على 3 مساعدات؟"));
    world.tap(world.get<engine::DisplayObject>("popup_positive"));
    world.settle(300);
    ASSERT_EQ(world.urls->opened, std::vector<std::string>{followLink});

    world.go("scene_main_menu");
    world.settle(800);  // the buttons come in
    world.tap(world.get<engine::DisplayObject>("button_share"));
    ASSERT_EQ(world.fakes.starting("share ").size(), 1u);

    world.go("scene_levels");
    ASSERT_TRUE(world.showsText(uiTexts::signInToast));

    dialogs::PopupOptions question = dialogs::okDialog("عنوان", "نص", "حسناً");
    question.onComplete = [&app](const std::string&, const engine::TouchEvent&) {
        app.settings.set(AppSettings::coinsKey, 99);
    };
    dialogs::popup::show(world.scenes(), std::move(question));
    world.settle(300);
    world.tap(world.get<engine::DisplayObject>("popup_positive"));
    world.settle(20);

    EXPECT_EQ(app.coinsManager.coins(), 0);
    EXPECT_FALSE(world.fakes.called("unlock share"));
    EXPECT_FALSE(world.fakes.called("login user"));
    EXPECT_GE(app.scope.pending(), 5u) << "reward, achievement, sign-in, toast and answer";
}

TEST(AppLifetime, OnceTheAppIsGoneTheEngineHoldsNothingOfItAndNothingOfItRuns) {
    GameWorld world(lifetimeOptions());
    leaveEverythingPending(world);
    const std::size_t callsBefore = world.fakes.calls.size();

    world.app.reset();
    engine::Stage& stage = world.stage();
    EXPECT_EQ(stage.timers().count(), 0u);
    EXPECT_EQ(stage.transitions().count(), 0u);
    EXPECT_EQ(stage.events().listenerCount(), 0u);
    EXPECT_EQ(stage.touches().listenerCount(), 0u);
    EXPECT_EQ(world.http().waiting(), 0u);
    EXPECT_FALSE(stage.scenes().nav.onBack);
    EXPECT_FALSE(stage.scenes().nav.overlayOnBack);
    EXPECT_FALSE(stage.scenes().hasScene("scene_main_menu")) << "the factories went with the App";

    world.settle(10'000);
    EXPECT_EQ(world.fakes.calls.size(), callsBefore);
}

TEST(AppLifetime, ASecondAppOnTheSameEngineRunsNoneOfTheFirstOnesWork) {
    GameWorld world(lifetimeOptions());
    leaveEverythingPending(world);

    world.restart();
    world.settle(10'000);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_main_menu");
    EXPECT_EQ(world.app->coinsManager.coins(), 0) << "neither the reward nor the answer of the first App";
    EXPECT_FALSE(world.fakes.called("unlock share"));
    EXPECT_FALSE(world.fakes.called("login user"));
}

}  // namespace
