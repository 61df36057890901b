// The get-hints dialog's share panel: under a header with its title and close icon, the four
// share networks as icons from left to right. An installed network's icon shares the game for
// hints; one that is not installed is greyed and takes no touch.
#pragma once

#include <functional>

#include "scenes/game_context.h"

namespace engine {
class Group;
}

namespace nav {

// Adds the panel to `parent` (the dialog's view), its top at a quarter of the screen's height.
// `close` closes the dialog, for the close icon.
engine::Group& addGetHintsSharePanel(engine::Group& parent, GameContext& context, std::function<void()> close);

}  // namespace nav
