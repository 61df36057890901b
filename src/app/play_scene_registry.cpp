/*
 * Connects the play scenes to the app: it bundles the objects they borrow, registers a factory for
 * each scene and installs the key handler. The app overload builds the bundle and then calls the
 * overload that takes a ready context. Shared pointers held by the factories and the handler keep
 * the bundle alive.
 */
#include "app/play_scene_registry.h"

#include "app/app.h"
#include "engine/runtime/engine.h"
#include "hints/hint_services.h"
#include "scenes/how_to_play.h"
#include "scenes/nav_context.h"
#include "scenes/play_context.h"
#include "scenes/play_services.h"
#include "scenes/scene_board.h"
#include "scenes/scene_puzzle.h"

namespace play {
namespace {

// What the play scenes borrow that the app does not hold itself.
struct AppPlay {
    // Members are initialised in the order they are declared, and context is built from nav,
    // services, howToPlay and hintServices, so it must stay declared last.
    AppPlay(comm::App& app, std::shared_ptr<nav::NavContext> navigation)
        : nav(std::move(navigation)),
          services(app.eventRecorder),
          howToPlay(app.engine.stage()),
          hintServices(app.engine.stage().scenes(), app.engine.urls(), *app.platform.rewardedVideo),
          context{*nav,       app.coinsManager, app.clueHintsState, app.levelMapper,
                  app.random, services,         howToPlay,          hintServices} {}

    std::shared_ptr<nav::NavContext> nav;
    ConsolePlayServices services;
    HowToPlay howToPlay;
    ConsoleHintServices hintServices;
    PlayContext context;
};

}  // namespace

bool typeOnPuzzle(PlayContext& context, const engine::KeyEvent& event) {
    return context.typingTarget && context.typingTarget->onKey(event);
}

void registerPlayScenes(comm::App& app, std::shared_ptr<nav::NavContext> navigation) {
    auto play = std::make_shared<AppPlay>(app, std::move(navigation));
    // This pointer aims at the context inside the bundle but shares ownership of the whole
    // AppPlay, so holding it keeps the services alive too.
    std::shared_ptr<PlayContext> context(play, &play->context);
    registerPlayScenes(app.engine.stage().scenes(), context);
    // The puzzle is asked first, and the app sees a key only when the puzzle did not take it. app
    // is captured by reference and must outlive the handler.
    app.engine.stage().setKeyHandler([&app, context](const engine::KeyEvent& event) {
        return typeOnPuzzle(*context, event) || app.onKeyEvent(event);
    });
}

void registerPlayScenes(engine::SceneManager& scenes, std::shared_ptr<PlayContext> context) {
    scenes.registerScene(boardSceneName, [context] { return std::make_unique<SceneBoard>(*context); });
    scenes.registerScene(puzzleSceneName, [context] { return std::make_unique<ScenePuzzle>(*context); });
}

}  // namespace play
