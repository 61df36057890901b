/*
 * Builds the disc and its number as one transparent group and leaves the first showing to
 * setNumber, which later changes go through too. The group's alpha is the visible state: a
 * positive number fades it in, 0 hides it at once, and the text is rewritten and fitted in both
 * cases.
 */
#include "dialogs/badge.h"

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "storage/app_settings.h"
#include "ui/comm_utils.h"

namespace dialogs {

Badge::Badge(engine::Scope& scope, const AppSettings& settings, engine::Group& parent, float x, float y, float size,
             int number, int delayMs)
    : scope_(scope), size_(size), delayMs_(delayMs) {
    auto& group = parent.add<engine::Group>();
    group.name = "badge";
    group.x = x;
    group.y = y;
    group.alpha = 0;
    group.add<engine::Image>("res/ui/badge.png", 2 * size, 2 * size);
    auto& text = group.add<engine::Text>(
        "0", engine::TextStyle{settings.getText(AppSettings::numbersFont), size, 0, engine::TextAlign::center});
    text.name = "badge_number";
    group_ = engine::Ref<engine::Group>(group);
    text_ = engine::Ref<engine::Text>(text);
    setNumber(number);
}

void Badge::setNumber(int number) {
    engine::Group* group = group_.get();
    engine::Text* text = text_.get();
    if (!group || !text) return;
    // Hidden and still reading "0" means no pop-in has been started. Setting 3 and then 5 during
    // the delay only swaps the text, so the animation is not begun twice.
    if (number > 0 && group->alpha == 0 && text->text() == "0") {
        scope_.from(*group, {.xScale = 0.1f, .yScale = 0.1f, .time = 500, .delay = delayMs_,
                             .easing = comm::utils::inOutCubicOvershoot});
        scope_.to(*group, {.alpha = 1, .delay = delayMs_});
    } else if (number == 0) {
        group->alpha = 0;
    }
    text->setText(std::to_string(number));
    text->setFontSize(size_);
    comm::utils::fitText(*text, 1.2f * size_, 1.2f * size_);
}

}  // namespace dialogs
