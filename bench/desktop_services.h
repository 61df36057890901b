// The services a benchmark's App is built with: the desktop's, with the house ads the desktop
// game shows, as the game's own start-up makes them.
#pragma once

#include <memory>

#include "dialogs/house_ad_sdk.h"
#include "engine/runtime/engine.h"
#include "platform/services.h"

inline platform::Services benchDesktopServices(engine::Engine& engine) {
    return platform::Services::desktop(
        engine.folders().documents,
        std::make_unique<dialogs::HouseAdSdk>(engine.stage(), dialogs::HouseAdOptions{}), engine.stage());
}
