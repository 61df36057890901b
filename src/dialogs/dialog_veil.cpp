/*
 * Adds a centred black rectangle to the view and ties its touch and tap listeners to one flag
 * owned by the caller, so both kinds of event are held back or let through together.
 */
#include "dialogs/dialog_veil.h"

namespace dialogs {

engine::Rect& addVeil(engine::Group& view, float width, float height, const std::string& name,
                      float alpha, const bool& swallowing) {
    auto& veil = view.add<engine::Rect>(width, height);
    veil.name = name;
    veil.x = width / 2;
    veil.y = height / 2;
    veil.fillColor = engine::Color::black();
    veil.alpha = alpha;
    veil.addTouchListener([&swallowing](const engine::TouchEvent&) { return swallowing; });
    veil.addTapListener([&swallowing](const engine::TapEvent&) { return swallowing; });
    return veil;
}

}  // namespace dialogs
