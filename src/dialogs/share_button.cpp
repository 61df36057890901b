/*
 * Runs a press as a small state machine on the touch area's events. `began` sets tracking_, takes
 * the focus and grows the pressed picture; `ended` or `cancelled` undoes all three and may call
 * onTap. Both animations run on the caller's scope, which must outlive the button.
 */
#include "dialogs/share_button.h"

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "ui/sounds.h"

namespace dialogs {

// The pressed picture is added last and so lies over the normal one.
ShareButton::ShareButton(engine::Scope& scope, const Sounds& sounds, ShareButtonLook look)
    : scope_(scope),
      sounds_(sounds),
      press_(look.press),
      area_(add<engine::Rect>(look.touchWidth, look.touchHeight)),
      normal_(add<engine::Image>(look.normal, look.pictureWidth, look.pictureHeight)),
      pressed_(add<engine::Image>(look.pressed, look.pictureWidth, look.pictureHeight)) {
    area_.alpha = 0;
    area_.isHitTestable = true;
    pressed_.isVisible = false;
    area_.addTouchListener([this](const engine::TouchEvent& event) { return touched(event); });
}

bool ShareButton::touched(const engine::TouchEvent& event) {
    // A button disabled in mid-touch still receives the end of that touch; otherwise the focus
    // would stay held and the pressed picture stay visible.
    if (!enabled && !tracking_) return false;
    switch (event.phase) {
        case engine::TouchPhase::began:
            tracking_ = true;
            sounds_.play(sounds_.tap);
            scope_.stage().setFocus(&area_, event.id);
            // After a quick second tap the release animation may still be running, and its
            // onComplete would hide the picture now being pressed.
            scope_.cancelAll(pressed_);
            pressed_.isVisible = true;
            scope_.to(pressed_, {.x = press_.x, .xScale = press_.xScale, .yScale = press_.yScale, .time = press_.pressMs});
            return true;
        case engine::TouchPhase::moved: return tracking_;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled: {
            if (!tracking_) return false;
            tracking_ = false;
            scope_.stage().setFocus(nullptr, event.id);
            engine::Image& pressed = pressed_;
            scope_.to(pressed_, {.x = 0,
                                 .xScale = 1,
                                 .yScale = 1,
                                 .time = press_.releaseMs,
                                 .onComplete = [&pressed] { pressed.isVisible = false; }});
            const bool over = area_.contentBounds().contains({event.x, event.y});
            if (event.phase == engine::TouchPhase::ended && over && enabled && onTap) onTap();
            return true;
        }
    }
    return false;
}

}  // namespace dialogs
