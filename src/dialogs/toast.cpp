#include "dialogs/toast.h"

#include <algorithm>

#include "engine/anim/transitions.h"
#include "engine/display/group.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace dialogs {

engine::Group& Toast::show(const std::string& text, std::optional<ToastOptions> options) {
    const int duration = options ? options->duration.value_or(1000) : 600;
    engine::Group& parent = options && options->parent ? *options->parent : scope_.stage().topLayer();
    const float yCentre =
        options && options->yOffset ? *options->yOffset : scope_.stage().contentHeight() / 2;

    const int number = count_++;
    auto& toast = parent.add<engine::Group>();
    toast.name = "toast";
    toast.x = scope_.stage().contentWidth() / 2;
    toast.y = yCentre + static_cast<float>(number) * spacing;

    // The pill goes in first so that it lies behind the text it is measured from.
    auto& pill = toast.add<engine::RoundedRect>(1, 1, 0);
    pill.fillColor = engine::Color::grey(0.1f);
    // An empty font name is the system font; the style's size is its default.
    engine::TextStyle style;
    // The pill is 100 wider than the text and must stay on the screen.
    style.wrapWidth = 0.95f * scope_.stage().contentWidth() - 100;
    style.align = engine::TextAlign::center;
    auto& label = toast.add<engine::Text>(text, style, engine::Color::grey(0.7f));
    pill.setSize(label.textWidth() + 100, label.height() * 1.8f);
    pill.cornerRadius = pill.height() / 2;

    engine::Scope& transitions = scope_;
    transitions.from(toast, {.alpha = 0, .time = fadeMs});
    transitions.to(toast, {.alpha = 0, .time = fadeMs, .delay = fadeMs + duration});
    // Counted off by the clock rather than by the fade, so that a toast whose parent went away
    // early still gives its place back.
    engine::Ref<engine::Group> handle(toast);
    scope_.performWithDelay(2 * fadeMs + duration, [this, handle, number] {
        if (engine::Group* shown = handle.get()) shown->removeSelf();
        count_ = std::min(count_, number);
    });
    return toast;
}

}  // namespace dialogs
