// Where the back key leads: written by the scenes and overlays as they show and hide, read only
// by the scene manager's back-key handling.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_params.h"

namespace engine {

struct NavigationState {
    std::optional<std::string> returnTo{};      // none: back ends the app
    std::optional<SceneParams> returnParams{};  // passed with that navigation, then cleared
    std::function<bool()> onBack{};             // a scene's or floating panel's own back step
    std::function<bool()> overlayOnBack{};      // the back step of the overlay on screen
    bool backDisabled = false;
};

}  // namespace engine
