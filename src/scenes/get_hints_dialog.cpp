/*
 * Builds an overlay of large tappable rows and runs the action behind each one. On creation it
 * gathers what holds at that moment, lets a pure function turn it into an ordered list, and lays
 * out a panel whose height follows from the row count. A tap either opens the share panel over the
 * hidden rows, starts a video and leaves the dialog up, or closes the dialog through one guarded
 * method. Two flags carry state between the calls: one lets the closing start only once, the other
 * is handed to the veil and is on from just before the show until the hide is done.
 */
#include "scenes/get_hints_dialog.h"

#include <string>

#include "config/app_configuration.h"
#include "config/network_clock.h"
#include "dialogs/comm_follow.h"
#include "dialogs/dialog_veil.h"
#include "dialogs/image_button.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/coins_manager.h"
#include "model/ui_texts.h"
#include "scenes/get_hints_share_panel.h"
#include "platform/services.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/sounds.h"

namespace nav {
namespace {

struct RowLook {
    const char* name;
    const char* caption;
    const char* icon;
};

RowLook lookOf(GetHintsRow row) {
    switch (row) {
        case GetHintsRow::share: return {"gethints_share", uiTexts::getHintsShare, "res/ui/share-1-icon.png"};
        case GetHintsRow::follow: return {"gethints_follow", uiTexts::getHintsFollow, "res/ui/insta_circle.png"};
        case GetHintsRow::video: return {"gethints_video", uiTexts::getHintsVideo, "res/ui/play-video-icon.png"};
        case GetHintsRow::offerwall:
            return {"gethints_offerwall", uiTexts::getHintsOfferwall, "res/ui/download-icon.png"};
        case GetHintsRow::nothing: return {"gethints_nothing", uiTexts::getHintsNothing, "res/ui/Exit.png"};
    }
    // Reached only by a value outside the enumerators, as each of them returns above; a new row
    // needs a case there, or its button gets no name, caption or icon.
    return {"", "", ""};
}

// Stands above the first row and below each one, so the body's height and the rows' positions in
// create both count on it.
constexpr float rowGap = 30;

}  // namespace

// The order of the tests is the order on screen, and the list is never empty. With a synced clock,
// one share, two follows and a video ready it gives share and video; on Android with the offerwall
// configured that row comes third.
std::vector<GetHintsRow> getHintsRows(const GetHintsConditions& c) {
    std::vector<GetHintsRow> rows;
    if (c.clockSynced && c.shareTimes < 2) rows.push_back(GetHintsRow::share);
    if (c.clockSynced && c.followUsCount < 2 && c.followLink) rows.push_back(GetHintsRow::follow);
    if (c.videoAvailable) rows.push_back(GetHintsRow::video);
    // The offerwall only fills a free place: when share, follow and video are all listed it is
    // left out, so there are at most three rows.
    if (c.android && c.showOfferWall && rows.size() < 3) rows.push_back(GetHintsRow::offerwall);
    if (rows.empty()) rows.push_back(GetHintsRow::nothing);
    return rows;
}

void GetHintsDialog::create(const engine::SceneParams& params) {
    engine::Stage& stage = this->stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    const float W = 0.9525f * width;
    // The ratios come from one set of proportions: at a content width of 800, W is 762, the band
    // 85 high, a row 718 wide and 169 high.
    const float bandHeight = W * 85 / 762;
    const float R = W * 718 / 762, rowHeight = R * 169 / 718;
    const std::string font = context_.settings.getText(AppSettings::fontKey);

    const bool synced = context_.networkClock.isSynced();
    const int follows = static_cast<int>(context_.settings.getInt(AppSettings::followUsCount));
    // The link is the slow question: asked only when the rest allows the row.
    const bool followLink = synced && follows < 2 && context_.follow.getMyNetworkLink().has_value();
    const std::vector<GetHintsRow> rows = getHintsRows({.clockSynced = synced,
                                                        .shareTimes = static_cast<int>(context_.settings.getInt(AppSettings::shareTimes)),
                                                        .followUsCount = follows,
                                                        .followLink = followLink,
                                                        .videoAvailable = context_.platform.rewardedVideo->isAvailable(),
                                                        .android = context_.device.isAndroid,
                                                        .showOfferWall = context_.configuration.getBool(AppConfiguration::showOfferWall)});

    auto& veil = dialogs::addVeil(view(), width, height, "gethints_veil", 0, swallowing_);
    veil_ = engine::Ref<engine::Rect>(veil);
    scope().to(veil, {.alpha = 0.7f, .time = 600, .delay = 50});

    auto& panel = view().add<engine::Group>();
    panel.name = "gethints_panel";
    panel_ = engine::Ref<engine::Group>(panel);
    panel.x = width / 2;
    panel.y = height / 7;

    // The lower end of the body, one gap below the last row. At a width of 800 with two rows it is
    // 85 + 30 + 2 * 199 = 513, and the image is 470.5 high because it starts at the middle of the
    // band.
    const float bodyBottom = bandHeight + rowGap + static_cast<float>(rows.size()) * (rowHeight + rowGap);
    auto& body = panel.add<engine::Image>("res/ui/dialog_big_mid1px.png", W, bodyBottom - bandHeight / 2);
    body.anchorY = 0;
    body.y = bandHeight / 2;
    auto& bottom = panel.add<engine::Image>("res/ui/dialog_big_bott.png", W, W * 41 / 762);
    bottom.anchorY = 0;
    // Starts 22 units above the end of the body, so the two pictures overlap.
    bottom.y = bodyBottom - 22;
    auto& band = panel.add<engine::Image>("res/ui/dialog_big_top.png", W, bandHeight);
    band.anchorY = 0;
    auto& title = panel.add<engine::Text>(uiTexts::getHintsTitle, engine::TextStyle{font, 50, 0, engine::TextAlign::center});
    title.name = "gethints_title";
    title.y = bandHeight / 2;

    auto& close = panel.add<dialogs::ImageButton>(stage, "res/ui/Exit.png", "res/ui/Exit.png");
    close.name = "gethints_close";
    close.x = W / 2 - 47;
    close.y = 42.5f;
    close.setTapSound(context_.sounds);
    // The local reference named close hides the method of that name here, hence the explicit this.
    close.onRelease = [this](const engine::TouchEvent&) { this->close(300); };

    // The centre of the first row: 199.5 at a width of 800, then 199 more for each further row.
    // With two rows the last one ends at 483, one gap short of the body's end.
    float y = bandHeight + rowGap + rowHeight / 2;
    for (GetHintsRow row : rows) {
        addRow(panel, row, y, R);
        y += rowHeight + rowGap;
    }
    scope().from(panel, {.y = -height / 2, .time = 600});
    // A caller can ask for the share panel at once. This has to follow the building of the rows,
    // since openSharePanel hides the panel that panel_ refers to.
    if (params.getString("method") == "share") openSharePanel();
}

// Swaps the rows for the share panel. The rows' panel is only made transparent, not removed, and a
// repeated call does nothing while sharePanel_ is set. The share panel's close icon goes through
// close, so it obeys the same guard as every other way out.
void GetHintsDialog::openSharePanel() {
    if (sharePanel_) return;
    if (engine::Group* panel = panel_.get()) panel->alpha = 0;
    sharePanel_ = engine::Ref<engine::Group>(addGetHintsSharePanel(view(), context_, [this] { close(300); }));
}

void GetHintsDialog::addRow(engine::Group& panel, GetHintsRow row, float y, float rowWidth) {
    const RowLook look = lookOf(row);
    // The same ratio as in create, which spaces the rows by it; change both together.
    const float rowHeight = rowWidth * 169 / 718;
    auto& button = panel.add<dialogs::ImageButton>(stage(), "res/ui/dialog_big_button.png",
                                                   "res/ui/dialog_big_button_down.png", rowWidth, rowHeight);
    button.name = look.name;
    button.y = y;
    button.setTapSound(context_.sounds);
    auto& icon = button.add<engine::Image>(look.icon, 70, 70);
    icon.x = 0.45f * rowWidth - 35;
    const std::string font = context_.settings.getText(AppSettings::fontKey);
    auto& caption = button.add<engine::Text>(look.caption, engine::TextStyle{font, 35, 0, engine::TextAlign::center});
    caption.x = -35;
    // The caption keeps clear of the icon and of the row's left end.
    const float room = 0.9f * rowWidth - 140;
    // Only shrinks, and by the same factor both ways. In a row 718 wide the room is 506.2, so a
    // caption 600 wide is scaled to about 0.84 and ends 35 units short of the icon.
    if (caption.textWidth() > room) caption.xScale = caption.yScale = room / caption.textWidth();
    engine::Ref<engine::Image> spun(icon);
    button.onRelease = [this, row, spun](const engine::TouchEvent&) {
        // While the dialog fades its buttons can still be released; without this test a second tap
        // could start another follow or offerwall.
        if (closing_) return;
        if (engine::Image* turning = spun.get()) scope().to(*turning, {.rotation = turning->rotation + 360, .time = 300});
        rowTapped(row);
    };
}

// Share and video leave the dialog open, the other rows close it. After a video it is the coin
// listener set in willShow that decides whether to close.
void GetHintsDialog::rowTapped(GetHintsRow row) {
    switch (row) {
        case GetHintsRow::share: openSharePanel(); return;
        case GetHintsRow::follow:
            // The link is asked for again at the tap, as it may differ from what create saw;
            // without one the dialog just closes. The reward gets the app's scope because the
            // dialog starts closing right away, long before the ten seconds are over.
            if (const auto link = context_.follow.getMyNetworkLink()) {
                dialogs::followForCoins(*link, {followDelayMs, followCoins}, context_.urls, context_.settings,
                                        context_.coinsManager, context_.appScope);
            }
            close(100);
            return;
        case GetHintsRow::video: context_.platform.rewardedVideo->show(); return;
        case GetHintsRow::offerwall:
            context_.platform.offerwalls->show();
            close(100);
            return;
        case GetHintsRow::nothing: close(200); return;
    }
}

// The first call wins, with its own fade time. The flag is set before the overlay is hidden, so
// taps, coin changes and back presses during the fade change nothing.
void GetHintsDialog::close(int fadeMs) {
    if (closing_) return;
    closing_ = true;
    scenes().hideOverlay({engine::SceneEffect::fade, fadeMs});
}

void GetHintsDialog::willShow() {
    swallowing_ = true;
    // Any change of coins counts, whatever its source, and the video is asked about at that
    // moment, not taken from what create saw.
    scope().on<OnCoinsChanged>([this](const OnCoinsChanged&) {
        if (!context_.platform.rewardedVideo->isAvailable()) close(200);
    });
}

void GetHintsDialog::didShow() {
    scope().setOverlayOnBack([this] {
        close(300);
        return true;
    });
}

// The back handler captures this dialog, so it is dropped as soon as hiding begins.
void GetHintsDialog::willHide() { scenes().nav.overlayOnBack = {}; }

// Cleared only once the hide is complete, so the flag stays on through the fade.
void GetHintsDialog::didHide() { swallowing_ = false; }

}  // namespace nav
