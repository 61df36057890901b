// Registers the navigation scenes ("scene_main_menu", "scene_packs", "scene_levels") and the
// popup dialog's overlay with the scene manager.
#pragma once

#include <memory>

namespace comm {
class App;
}
namespace engine {
class SceneManager;
}

namespace nav {

struct NavContext;

// With the app's modules, the desktop's services and a toast; answers the context it built, for
// the other scenes of the game to share.
std::shared_ptr<NavContext> registerNavigationScenes(comm::App& app);
// With modules of the caller's choosing (tests); `context` lives as long as the registrations.
void registerNavigationScenes(engine::SceneManager& scenes, std::shared_ptr<NavContext> context);

}  // namespace nav
