#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/script.h"
#include "engine/automation/script_runner.h"
#include "scenes/game_world.h"

namespace nav {
namespace {

// The headless play of the navigation, as the end-to-end run plays it on the game itself.
TEST(NavigationScriptTest, MainMenuToALevelGridAndBackWithTheBackKey) {
    for (const char* device : {"iphone-x", "ipad"}) {
        // The game's own rating question, which the script answers, and its own ads.
        game_testing::GameWorld world(
            {.device = device,
             .services = [](platform::Services& services, const std::filesystem::path&) { services.rating.reset(); },
             .houseAds = dialogs::HouseAdOptions{}});
        world.go("scene_main_menu");
        auto script = engine::ScriptSource::open(std::string(TILWAN_SOURCE_DIR) +
                                                 "/tests/scripts/nav_main_to_levels.txt");
        ASSERT_FALSE(script->error());
        std::ostringstream out;
        engine::ScriptRunner runner(world.engine(), out);
        const auto result = runner.run(*script);
        std::string said;
        for (const auto& line : world.console.lines())
            if (line.rfind("not built yet", 0) != 0) said += line + "\n";
        EXPECT_EQ(result, engine::ScriptRunner::finished) << device << "\n" << said;
    }
}

}  // namespace
}  // namespace nav
