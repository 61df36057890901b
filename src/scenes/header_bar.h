// The blue bar every screen header is made of: the bar (with the darker strip behind the safe
// area), and the back control on its left — the arrow, "رجوع" and a tap area that plays the back
// sound. The navigation and play headers add their title and right side on top of it.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Group;
}
class Sounds;

struct HeaderBarStyle {
    float width = 800;
    float safeAreaTop = 0;
    std::string font;
    float backTextSize = 38;
};

// The bar's height (92 units below the safe area).
// The width of the back control's touch area from the left edge.
inline constexpr float headerBackAreaWidth = 180;

float headerBarHeight(float safeAreaTop);
// The vertical middle of the bar, below the safe area.
float headerBarMiddle(float safeAreaTop);

// Adds the bar behind everything `header` holds, and the back control; `onBack` runs on a tap of
// the back area.
void addHeaderBar(engine::Group& header, const HeaderBarStyle& style, const Sounds& sounds,
                  std::function<void()> onBack);
