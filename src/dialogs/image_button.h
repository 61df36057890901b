// A button drawn by two pictures, its normal face and the face shown while it is pressed, with
// an optional label over both. A press takes the touch focus, so the button sees the end of the
// touch wherever it happens; it counts as a release only over the button.
#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

namespace engine {
class Stage;
}

class Sounds;

namespace dialogs {

class ImageButton final : public engine::Group {
public:
    ImageButton(engine::Stage& stage, std::string normal, std::string pressed, float width, float height);
    // Both faces at the normal picture's own size.
    ImageButton(engine::Stage& stage, std::string normal, std::string pressed);

    // A centred label, drawn in both states.
    engine::Text& setLabel(std::string text, engine::TextStyle style,
                           engine::Color color = engine::Color::white());
    engine::Text* label() const { return label_.get(); }

    engine::Image& normalFace() const { return normal_; }
    engine::Image& pressedFace() const { return pressed_; }
    bool isPressed() const { return pressed_.isVisible; }

    // Plays the tap sound at every press. The button keeps the touches it takes, so a sound
    // listener added after it would never hear them.
    void setTapSound(const Sounds& sounds);

    std::function<void(const engine::TouchEvent&)> onPress;
    std::function<void(const engine::TouchEvent&)> onRelease;
    // Once false, touches go through the button as if it were not there.
    bool enabled = true;
    // The end of a press releases the button wherever the finger is, not only over it.
    bool releasesAnywhere = false;

private:
    bool touched(const engine::TouchEvent& event);
    void showPressed(bool pressed);

    engine::Stage& stage_;
    engine::Image& normal_;
    engine::Image& pressed_;
    engine::Ref<engine::Text> label_;
    const Sounds* sounds_ = nullptr;
    bool tracking_ = false;
};

}  // namespace dialogs
