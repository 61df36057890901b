#include "scenes/scene_header.h"

#include <algorithm>

#include "engine/display/image.h"
#include "scenes/header_bar.h"
#include "storage/app_settings.h"
#include "ui/comm_utils.h"

namespace nav {
namespace {

engine::Text& addText(engine::Group& group, std::string text, std::string font, float size) {
    return group.add<engine::Text>(std::move(text),
                                   engine::TextStyle{std::move(font), size, 0, engine::TextAlign::center});
}

constexpr float counterGap = 8;  // between the total and its star
constexpr float titleGap = 12;   // above and below the title
constexpr float titleSideGap = 20;  // between the title and the total or the back control

}  // namespace

SceneHeader::SceneHeader(float contentWidth, float safeAreaTop, const AppSettings& settings,
                         const Sounds& sounds, Options options)
    : barHeight_(headerBarHeight(safeAreaTop)),
      contentWidth_(contentWidth),
      titleSize_(options.titleSize),
      title_(addText(*this, options.title, settings.getText(AppSettings::fontKey), options.titleSize)),
      stars_(addText(*this, std::to_string(options.totalStars),
                     settings.getText(AppSettings::lightNumbersFont), 54)) {
    name = "scene_header";
    const float width = contentWidth, middle = headerBarMiddle(safeAreaTop);

    addHeaderBar(*this, {width, safeAreaTop, settings.getText(AppSettings::fontKey), 38}, sounds,
                 std::move(options.onBack));

    title_.name = "header_title";
    title_.x = width / 2;
    title_.y = middle;
    // The texts were added in the initialiser list, before the bar, so they must be raised above
    // it.
    title_.toFront();

    auto& star = add<engine::Image>("res/ui/starFilled.png");
    star.x = width - 50;
    star.y = middle;
    star_ = &star;
    stars_.name = "header_stars";
    stars_.y = middle + 10;
    stars_.toFront();
}

void SceneHeader::attached() { fitCounterAndTitle(); }

// A different number of digits moves the counter's left edge, so the title is fitted again too.
void SceneHeader::setStars(int totalStars) {
    stars_.setText(std::to_string(totalStars));
    fitCounterAndTitle();
}

// The total grows to the left of its star; the title keeps clear of it and of the back control,
// centred on the bar as long as it fits.
void SceneHeader::fitCounterAndTitle() {
    const float width = contentWidth_;
    title_.setFontSize(titleSize_);
    comm::utils::placeLeftOf(stars_, *star_, counterGap);
    const float counterLeft = stars_.x - stars_.textWidth();
    const float halfRoom =
        std::min(width / 2 - headerBackAreaWidth - titleSideGap, counterLeft - titleSideGap - width / 2);
    comm::utils::fitText(title_, 2 * halfRoom, headerBarHeight(0) - titleGap);
}

}  // namespace nav
