/*
 * Ties each scene name to a factory that the scene manager can call to build that screen.
 * Registering builds no screen; it only stores lambdas holding references to the shared game
 * context, which each new scene receives.
 */
#include "app/scene_registry.h"

#include "dialogs/popup.h"
#include "engine/scene/scene_manager.h"
#include "scenes/game_context.h"
#include "scenes/get_hints_dialog.h"
#include "scenes/scene_board.h"
#include "scenes/scene_levels.h"
#include "scenes/scene_main_menu.h"
#include "scenes/scene_packs.h"
#include "scenes/scene_puzzle.h"
#include "scenes/settings_panel.h"
#include "scenes/stars_congratulation.h"

namespace {

template <class S>
void add(engine::SceneManager& scenes, const char* name, GameContext& context) {
    // The context is captured by reference, so a factory called after the context is gone would
    // hand the scene a dangling reference.
    scenes.registerScene(name, [&context] { return std::make_unique<S>(context); });
}

}  // namespace

void registerGameScenes(engine::SceneManager& scenes, GameContext& context, nav::ProgressRestore& restore) {
    dialogs::registerPopupScene(scenes, context.settings, context.sounds, context.appScope);
    add<nav::SceneMainMenu>(scenes, nav::mainMenuSceneName, context);
    add<nav::ScenePacks>(scenes, nav::packsSceneName, context);
    add<nav::SceneLevels>(scenes, nav::levelsSceneName, context);
    add<play::SceneBoard>(scenes, play::boardSceneName, context);
    add<play::ScenePuzzle>(scenes, play::puzzleSceneName, context);
    add<nav::GetHintsDialog>(scenes, nav::getHintsSceneName, context);
    add<nav::StarsCongratulation>(scenes, nav::starsCardSceneName, context);
    // This panel also takes the progress restore, which `add` cannot pass; `restore` must
    // therefore live as long as the context does.
    scenes.registerScene(nav::settingsSceneName, [&context, &restore] {
        return std::make_unique<nav::SettingsPanel>(context, restore);
    });
}
