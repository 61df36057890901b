/*
 * Draws a modal box out of display objects and reports the choice through a callback. showAlert
 * settles the previous alert, then stacks title, message and buttons downwards with a running y.
 * The background's height and the box's position come last, because they depend on the measured
 * text heights. Button presses and dismissals both end in close().
 */
#include "engine/system/alert.h"

#include <algorithm>

#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float boxWidth = 640;
constexpr float padding = 36;
constexpr float buttonHeight = 88;

}  // namespace

void Alerts::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                       std::function<void(int)> onComplete) {
    // Must come before onComplete_ is overwritten, or the replaced alert's callback would be lost
    // instead of getting its 0.
    dismiss();
    if (buttons.empty()) buttons.push_back("OK");
    // Captions after the third are dropped silently.
    buttons.resize(std::min<std::size_t>(buttons.size(), 3));
    onComplete_ = std::move(onComplete);

    const float contentWidth = stage_.contentWidth(), contentHeight = stage_.contentHeight();
    // On an 800 wide stage this is min(640, 728) = 640; on a 600 wide one it is 528, which leaves
    // 36 on either side.
    const float width = std::min(boxWidth, contentWidth - 2 * padding);
    auto& view = stage_.topLayer().add<Group>();
    view.name = "alert";
    view_ = Ref<Group>(view);

    // The dimmed screen takes every touch, so nothing under the alert reacts.
    auto& shade = view.add<Rect>(contentWidth, contentHeight);
    shade.anchorX = shade.anchorY = 0;
    shade.fillColor = Color::grey(0, 0.45f);
    shade.addTouchListener([](const TouchEvent&) { return true; });
    shade.addTapListener([](const TapEvent&) { return true; });

    auto& box = view.add<Group>();
    box.x = contentWidth / 2;
    // The height of 100 is provisional; setHeight replaces it once y has passed the buttons.
    auto& background = box.add<RoundedRect>(width, 100, 24);
    background.anchorY = 0;
    background.fillColor = Color::grey(0.97f);
    float y = padding;
    const TextStyle titleStyle{font, 40, width - 2 * padding, TextAlign::center};
    auto& titleText = box.add<Text>(std::move(title), titleStyle, Color::grey(0.1f));
    titleText.name = "alert_title";
    titleText.anchorY = 0;
    titleText.y = y;
    y += titleText.height() + 20;
    const TextStyle messageStyle{font, 32, width - 2 * padding, TextAlign::center};
    auto& messageText = box.add<Text>(std::move(message), messageStyle, Color::grey(0.25f));
    messageText.name = "alert_message";
    messageText.anchorY = 0;
    messageText.y = y;
    y += messageText.height() + padding;

    auto& line = box.add<Rect>(width, 2);
    line.fillColor = Color::grey(0.8f);
    line.anchorY = 0;
    line.y = y;
    // Equal columns, placed from the box's middle: with width 640 and two buttons each is 320
    // wide, the first centred at 160 and the second at -160.
    const float buttonWidth = width / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // Right to left: the first button on the right.
        const float centre = width / 2 - buttonWidth * (static_cast<float>(i) + 0.5f);
        auto& area = box.add<Rect>(buttonWidth, buttonHeight);
        area.name = "alert_button_" + std::to_string(index);
        area.anchorY = 0;
        area.x = centre;
        area.y = y + 2;
        area.alpha = 0;
        // The area is fully transparent, and this flag lets it take taps all the same.
        area.isHitTestable = true;
        area.addTapListener([this, index](const TapEvent&) {
            close(index);
            return true;
        });
        auto& label =
            box.add<Text>(buttons[i], TextStyle{font, 34, 0, TextAlign::center}, Color{0.05f, 0.4f, 0.8f, 1});
        label.x = centre;
        label.y = y + 2 + buttonHeight / 2;
    }
    y += 2 + buttonHeight;
    background.setHeight(y);
    // A box 400 high on a 1422 high stage starts at 511. One too tall to centre starts at the
    // padding and runs on downwards.
    box.y = std::max(padding, (contentHeight - y) / 2);
}

void Alerts::dismiss() {
    if (view_) close(0);
}

void Alerts::close(int index) {
    if (Group* view = view_.get()) view->removeSelf();
    view_.reset();
    // The callback is moved out and the members are cleared before it runs, so it may call
    // showAlert itself without the new alert's state being wiped afterwards. The explicit null is
    // needed because a moved-from std::function has no specified content.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback(index);
}

}  // namespace engine
