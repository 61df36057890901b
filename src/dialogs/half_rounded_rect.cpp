/*
 * Builds the shape from two overlapping pieces: a fully rounded rectangle and a plain one of half
 * its height laid over one end. Both must have the same fill to look like one piece, so the fill
 * setter changes them together. The optional line is a third rectangle, created only when a width
 * is given.
 */
#include "dialogs/half_rounded_rect.h"

#include "engine/display/rect.h"
#include "ui/colors.h"

namespace dialogs {

HalfRoundedRect& HalfRoundedRect::make(engine::Group& parent, float x, float y, float width, float height,
                                       float radius, std::string_view direction,
                                       std::optional<float> lineWidth, std::string_view lineColor) {
    return parent.add<HalfRoundedRect>(x, y, width, height, radius, direction, lineWidth, lineColor);
}

HalfRoundedRect::HalfRoundedRect(float x, float y, float width, float height, float radius,
                                 std::string_view direction, std::optional<float> lineWidth,
                                 std::string_view lineColor)
    : rounded_(add<engine::RoundedRect>(width, height, radius)), flat_(add<engine::Rect>(width, height / 2)) {
    const bool up = direction == "up";
    rounded_.x = x;
    rounded_.y = y;
    // The flat half squares off the corners on the side that is not rounded.
    flat_.x = x;
    // With y 100 and height 40, "up" centres the flat half at 110, covering 100 to 120, the lower
    // half.
    flat_.y = up ? y + height / 4 : y - height / 4;
    if (lineWidth) {
        auto& line = add<engine::Rect>(width, *lineWidth);
        line.x = x;
        // Half the line's own width is added so that it touches the edge without overlapping: for
        // "down" with y 100, height 40 and width 2, the centre is 79 and the line covers 78 to 80.
        line.y = direction == "down" ? y - height / 2 - *lineWidth / 2 : y + height / 2 + *lineWidth / 2;
        line.fillColor = colors::toRGB(lineColor);
        line_ = &line;
    }
}

void HalfRoundedRect::setFillColor(std::string_view color) {
    const engine::Color fill = colors::toRGB(color);
    rounded_.fillColor = fill;
    flat_.fillColor = fill;
}

// This outlines the flat half; the separate line made by the constructor keeps its width and
// colour.
void HalfRoundedRect::setLine(float width, std::string_view color) {
    flat_.strokeWidth = width;
    flat_.strokeColor = colors::toRGB(color);
}

}  // namespace dialogs
