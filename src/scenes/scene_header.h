// The blue bar across the top of the packs and levels screens: a back control on the left, the
// title in the middle and the player's total stars on the right, all below the safe area.
#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"

class AppSettings;
class Sounds;

namespace nav {

class SceneHeader final : public engine::Group {
public:
    struct Options {
        std::string title;
        float titleSize = 42;
        int totalStars = 0;
        std::function<void()> onBack;
    };

    // `safeAreaTop` in content units; the bar is 92 units high below it.
    SceneHeader(float contentWidth, float safeAreaTop, const AppSettings& settings, const Sounds& sounds,
                Options options);

    float barHeight() const { return barHeight_; }
    void setStars(int totalStars);
    engine::Text& title() const { return title_; }
    engine::Text& stars() const { return stars_; }

protected:
    // The star's size and the texts' widths are known once the header is on the stage.
    void attached() override;

private:
    void fitCounterAndTitle();

    float barHeight_;
    float contentWidth_;
    float titleSize_;
    engine::Text& title_;
    engine::Text& stars_;
    engine::DisplayObject* star_ = nullptr;
};

}  // namespace nav
