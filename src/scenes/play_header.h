// The blue bar across the top of the board and puzzle screens: a back control on the left and
// the level's title in the middle, below the safe area; each screen adds its own right side.
#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"

class AppSettings;
class Sounds;

namespace play {

class PlayHeader final : public engine::Group {
public:
    // `backTextSize` is the size of "رجوع"; `onBack` runs on a tap of the back area.
    PlayHeader(float contentWidth, float safeAreaTop, const AppSettings& settings, const Sounds& sounds,
               int levelNum, float backTextSize, std::function<void()> onBack);

    float headerHeight() const { return headerHeight_; }
    // The vertical middle of the bar, below the safe area.
    float middle() const { return middle_; }
    engine::Text& title() const { return *title_; }

private:
    float headerHeight_;
    float middle_;
    engine::Text* title_;
};

}  // namespace play
