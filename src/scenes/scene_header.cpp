#include "scenes/scene_header.h"

#include "engine/display/image.h"
#include "scenes/header_bar.h"
#include "storage/app_settings.h"

namespace nav {
namespace {

engine::Text& addText(engine::Group& group, std::string text, std::string font, float size) {
    return group.add<engine::Text>(std::move(text),
                                   engine::TextStyle{std::move(font), size, 0, engine::TextAlign::center});
}

}  // namespace

SceneHeader::SceneHeader(float contentWidth, float safeAreaTop, const AppSettings& settings,
                         const Sounds& sounds, Options options)
    : barHeight_(headerBarHeight(safeAreaTop)),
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
    title_.toFront();

    auto& star = add<engine::Image>("res/ui/starFilled.png");
    star.x = width - 50;
    star.y = middle;
    stars_.name = "header_stars";
    stars_.x = width - 110;
    stars_.y = middle + 10;
    stars_.toFront();
}

void SceneHeader::setStars(int totalStars) { stars_.setText(std::to_string(totalStars)); }

}  // namespace nav
