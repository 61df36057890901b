/*
 * Shows a card that counts up to the player's number of stars and offers to share it as a picture.
 * create lays everything out in its final place but hides the later parts, lets the card grow, and
 * then entrance brings those parts in one after another. Sharing swaps the card to its picture
 * look for a snapshot, swaps it back and sends the picture after a delay. The stored milestone is
 * raised in willShow, while the record for the sharing coin is kept apart and changes only in
 * share. Both ways of closing are guarded by closing_, and back works only once closable_ is set.
 */
#include "scenes/stars_congratulation.h"

#include <algorithm>
#include <cmath>

#include "dialogs/dialog_veil.h"
#include "dialogs/image_button.h"
#include "dialogs/share_network.h"
#include "dialogs/share_pictures.h"
#include "dialogs/share_texts.h"
#include "engine/display/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/coins_manager.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "scenes/scene_packs.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/sounds.h"

namespace nav {
namespace {

// The card's origin is its centre, so its upper edge is at minus half the height and positions
// below are given from there.
constexpr float top = -StarsCongratulation::panelHeight / 2;
constexpr float iconSize = 145;
constexpr float starSize = 180;
constexpr float countX = -100;
constexpr float edgeMargin = 20;

}  // namespace

void StarsCongratulation::create(const engine::SceneParams& params) {
    stars_ = params.getInt("numOfStars").value_or(0);
    // Without a milestone parameter the tier is worked out from stars_, which must therefore be
    // read first.
    milestone_ = params.getInt("milestone").value_or(starsCardTier(stars_));
    const float W = stage().contentWidth(), H = stage().contentHeight();
    const std::string font = context_.settings.getText(AppSettings::fontKey);

    auto& veil = dialogs::addVeil(view(), W, H, "stars_veil", 0, swallowing_);
    veil_ = engine::Ref<engine::Rect>(veil);
    scope().to(veil, {.alpha = 0.6f, .time = growMs});

    auto& card = view().add<engine::Group>();
    card.name = "stars_card";
    card.x = W / 2;
    card.y = H / 2;
    card_ = engine::Ref<engine::Group>(card);

    auto& panel = card.add<engine::RoundedRect>(panelWidth, panelHeight, 20);
    panel.fillColor = colors::toRGB(colors::darkBlue);
    auto& band = card.add<engine::Image>("res/ui/Title-Rectangle.png", panelWidth, 96);
    band.y = top + 48;
    auto& title = card.add<engine::Text>(uiTexts::starsCardTitle,
                                         engine::TextStyle{font, 50, 0, engine::TextAlign::center});
    title.name = "stars_title";
    title.y = band.y;

    auto& collected = card.add<engine::Text>(uiTexts::starsCardCollected,
                                             engine::TextStyle{font, 50, 0, engine::TextAlign::center});
    collected.y = top + 140;
    collected.alpha = 0;
    collected_ = engine::Ref<engine::Text>(collected);

    const engine::TextStyle numbers{context_.settings.getText(AppSettings::numbersFont), 130, 0,
                                    engine::TextAlign::center};
    // The star stands right of the count as the full number will be.
    const float fullWidth = engine::Text(std::to_string(stars_), numbers).textWidth();
    auto& count = card.add<engine::Text>("", numbers);
    count.name = "stars_count";
    count.x = countX;
    count_ = engine::Ref<engine::Text>(count);
    auto& star = card.add<engine::Image>("res/ui/starFilled_huge.png", starSize, starSize);
    star.name = "stars_star";
    // A little room for the slant of the last digit, which reaches past the text's width.
    constexpr float starGap = 14;
    // A number 200 wide ends at x = 0, so the star's left edge is at 14 and its centre at 104.
    star.x = countX + fullWidth / 2 + starGap + starSize / 2;
    star.y = -20;
    star.alpha = 0;
    star_ = engine::Ref<engine::DisplayObject>(star);

    auto& line = card.add<engine::Text>(uiTexts::starsCardShare,
                                        engine::TextStyle{font, 35, 0, engine::TextAlign::center});
    line.name = "stars_share_line";
    line.y = 120;
    line.alpha = 0;
    // At its size the line runs past the panel; it keeps 20 units from both edges.
    const float room = panelWidth - 2 * edgeMargin;
    // With room for 500 units, a line of 625 is scaled to 0.8 in both directions; a line that fits
    // keeps its size.
    if (line.textWidth() > room) line.xScale = line.yScale = room / line.textWidth();
    shareLine_ = engine::Ref<engine::Text>(line);

    // Four icons fit, one to each quarter of the panel. The step is one unit more than a slot, so
    // on a panel 600 wide they stand at -225, -74, 77 and 228; a fifth would fall outside the
    // panel.
    const float slot = panelWidth / 4;
    float x = -panelWidth / 2 + slot / 2;
    for (const dialogs::ShareNetwork& network : dialogs::ShareNetwork::all(*context_.platform.share)) {
        auto& icon = card.add<dialogs::ShareButton>(
            scope(), context_.sounds,
            dialogs::ShareButtonLook{.normal = network.getIcon(),
                                     .pressed = network.getClickedIcon(),
                                     .pictureWidth = iconSize,
                                     .pictureHeight = iconSize,
                                     .touchWidth = iconSize,
                                     .touchHeight = iconSize,
                                     .press = {.xScale = 1.02f, .yScale = 1.02f, .pressMs = 100, .releaseMs = 200}});
        icon.name = "stars_share_" + network.name();
        icon.x = x;
        // The first two terms cancel out, so the icon's upper edge is 180 under the card's centre
        // and its middle at 252.5.
        icon.y = top + panelHeight / 2 + 180 + iconSize / 2;
        icon.alpha = 0;
        // Starts with no width; entrance opens it sideways while it fades in.
        icon.xScale = 0;
        if (network.isInstalled()) {
            // The name is copied, so the tap does not depend on the loop's network object.
            icon.onTap = [this, name = network.name()] { share(name); };
        } else {
            // A network that is not installed keeps its place, greyed out, and still takes part in
            // the entrance.
            icon.enabled = false;
            icon.normalFace().tint = engine::Color::grey(0.6f);
        }
        icons_.emplace_back(icon);
        x += slot + 1;
    }

    auto& closeButton = card.add<dialogs::ImageButton>(stage(), "res/ui/Exit.png", "res/ui/Exit.png");
    closeButton.name = "stars_close";
    closeButton.x = panelWidth / 2 - 40;
    closeButton.y = top + 40;
    closeButton.isVisible = false;
    closeButton.setTapSound(context_.sounds);
    closeButton.onRelease = [this](const engine::TouchEvent&) { close(); };
    close_ = engine::Ref<engine::DisplayObject>(closeButton);

    // Only in the shared picture: the maker's logo, "في" and the game's name.
    auto& logo = card.add<engine::Image>("res/ui/logoPromotion2.png", 140, 140);
    logo.x = -panelWidth / 2 + 70;
    logo.y = top + 160;
    auto& in = card.add<engine::Text>(uiTexts::starsCardIn, engine::TextStyle{font, 50, 0, engine::TextAlign::center});
    in.y = top + 0.66f * panelHeight;
    auto& name = card.add<engine::Image>("res/ui/congTilwan.png");
    name.y = top + 0.85f * panelHeight;
    // These stay hidden on screen; showPictureItems turns them on just for the snapshot.
    for (engine::DisplayObject* item : std::initializer_list<engine::DisplayObject*>{&logo, &in, &name}) {
        item->isVisible = false;
        pictureOnly_.emplace_back(*item);
    }

    card.xScale = card.yScale = 0.1f;
    scope().to(card, {.xScale = 1, .yScale = 1, .time = growMs, .onComplete = [this] { entrance(); }});
    // This wait starts in create together with the growth, not after the entrance. It opens both
    // ways out at once: the button for touch and closable_ for back.
    scope().performWithDelay(closableAfterMs, [this] {
        if (auto* button = close_.get()) button->isVisible = true;
        closable_ = true;
    });
}

// Runs when the card has reached full size. Counted from then, the number runs from 300 to 1000
// ms, the star fades in from 700 to 1500 and shrinks into place from 1000 to 2000, and the icons
// start at 1700, 1900, 2100 and 2300.
void StarsCongratulation::entrance() {
    if (auto* star = star_.get()) {
        scope().to(*star, {.alpha = 1, .time = 800, .delay = 700, .easing = engine::easing::inCubic});
        scope().from(*star, {.xScale = 6, .yScale = 6, .time = 1000, .delay = 1000, .easing = engine::easing::inCubic});
    }
    engine::Ref<engine::Text> count = count_;
    scope().animate({.from = 0,
                     .to = static_cast<double>(stars_),
                     .time = 700,
                     .delay = 300,
                     .onUpdate =
                         [count](double value) {
                             // Rounded down, so 12.9 still shows 12 and the full number appears
                             // only when the value reaches it.
                             if (auto* text = count.get()) text->setText(std::to_string(static_cast<int>(std::floor(value))));
                         }},
                    engine::Ref<>(view()));
    if (auto* line = shareLine_.get()) scope().to(*line, {.alpha = 1, .time = 400, .delay = 1000});
    if (auto* collected = collected_.get()) scope().to(*collected, {.alpha = 1, .time = 300});
    for (std::size_t i = 0; i < icons_.size(); ++i)
        if (auto* icon = icons_[i].get())
            scope().to(*icon, {.alpha = 1, .xScale = 1, .time = 300, .delay = 1500 + static_cast<int>(i + 1) * 200});
}

// Switches between the two looks of the card: logo, "in" text and game name for the picture, or
// share line, icons and close button for the screen. The count, star and title belong to both.
void StarsCongratulation::showPictureItems(bool picture) {
    for (const auto& item : pictureOnly_)
        if (auto* object = item.get()) object->isVisible = picture;
    if (auto* line = shareLine_.get()) line->isVisible = !picture;
    for (const auto& icon : icons_)
        if (auto* button = icon.get()) button->isVisible = !picture;
    if (auto* button = close_.get()) button->isVisible = !picture;
}

void StarsCongratulation::share(const std::string& network) {
    engine::Group* card = card_.get();
    if (!card) return;
    // The snapshot has to lie between the two switches, with nothing delayed, so that the picture
    // look is in place when it is taken and the buttons are back before this method ends.
    showPictureItems(true);
    const std::string picture = context_.sharePictures.snapshot(*card);
    // The close button stays from now on, even before the 4 seconds are up.
    showPictureItems(false);

    // One coin for each new highest number shared: with 20 stored, sharing 30 pays and stores 30,
    // and sharing 30 again pays nothing. It is paid on the tap, before the share goes out.
    if (stars_ > context_.settings.getInt(AppSettings::starsSharedAwarded)) {
        context_.settings.set(AppSettings::starsSharedAwarded, stars_);
        context_.coinsManager.update(1);
    }
    // Service, text and picture are fetched now, so the delayed call needs nothing from this card.
    platform::Share& service = *context_.platform.share;
    const std::string text = shareTexts::starsCard(context_.configuration, stars_);
    // On the app's scope: the share goes out even if the card has closed by then.
    context_.appScope.performWithDelay(shareDelayMs, [&service, network, text, picture] {
        service.shareTo(network, text, picture);
    });
}

void StarsCongratulation::close() {
    if (closing_) return;
    closing_ = true;
    scenes().hideOverlay({engine::SceneEffect::fade, 250});
}

// The quick way out used by back: the card vanishes at once, the veil fades in 100 ms and the
// overlay is then hidden without an effect of its own.
void StarsCongratulation::closeNow() {
    if (closing_) return;
    closing_ = true;
    if (auto* card = card_.get()) card->isVisible = false;
    if (auto* veil = veil_.get()) {
        // Ends a fade-in that may still be running, so that two transitions do not both drive the
        // veil's alpha.
        scope().cancelAll(*veil);
        scope().to(*veil, {.alpha = 0, .time = 100, .onComplete = [this] { scenes().hideOverlay(); }});
    } else {
        scenes().hideOverlay();
    }
}

void StarsCongratulation::willShow() {
    swallowing_ = true;
    // The milestone counts as reached once its card is really on its way.
    if (context_.settings.getInt(AppSettings::starsShared) < milestone_)
        context_.settings.set(AppSettings::starsShared, milestone_);
    context_.sounds.play(context_.sounds.starsAchieve);
}

void StarsCongratulation::didShow() {
    scope().setOverlayOnBack([this] {
        if (closable_) closeNow();
        // True also while the card may not be closed yet, when the press has no other effect.
        return true;
    });
}

void StarsCongratulation::willHide() { scenes().nav.overlayOnBack = {}; }

void StarsCongratulation::didHide() { swallowing_ = false; }

}  // namespace nav
