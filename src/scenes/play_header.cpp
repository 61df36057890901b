#include "scenes/play_header.h"

#include "app/colors.h"
#include "app/sounds.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "storage/app_settings.h"

namespace play {

PlayHeader::PlayHeader(float contentWidth, float safeAreaTop, const AppSettings& settings,
                       const Sounds& sounds, int levelNum, float backTextSize, std::function<void()> onBack)
    : headerHeight_(92 + safeAreaTop), middle_(46 + safeAreaTop) {
    name = "play_header";
    const std::string font = settings.getText(AppSettings::fontKey);

    auto& bar = add<engine::Rect>(contentWidth, headerHeight_);
    bar.name = "header_bar";
    bar.anchorX = bar.anchorY = 0;
    bar.fillColor = colors::toRGB(colors::newBlue);
    if (safeAreaTop > 0) {
        auto& strip = add<engine::Rect>(contentWidth, safeAreaTop);
        strip.anchorX = strip.anchorY = 0;
        strip.fillColor = colors::toRGB(colors::darkBlue);
    }

    auto& back = add<engine::Rect>(180, headerHeight_);
    back.name = "header_back";
    back.anchorX = back.anchorY = 0;
    back.fillColor = engine::Color::black();
    back.alpha = safeAreaTop > 0 ? 0.01f : 0.15f;
    sounds.setBackTapSound(back);
    back.addTouchListener([](const engine::TouchEvent&) { return true; });
    back.addTapListener([onBack = std::move(onBack)](const engine::TapEvent&) {
        if (onBack) onBack();
        return true;
    });
    auto& arrow = add<engine::Image>("res/ui/Back-Button.png");
    arrow.x = 40;
    arrow.y = middle_;
    auto& backText =
        add<engine::Text>("رجوع", engine::TextStyle{font, backTextSize, 0, engine::TextAlign::center});
    backText.x = 110;
    backText.y = middle_;

    title_ = &add<engine::Text>("لغز رقم " + std::to_string(levelNum),
                                engine::TextStyle{font, 45, 0, engine::TextAlign::center});
    title_->name = "header_title";
    title_->x = contentWidth / 2;
    title_->y = middle_;
}

}  // namespace play
