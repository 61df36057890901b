/*
 * Builds the top bar of the play screens by adding the shared header bar with its back control,
 * then the centred level title, to this group.
 */
#include "scenes/play_header.h"

#include "model/ui_texts.h"
#include "scenes/header_bar.h"
#include "storage/app_settings.h"

namespace play {

PlayHeader::PlayHeader(float contentWidth, float safeAreaTop, const AppSettings& settings,
                       const Sounds& sounds, int levelNum, float backTextSize, std::function<void()> onBack)
    : headerHeight_(headerBarHeight(safeAreaTop)), middle_(headerBarMiddle(safeAreaTop)) {
    name = "play_header";
    const std::string font = settings.getText(AppSettings::fontKey);

    addHeaderBar(*this, {contentWidth, safeAreaTop, font, backTextSize}, sounds, std::move(onBack));

    // title_ has no value before this line, and title() dereferences it, so nothing earlier in the
    // constructor may call title().
    title_ = &add<engine::Text>(uiTexts::levelTitle(levelNum),
                                engine::TextStyle{font, 45, 0, engine::TextAlign::center});
    title_->name = "header_title";
    title_->x = contentWidth / 2;
    title_->y = middle_;
}

}  // namespace play
