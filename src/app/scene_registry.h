// Registers every screen of the game with the scene manager: the popup dialog's overlay, the
// navigation scenes ("scene_main_menu", "scene_packs", "scene_levels") and the play scenes
// ("scene_board", "scene_puzzle") and the settings panel ("popup_settings"), each made on the
// one game context.
#pragma once

struct GameContext;

namespace nav {
class ProgressRestore;
}

namespace engine {
class SceneManager;
}

// `context` must outlive the registrations: its owner unregisters them as it goes.
void registerGameScenes(engine::SceneManager& scenes, GameContext& context, nav::ProgressRestore& restore);
