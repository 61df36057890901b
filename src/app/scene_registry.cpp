#include "app/scene_registry.h"

#include "app/app.h"
#include "dialogs/popup.h"
#include "dialogs/toast.h"
#include "engine/runtime/engine.h"
#include "scenes/nav_context.h"
#include "scenes/navigation_services.h"
#include "scenes/scene_levels.h"
#include "scenes/scene_main_menu.h"
#include "scenes/scene_packs.h"

namespace nav {
namespace {

// What the scenes borrow that the app does not hold itself.
struct AppNavigation {
    explicit AppNavigation(comm::App& app)
        : toast(app.engine.stage()),
          services(app.platform),
          context{app.engine.stage(),
                  app.device,
                  app.settings,
                  app.configuration,
                  app.eventRecorder,
                  app.sounds,
                  app.crosswordDB,
                  app.levelStars,
                  app.levelProgress,
                  app.networkClock,
                  app.dateTimeUtils,
                  *app.platform.crashLog,
                  toast,
                  services} {}

    dialogs::Toast toast;
    ConsoleNavigationServices services;
    NavContext context;
};

}  // namespace

std::shared_ptr<NavContext> registerNavigationScenes(comm::App& app) {
    auto navigation = std::make_shared<AppNavigation>(app);
    std::shared_ptr<NavContext> context(navigation, &navigation->context);
    registerNavigationScenes(app.engine.stage().scenes(), context);
    return context;
}

void registerNavigationScenes(engine::SceneManager& scenes, std::shared_ptr<NavContext> context) {
    dialogs::registerPopupScene(scenes, context->settings, context->sounds);
    scenes.registerScene(mainMenuSceneName, [context] { return std::make_unique<SceneMainMenu>(*context); });
    scenes.registerScene(packsSceneName, [context] { return std::make_unique<ScenePacks>(*context); });
    scenes.registerScene(levelsSceneName, [context] { return std::make_unique<SceneLevels>(*context); });
}

}  // namespace nav
