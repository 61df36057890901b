// A rectangle with only two rounded corners (the top ones for "up", the bottom ones otherwise),
// with an optional line along its flat side: the header of a panel that continues below it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/group.h"

namespace engine {
class Rect;
class RoundedRect;
}  // namespace engine

namespace dialogs {

class HalfRoundedRect final : public engine::Group {
public:
    // Makes the shape in `parent`, centred at (x, y). With a line width, a line of that height
    // and the full width lies just above the shape for "down" and just below it otherwise.
    static HalfRoundedRect& make(engine::Group& parent, float x, float y, float width, float height,
                                 float radius, std::string_view direction,
                                 std::optional<float> lineWidth = std::nullopt,
                                 std::string_view lineColor = "#ff000000");

    HalfRoundedRect(float x, float y, float width, float height, float radius, std::string_view direction,
                    std::optional<float> lineWidth, std::string_view lineColor);

    // Colour texts "#AARRGGBB".
    void setFillColor(std::string_view color);
    void setLine(float width, std::string_view color);

    engine::RoundedRect& rounded() const { return rounded_; }
    engine::Rect& flat() const { return flat_; }
    engine::Rect* line() const { return line_; }

private:
    engine::RoundedRect& rounded_;
    engine::Rect& flat_;
    engine::Rect* line_ = nullptr;
};

}  // namespace dialogs
