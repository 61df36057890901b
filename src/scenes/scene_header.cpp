#include "scenes/scene_header.h"

#include "app/colors.h"
#include "app/sounds.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "storage/app_settings.h"

namespace nav {
namespace {

engine::Text& addText(engine::Group& group, std::string text, std::string font, float size) {
    return group.add<engine::Text>(std::move(text),
                                   engine::TextStyle{std::move(font), size, 0, engine::TextAlign::center});
}

}  // namespace

SceneHeader::SceneHeader(float contentWidth, float safeAreaTop, const AppSettings& settings,
                         const Sounds& sounds, Spec spec)
    : barHeight_(92 + safeAreaTop),
      title_(addText(*this, spec.title, settings.getText(AppSettings::fontKey), spec.titleSize)),
      stars_(addText(*this, std::to_string(spec.totalStars), settings.getText(AppSettings::lightNumbersFont),
                     54)) {
    name = "scene_header";
    const float width = contentWidth, middle = 46 + safeAreaTop;

    auto& bar = add<engine::Rect>(width, barHeight_);
    bar.name = "header_bar";
    bar.anchorX = bar.anchorY = 0;
    bar.fillColor = colors::toRGB(colors::newBlue);
    bar.toBack();
    if (safeAreaTop > 0) {
        auto& strip = add<engine::Rect>(width, safeAreaTop);
        strip.anchorX = strip.anchorY = 0;
        strip.fillColor = colors::toRGB(colors::darkBlue);
        strip.toFront();
    }

    auto& back = add<engine::Rect>(180, barHeight_);
    back.name = "header_back";
    back.anchorX = back.anchorY = 0;
    back.fillColor = engine::Color::black();
    back.alpha = safeAreaTop > 0 ? 0.01f : 0.15f;
    sounds.setBackTapSound(back);
    back.addTouchListener([](const engine::TouchEvent&) { return true; });
    back.addTapListener([onBack = std::move(spec.onBack)](const engine::TapEvent&) {
        if (onBack) onBack();
        return true;
    });
    auto& arrow = add<engine::Image>("res/ui/Back-Button.png");
    arrow.x = 40;
    arrow.y = middle;
    auto& backText = addText(*this, "رجوع", settings.getText(AppSettings::fontKey), 38);
    backText.x = 110;
    backText.y = middle;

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
