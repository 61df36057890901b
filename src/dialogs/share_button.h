// A share button: its normal picture, its pressed picture (hidden at rest) and an invisible touch
// area around them. While enabled, a touch plays the tap sound, holds the touch focus and shows
// the pressed picture growing by `press`; its end moves the pressed picture back, hides it and
// lets the focus go, and counts as a tap when it ends over the touch area. A disabled button
// lets touches through. `showX` and `hideX` are where it stands out and tucked away.
#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"

namespace engine {
class Scope;
struct TouchEvent;
}  // namespace engine

class Sounds;

namespace dialogs {

struct PressMotion {
    float xScale = 1, yScale = 1;
    float x = 0;  // the pressed picture's shift
    int pressMs = 100;
    int releaseMs = 120;
};

struct ShareButtonLook {
    std::string normal, pressed;
    float pictureWidth, pictureHeight;
    float touchWidth, touchHeight;
    PressMotion press;
};

class ShareButton final : public engine::Group {
public:
    ShareButton(engine::Scope& scope, const Sounds& sounds, ShareButtonLook look);

    engine::Image& normalFace() const { return normal_; }
    engine::Image& pressedFace() const { return pressed_; }

    bool enabled = true;
    float showX = 0, hideX = 0;
    std::function<void()> onTap;

private:
    bool touched(const engine::TouchEvent& event);

    engine::Scope& scope_;
    const Sounds& sounds_;
    PressMotion press_;
    engine::Rect& area_;
    engine::Image& normal_;
    engine::Image& pressed_;
    bool tracking_ = false;
};

}  // namespace dialogs
