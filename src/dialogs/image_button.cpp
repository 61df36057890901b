/*
 * Follows one touch from press to end and swaps the two faces with it. A press sets tracking_ and
 * takes the stage's focus for that touch; moves only change the face; the end or a cancel gives
 * the focus back and may call onRelease. Which face is visible is also the state that isPressed()
 * reports.
 */
#include "dialogs/image_button.h"

#include "engine/scene/stage.h"
#include "ui/sounds.h"

namespace dialogs {

ImageButton::ImageButton(engine::Stage& stage, std::string normal, std::string pressed, float width,
                         float height)
    : stage_(stage),
      normal_(add<engine::Image>(std::move(normal), width, height)),
      pressed_(add<engine::Image>(std::move(pressed), width, height)) {
    pressed_.isVisible = false;
    addTouchListener([this](const engine::TouchEvent& event) { return touched(event); });
}

ImageButton::ImageButton(engine::Stage& stage, std::string normal, std::string pressed)
    : stage_(stage),
      normal_(add<engine::Image>(std::move(normal))),
      pressed_(add<engine::Image>(std::move(pressed))) {
    pressed_.isVisible = false;
    // Gives the pressed picture the normal one's size, so the button does not change size under
    // the finger.
    if (normal_.hasSize()) pressed_.setSize(normal_.width(), normal_.height());
    addTouchListener([this](const engine::TouchEvent& event) { return touched(event); });
}

engine::Text& ImageButton::setLabel(std::string text, engine::TextStyle style, engine::Color color) {
    if (engine::Text* old = label_.get()) old->removeSelf();
    // Overrides whatever alignment the caller's style carries.
    style.align = engine::TextAlign::center;
    auto& label = add<engine::Text>(std::move(text), std::move(style), color);
    label_ = engine::Ref<engine::Text>(label);
    return label;
}

// Only the address is kept, so the Sounds object must live as long as the button can be pressed.
void ImageButton::setTapSound(const Sounds& sounds) { sounds_ = &sounds; }

void ImageButton::showPressed(bool pressed) {
    pressed_.isVisible = pressed;
    normal_.isVisible = !pressed;
}

bool ImageButton::touched(const engine::TouchEvent& event) {
    if (!enabled) return false;
    const bool over = contentBounds().contains({event.x, event.y});
    switch (event.phase) {
        case engine::TouchPhase::began:
            tracking_ = true;
            stage_.setFocus(this, event.id);
            showPressed(true);
            if (sounds_) sounds_->play(sounds_->tap);
            if (onPress) onPress(event);
            return true;
        case engine::TouchPhase::moved:
            if (tracking_) showPressed(over);
            // A move without a press begun here is not taken.
            return tracking_;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled: {
            if (!tracking_) return false;
            tracking_ = false;
            stage_.setFocus(nullptr, event.id);
            showPressed(false);
            // Comes last, so the callback finds the button at rest. A cancelled touch never gets
            // here as a release, not even with releasesAnywhere.
            if (event.phase == engine::TouchPhase::ended && (over || releasesAnywhere) && onRelease) onRelease(event);
            return true;
        }
    }
    return false;
}

}  // namespace dialogs
