// Registers the board and puzzle scenes ("scene_board", "scene_puzzle") with the scene manager
// and routes the desktop keyboard's letters to the puzzle screen while it shows.
#pragma once

#include <memory>

namespace comm {
class App;
}
namespace engine {
class SceneManager;
struct KeyEvent;
}  // namespace engine

namespace nav {
struct NavContext;
}

namespace play {

struct PlayContext;

// With the app's modules, the desktop's services and the navigation scenes' context (its toast
// and services are shared). Letter keys reach the puzzle screen first; every other key goes on
// to the app's own key handling.
void registerPlayScenes(comm::App& app, std::shared_ptr<nav::NavContext> navigation);
// With modules of the caller's choosing (tests); `context` lives as long as the registrations.
void registerPlayScenes(engine::SceneManager& scenes, std::shared_ptr<PlayContext> context);
// Gives the key to the puzzle screen on show, if any; true when it typed or took back a letter.
bool typeOnPuzzle(PlayContext& context, const engine::KeyEvent& event);

}  // namespace play
