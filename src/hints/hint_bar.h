// The two hint buttons under an unsolved clue's question: the left one always reveals a letter,
// the right one offers the hint that suits the clue's kind. The screen grows its question's
// bottom edge by the bar's height.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/image_button.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

namespace engine {
class Stage;
}
class Clue;

enum class HintChoice { reveal, shutter, secondPicture, color, radar, light, tellMore, remove };

struct HintButtonFace {
    HintChoice hint;
    std::string label;
    std::string icon;
};

// The right button of a clue, by the first kind it is: camera, doubled (equation), flag, map,
// shadow, other picture, split text, other text.
HintButtonFace rightHintFor(const Clue& clue);
HintButtonFace leftHintFace();

struct HintBarLayout {
    float contentWidth = 800;
    float questionWidth = 0;
    float questionBottom = 0;
    std::string font;  // the UI font of the labels
};

class HintBar final : public engine::Group {
public:
    // The button height for a question of that width.
    static float buttonHeight(float questionWidth);

    HintBar(engine::Stage& stage, const Clue& clue, const HintBarLayout& layout, std::function<void()> onLeft,
            std::function<void()> onRight);

    float hintHeight() const { return height_; }
    HintChoice rightHint() const { return right_; }
    dialogs::ImageButton& leftButton() const { return *left_; }
    dialogs::ImageButton& rightButton() const { return *rightButton_; }

protected:
    // Labels are measured with the fonts of the tree they show in, so they are fitted on joining it.
    void attached() override;

private:
    dialogs::ImageButton& addButton(engine::Stage& stage, const HintButtonFace& face, bool right,
                                    const HintBarLayout& layout, std::function<void()> onPress);

    float height_;
    float labelMaxWidth_ = 0;
    HintChoice right_;
    std::vector<engine::Text*> labels_;
    dialogs::ImageButton* left_ = nullptr;
    dialogs::ImageButton* rightButton_ = nullptr;
};
