/*
 * Builds one self-contained panel inside a parent group and returns it, wiring each icon's action
 * as it goes. Sizes are fixed in content units around the panel's top centre, and the networks
 * share its width in equal slots. It keeps no state of its own: the callbacks hold what they need,
 * so the game context must live at least as long as the panel.
 */
#include "scenes/get_hints_share_panel.h"

#include <string>

#include "dialogs/half_rounded_rect.h"
#include "dialogs/image_button.h"
#include "dialogs/share_for_hints.h"
#include "dialogs/share_network.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/sounds.h"

namespace nav {
namespace {

constexpr float panelWidth = 618, panelHeight = 300, headerHeight = 85, iconSide = 145;

}  // namespace

engine::Group& addGetHintsSharePanel(engine::Group& parent, GameContext& context, std::function<void()> close) {
    engine::Stage& stage = context.stage;
    const std::string font = context.settings.getText(AppSettings::fontKey);
    auto& panel = parent.add<engine::Group>();
    panel.name = "gethints_share_panel";
    panel.x = stage.contentWidth() / 2;
    // The panel's origin is its top centre: everything below is placed with x from the middle and
    // y downwards from the top edge.
    panel.y = stage.contentHeight() / 4;

    auto& body = panel.add<engine::RoundedRect>(panelWidth, panelHeight, 20);
    body.fillColor = colors::toRGB(colors::darkBlue);
    body.y = panelHeight / 2;
    dialogs::HalfRoundedRect::make(panel, 0, headerHeight / 2, panelWidth, headerHeight, 16, "up")
        .setFillColor(colors::lightBlue);
    auto& title = panel.add<engine::Text>(uiTexts::getHintsShareTitle, engine::TextStyle{font, 40, 0, engine::TextAlign::center});
    title.name = "gethints_share_title";
    title.y = headerHeight / 2;
    auto& closeIcon = panel.add<dialogs::ImageButton>(stage, "res/ui/Exit.png", "res/ui/Exit.png");
    closeIcon.name = "gethints_share_close";
    closeIcon.x = panelWidth / 2 - 47;
    closeIcon.y = headerHeight / 2;
    closeIcon.setTapSound(context.sounds);
    // Holds its own copy of the callback, because the parameter is gone by the time the icon is
    // tapped.
    closeIcon.onRelease = [close](const engine::TouchEvent&) { close(); };
    // The title keeps clear of the close icon on both sides.
    const float room = panelWidth - 4 * 47;
    // The close icon's centre is 47 in from the side, so twice that is kept free on each side of
    // the centred title: 618 - 188 = 430. A title 500 wide is scaled to 0.86, a shorter one is
    // left alone.
    if (title.textWidth() > room) title.xScale = title.yScale = room / title.textWidth();

    // With four names a slot is 154.5 wide, the first icon's centre is at -231.75, and icons of
    // 145 stand 9.5 apart. The slots are counted from names while the loop walks all(), so the row
    // is centred only if both have the same length.
    const float slot = panelWidth / static_cast<float>(dialogs::ShareNetwork::names.size());
    float x = -panelWidth / 2 + slot / 2;
    for (const dialogs::ShareNetwork& network : dialogs::ShareNetwork::all(*context.platform.share)) {
        // Centred in the body under the header: 160 down from the top, the icons would cross the
        // panel's bottom edge.
        const float y = headerHeight + (panelHeight - headerHeight) / 2;
        const std::string name = "gethints_share_" + network.name();
        // A plain image without a listener stands in for the button. It takes its slot all the
        // same, so the other icons do not move when a network is missing.
        if (!network.isInstalled()) {
            auto& grey = panel.add<engine::Image>(network.getIcon(), iconSide, iconSide);
            grey.name = name;
            grey.x = x;
            grey.y = y;
            grey.tint = engine::Color::grey(0.5f);
        } else {
            // At rest the icon shows its pressed face, and its normal face while pressed.
            auto& icon = panel.add<dialogs::ImageButton>(stage, network.getClickedIcon(), network.getIcon(), iconSide,
                                                         iconSide);
            icon.name = name;
            icon.x = x;
            icon.y = y;
            icon.setTapSound(context.sounds);
            // The name is copied because the loop's network is gone after its turn, while the
            // context is held by reference. The report goes out before sharing starts, so it
            // counts taps, not finished shares. The panel stays open.
            icon.onRelease = [&context, network = network.name()](const engine::TouchEvent&) {
                context.platform.analytics->report("Share", "for hints", network);
                context.shareForHints.share(network);
            };
        }
        x += slot;
    }
    return panel;
}

}  // namespace nav
