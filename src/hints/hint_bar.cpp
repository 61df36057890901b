/*
 * Builds two mirrored buttons below the question, the right one chosen from the clue's kind. The
 * constructor fixes the height first, because addButton() sizes and places everything from it, and
 * collects the labels; attached() later fits those labels to the space that addButton() worked
 * out.
 */
#include "hints/hint_bar.h"

#include <cmath>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "model/clue.h"
#include "model/ui_texts.h"
#include "ui/comm_utils.h"

namespace {

constexpr float labelCreateSize = 34;
constexpr float labelMaxSize = 36;

}  // namespace

HintButtonFace rightHintFor(const Clue& clue) {
    switch (clue.kind()) {
        case ClueKind::camera:
            return {HintChoice::shutter, uiTexts::shutterLabel, "res/ui/hint-shutter.png"};
        case ClueKind::doubled:
            return {HintChoice::secondPicture, uiTexts::secondPictureLabel, "res/ui/hint-sec-img.png"};
        case ClueKind::equation:
            // Same hint and icon as a doubled picture; only the label differs.
            return {HintChoice::secondPicture, uiTexts::equationLabel, "res/ui/hint-sec-img.png"};
        case ClueKind::flag:
            return {HintChoice::color, uiTexts::colorLabel, "res/ui/hint-color.png"};
        case ClueKind::map:
            return {HintChoice::radar, uiTexts::radarLabel, "res/ui/hint-map.png"};
        case ClueKind::shadow:
            return {HintChoice::light, uiTexts::lightLabel, "res/ui/hint-light.png"};
        case ClueKind::split:
            return {HintChoice::tellMore, uiTexts::tellMoreLabel, "res/ui/hint-tell.png"};
        // These kinds have no hint of their own and share the remove hint after the switch.
        case ClueKind::text:
        case ClueKind::picture:
        case ClueKind::zoom:
            break;
    }
    return {HintChoice::remove, uiTexts::removeLabel, "res/ui/hint-erase.png"};
}

HintButtonFace leftHintFace() { return {HintChoice::reveal, uiTexts::revealLabel, "res/ui/hint-reveal.png"}; }

// Each button takes half the question's width, and the height follows at 102/302 of that, rounded
// up: a question 604 wide gives 102, one 700 wide gives 119. Being static, it can be asked before
// a bar exists.
float HintBar::buttonHeight(float questionWidth) { return std::ceil(questionWidth / 2 * 102 / 302); }

HintBar::HintBar(engine::Stage& stage, const Clue& clue, const HintBarLayout& layout,
                 std::function<void()> onLeft, std::function<void()> onRight)
    : height_(buttonHeight(layout.questionWidth)) {
    const HintButtonFace face = rightHintFor(clue);
    right_ = face.hint;
    rightButton_ = &addButton(stage, face, true, layout, std::move(onRight));
    left_ = &addButton(stage, leftHintFace(), false, layout, std::move(onLeft));
}

void HintBar::attached() {
    // The labels are owned by the buttons, which live in this group, so the plain pointers stay
    // valid as long as those children are kept.
    for (engine::Text* label : labels_)
        comm::utils::fixTextSize(*label, labelMaxSize, labelMaxWidth_, 0.75f * height_);
}

dialogs::ImageButton& HintBar::addButton(engine::Stage& stage, const HintButtonFace& face, bool right,
                                         const HintBarLayout& layout, std::function<void()> onPress) {
    const float half = layout.questionWidth / 2;
    const float h = height_;
    auto& button =
        right ? add<dialogs::ImageButton>(stage, "res/ui/Hint-R.png", "res/ui/Hint-used-R.png", half, h)
              : add<dialogs::ImageButton>(stage, "res/ui/Hint-L.png", "res/ui/Hint-used-L.png", half, h);
    button.name = right ? "hintRight" : "hintLeft";
    // Each button is shifted by half its own width plus 3, which leaves a gap of 6 between them.
    // With content 800 and question 604 wide, x is 246 on the left and 554 on the right.
    button.x = layout.contentWidth / 2 + (right ? half / 2 + 3 : -(half / 2 + 3));
    button.y = layout.questionBottom + h / 2 + 3;

    auto& icon = button.add<engine::Image>(face.icon, 0.6f * h, 0.6f * h);
    icon.x = half / 2 - 50;
    icon.y = -5;
    icon.tint = engine::Color::grey(0.9f);

    auto& label = button.add<engine::Text>(
        face.label,
        engine::TextStyle{.font = layout.font, .size = labelCreateSize, .align = engine::TextAlign::center});
    label.x = -half / 8;
    // Both buttons have the same size, so the second call stores the same value: 302 - 102 = 200
    // for a question 604 wide.
    labelMaxWidth_ = half - h;
    labels_.push_back(&label);

    button.onRelease = [onPress = std::move(onPress)](const engine::TouchEvent&) {
        // An empty callback is allowed; the press then does nothing.
        if (onPress) onPress();
    };
    return button;
}
