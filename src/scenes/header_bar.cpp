/*
 * Draws the shared header background and back control into a group the caller owns. Everything is
 * placed from the safe area's height, and the order of adding sets what covers what: bar, darker
 * strip, touch area, then arrow and text.
 */
#include "scenes/header_bar.h"

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "model/ui_texts.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

// With a safe area of 40 the bar is 132 high and its middle lies at 86, the centre of the 92 units
// below the safe area.
float headerBarHeight(float safeAreaTop) { return 92 + safeAreaTop; }

float headerBarMiddle(float safeAreaTop) { return 46 + safeAreaTop; }

void addHeaderBar(engine::Group& header, const HeaderBarStyle& style, const Sounds& sounds,
                  std::function<void()> onBack) {
    const float height = headerBarHeight(style.safeAreaTop), middle = headerBarMiddle(style.safeAreaTop);

    auto& bar = header.add<engine::Rect>(style.width, height);
    bar.name = "header_bar";
    bar.anchorX = bar.anchorY = 0;
    bar.fillColor = colors::toRGB(colors::newBlue);
    // Goes behind children the caller added earlier; the strip and back control, added later, stay
    // in front of it.
    bar.toBack();
    if (style.safeAreaTop > 0) {
        auto& strip = header.add<engine::Rect>(style.width, style.safeAreaTop);
        strip.anchorX = strip.anchorY = 0;
        strip.fillColor = colors::toRGB(colors::darkBlue);
    }

    auto& back = header.add<engine::Rect>(headerBackAreaWidth, height);
    back.name = "header_back";
    back.anchorX = back.anchorY = 0;
    back.fillColor = engine::Color::black();
    back.alpha = style.safeAreaTop > 0 ? 0.01f : 0.15f;
    sounds.setBackTapSound(back);
    // Consumes the touch so that it does not reach whatever lies under the header.
    back.addTouchListener([](const engine::TouchEvent&) { return true; });
    back.addTapListener([onBack = std::move(onBack)](const engine::TapEvent&) {
        // An empty onBack is allowed: the tap is still consumed but does nothing.
        if (onBack) onBack();
        return true;
    });
    constexpr float arrowSide = 46, gap = 6;
    auto& arrow = header.add<engine::Image>("res/ui/Back-Button.png", arrowSide, arrowSide);
    arrow.x = 40;
    arrow.y = middle;
    // "رجوع" starts clear of the arrow and ends inside the touch area.
    auto& backText = header.add<engine::Text>(
        uiTexts::back, engine::TextStyle{style.font, style.backTextSize, 0, engine::TextAlign::center});
    backText.anchorX = 0;
    backText.x = arrow.x + arrowSide / 2 + gap;
    backText.y = middle;
    // The text starts at 40 + 23 + 6 = 69, which leaves 180 - 69 - 6 = 105 units for it.
    comm::utils::fitText(backText, headerBackAreaWidth - backText.x - gap, height);
}
