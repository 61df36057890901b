/*
 * Builds a modal settings overlay once in create and then reacts to taps on it. The list of rows
 * is settled first, because its length gives the panel's height, and that height places the bottom
 * edge and the privacy line. Each row button hands its own kind to rowTapped, which opens a link,
 * shares the game or starts the restore. The ways of closing share closing_, which the first of
 * them sets and nothing here clears, so another tap or back press during the closing animation
 * starts no second one. The back handler is in place from didShow to willHide, and swallowing_ is
 * true from willShow to didHide.
 */
#include "scenes/settings_panel.h"

#include <string>

#include "config/app_configuration.h"
#include "config/comm_datetime_utils.h"
#include "dialogs/comm_follow.h"
#include "dialogs/dialog_veil.h"
#include "dialogs/image_button.h"
#include "dialogs/link_opener.h"
#include "dialogs/share_texts.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/system/url_opener.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "scenes/progress_restore.h"
#include "scenes/scene_main_menu.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace nav {
namespace {

constexpr float panelWidth = 534;
constexpr float fullHeight = 790;
// Less than rowPitch, so each row left out adds 11 units of space under the last one: with four
// rows its centre is 105.5 above the panel's bottom, with two rows 127.5.
constexpr float rowHeight = 125;  // what a hidden row takes off the panel
// Centre of the sound switch below the panel's top: 42.5 + 40 + 58 = 140.5. The rows follow at
// 276.5, 412.5, 548.5 and 684.5.
constexpr float switchY = 85.0f / 2 + 2 * 20 + 116.0f / 2;
constexpr float rowPitch = 116 + 20;
constexpr float captionMargin = 20;  // between a row's caption and the face's edge

// The name becomes the button's name and, with "_icon" added, the name of its icon.
struct RowLook {
    const char* name;
    const char* icon;
};

RowLook lookOf(SettingsRow row) {
    switch (row) {
        case SettingsRow::moreGames: return {"settings_moregames", "res/ui/settings_icon_moregames.png"};
        case SettingsRow::follow: return {"settings_follow", "res/ui/settings_icon_followus.png"};
        case SettingsRow::sendGame: return {"settings_sendgame", "res/ui/settings_icon_sharegame.png"};
        case SettingsRow::restore: return {"settings_restore", "res/ui/settings_icon_restore.png"};
    }
    // Reached only by a value outside the four enumerators, since each of them returns from its
    // own case.
    return {"", ""};
}

}  // namespace

// Returns two to four rows: (true, false) gives all four, (false, true) only moreGames and follow.
// The order matters, as create places the rows in the order it finds them here.
std::vector<SettingsRow> settingsRows(bool restoreEnabled, bool reviewWindowOpen) {
    std::vector<SettingsRow> rows{SettingsRow::moreGames, SettingsRow::follow};
    if (!reviewWindowOpen) rows.push_back(SettingsRow::sendGame);
    if (restoreEnabled) rows.push_back(SettingsRow::restore);
    return rows;
}

// Four rows give 790, three 665 and two 540. The 4 is the number of SettingsRow values, so a new
// kind of row needs this number, fullHeight and settingsRows changed together.
float settingsPanelHeight(int rows) { return fullHeight - rowHeight * static_cast<float>(4 - rows); }

// The panel is laid out downwards from its top centre, so a shorter list moves only the bottom
// edge and the privacy line up. The veil and the panel's growth both take 400 ms.
void SettingsPanel::create(const engine::SceneParams&) {
    engine::Stage& stage = this->stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    const std::string font = context_.settings.getText(AppSettings::fontKey);
    const std::vector<SettingsRow> rows =
        settingsRows(context_.configuration.getBool(AppConfiguration::enableRestore),
                     context_.dateTimeUtils.withReviewGuy(2));
    const float panelHeight = settingsPanelHeight(static_cast<int>(rows.size()));

    auto& veil = dialogs::addVeil(view(), width, height, "settings_veil", 0, swallowing_);
    veil_ = engine::Ref<engine::Rect>(veil);
    scope().to(veil, {.alpha = 0.6f, .time = 400});

    // The panel's origin is its top centre; its top stays where the full panel's would be.
    auto& panel = view().add<engine::Group>();
    panel.name = "settings_panel";
    panel.x = width / 2;
    panel.y = height / 2 - fullHeight / 2;
    panel_ = engine::Ref<engine::Group>(panel);

    auto& body = panel.add<engine::Image>("res/ui/dialog_big_mid1px.png", panelWidth, panelHeight);
    body.name = "settings_body";
    // The body hangs from the panel's origin, which makes its lower edge land at panelHeight,
    // where the bottom picture is put.
    body.anchorY = 0;
    auto& bottom = panel.add<engine::Image>("res/ui/dialog_settings_bott.png");
    bottom.y = panelHeight;
    auto& top = panel.add<engine::Image>("res/ui/dialog_settings_top.png");
    top.name = "settings_top";
    auto& title = panel.add<engine::Text>(uiTexts::settingsTitle,
                                          engine::TextStyle{font, 52, 0, engine::TextAlign::center});
    title.name = "settings_title";

    auto& close = panel.add<dialogs::ImageButton>(stage, "res/ui/settings_close.png", "res/ui/settings_close.png");
    close.name = "settings_close";
    close.x = panelWidth / 2 - 50;
    close.setTapSound(context_.sounds);
    close.onRelease = [this](const engine::TouchEvent&) {
        if (closing_) return;
        closing_ = true;
        scenes().hideOverlay({engine::SceneEffect::fade, 250});
    };

    addSoundSwitch(panel, switchY);
    float y = switchY;
    // y is raised before it is passed on, so the first row stands one pitch under the switch and
    // not on top of it.
    for (SettingsRow row : rows) addRow(panel, row, y += rowPitch);

    auto& privacy = panel.add<engine::Text>(context_.configuration.getText(AppConfiguration::privacyText),
                                            engine::TextStyle{font, 34, 0, engine::TextAlign::center});
    privacy.name = "settings_privacy";
    privacy.alpha = 0.9f;
    privacy.y = panelHeight - 18;
    engine::UrlOpener& urls = context_.urls;
    // Copied into the listener, so this address is the one configured when the panel was made; the
    // one for more games is read at each tap.
    const std::string privacyUrl = context_.configuration.getText(AppConfiguration::privacyUrl);
    privacy.addTapListener([&urls, privacyUrl](const engine::TapEvent&) {
        urls.openURL(privacyUrl);
        return true;
    });

    scope().from(panel, {.xScale = 0.1f, .yScale = 0.1f, .time = 400});
}

// The switch is two buttons in the same place with exactly one of them visible. Each shows the
// current state, and releasing it changes to the other: the "on" button turns the sound off.
void SettingsPanel::addSoundSwitch(engine::Group& panel, float y) {
    const std::string font = context_.settings.getText(AppSettings::fontKey);
    auto& on = panel.add<dialogs::ImageButton>(stage(), "res/ui/settings_sound_on.png",
                                               "res/ui/settings_sound_on_down.png");
    auto& off = panel.add<dialogs::ImageButton>(stage(), "res/ui/settings_sound_off.png",
                                                "res/ui/settings_sound_off_down.png");
    on.name = "settings_sound_on";
    off.name = "settings_sound_off";
    for (dialogs::ImageButton* button : {&on, &off}) {
        button->y = y;
        button->setLabel(uiTexts::soundLabel, {font, 50}).x = -45;
    }
    // Pressing "off" asks for the tap sound, which stays silent while sound is off.
    off.setTapSound(context_.sounds);
    const bool soundOn = context_.settings.getBool(AppSettings::soundOn);
    on.isVisible = soundOn;
    off.isVisible = !soundOn;
    AppSettings& settings = context_.settings;
    const Sounds& sounds = context_.sounds;
    // The setting is written before the sound is played, because the tap is silent while sound is
    // off. Turning sound on is thus heard at once, and turning it off makes no sound. Each handler
    // holds its own copy of flip, which refers to the two buttons themselves and so stays usable
    // after this method returns.
    const auto flip = [&settings, &sounds, &on, &off](bool nowOn) {
        on.isVisible = nowOn;
        off.isVisible = !nowOn;
        settings.set(AppSettings::soundOn, nowOn);
        if (nowOn) sounds.play(sounds.tap);
    };
    on.onRelease = [flip](const engine::TouchEvent&) { flip(false); };
    off.onRelease = [flip](const engine::TouchEvent&) { flip(true); };
}

void SettingsPanel::addRow(engine::Group& panel, SettingsRow row, float y) {
    const RowLook look = lookOf(row);
    auto& button = panel.add<dialogs::ImageButton>(stage(), "res/ui/settings_button.png",
                                                   "res/ui/settings_button_down.png");
    button.name = look.name;
    button.y = y;
    button.setTapSound(context_.sounds);
    const float faceWidth = button.normalFace().width();
    std::string caption;
    switch (row) {
        case SettingsRow::moreGames:
            caption = context_.configuration.getText(AppConfiguration::moreGamesText);
            break;
        case SettingsRow::follow: caption = uiTexts::followRow; break;
        case SettingsRow::sendGame: caption = uiTexts::sendGameRow; break;
        case SettingsRow::restore: caption = uiTexts::restoreRow; break;
    }
    // The caption has the room between the face's far edge and the icon; it wraps there, is
    // set against the icon's side (against the far edge on Android) and shrinks when a long
    // configured caption would still overflow.
    const bool android = context_.device.isAndroid;
    // Offsets from the button's centre. A face 400 wide gives captionRight 80 and captionLeft
    // -180, so room is 260. The 100 units are kept for the icon, whose right edge is at 0.45 of
    // the width; an icon wider than that would reach into the caption.
    const float captionRight = 0.45f * faceWidth - 100, captionLeft = -0.5f * faceWidth + captionMargin;
    const float room = captionRight - captionLeft;
    engine::Text& label =
        button.setLabel(caption, {context_.settings.getText(AppSettings::fontKey), 46, room});
    label.setAlign(android ? engine::TextAlign::left : engine::TextAlign::right);
    // The anchor has to match the edge used for x: the left edge sits at captionLeft on Android,
    // the right edge at captionRight elsewhere.
    label.anchorX = android ? 0.0f : 1.0f;
    label.x = android ? captionLeft : captionRight;
    comm::utils::fitText(label, room, button.normalFace().height());
    auto& icon = button.add<engine::Image>(look.icon);
    icon.name = std::string(look.name) + "_icon";
    icon.y = -5;
    icon.x = 0.45f * faceWidth - icon.width() / 2;
    button.onRelease = [this, row](const engine::TouchEvent&) { rowTapped(row); };
}

// Only the restore row closes the panel; after the others it stays open and can be tapped again.
void SettingsPanel::rowTapped(SettingsRow row) {
    switch (row) {
        case SettingsRow::moreGames:
            context_.urls.openURL(context_.configuration.getText(AppConfiguration::developerPageURL));
            break;
        case SettingsRow::follow:
            // Without a follow link there is nothing to open, and the tap still counts.
            dialogs::openLink(context_.follow.getMyNetworkLink().value_or(""), context_.device.isAndroid,
                              *context_.platform.share, context_.urls);
            context_.platform.achievements->logoTapped();
            break;
        case SettingsRow::sendGame: shareGame(context_, shareTexts::invitation(context_.configuration)); break;
        case SettingsRow::restore: dismissForRestore(); break;
    }
}

// Shrinks the panel away, then fades the overlay, then starts the restore, about 455 ms after the
// tap. Does nothing when a close is already under way or the panel is gone.
void SettingsPanel::dismissForRestore() {
    engine::Group* panel = panel_.get();
    if (closing_ || !panel) return;
    closing_ = true;
    engine::Scope& appScope = context_.appScope;
    ProgressRestore& restore = restore_;
    engine::SceneManager& scenes = this->scenes();
    // The callbacks capture references taken beforehand and not this panel, since the last one
    // runs after the overlay has been hidden.
    scope().to(*panel, {.alpha = 0,
                        .xScale = 0.2f,
                        .yScale = 0.2f,
                        .rotation = -20,
                        .time = 250,
                        .easing = engine::easing::inBack,
                        .onComplete = [&appScope, &restore, &scenes] {
                            scenes.hideOverlay({engine::SceneEffect::fade, 200});
                            // 205 ms is just longer than the 200 ms fade, so the restore starts
                            // once the fade has had its time. The delay is on the app's scope
                            // because the panel's own is on its way out.
                            appScope.performWithDelay(205, [&restore] { restore.start(); });
                        }});
}

// Returns true even when the panel is already closing, so the answer to a back press is the same
// throughout the fade.
bool SettingsPanel::back() {
    if (!closing_) {
        closing_ = true;
        scenes().hideOverlay({engine::SceneEffect::fade, 100});
    }
    return true;
}

void SettingsPanel::willShow() { swallowing_ = true; }

void SettingsPanel::didShow() {
    // Registered only once the panel is fully shown and removed in willHide, so the handler, which
    // holds this, is not left behind for a later overlay.
    scope().setOverlayOnBack([this] { return back(); });
}

void SettingsPanel::willHide() { scenes().nav.overlayOnBack = {}; }

void SettingsPanel::didHide() { swallowing_ = false; }

}  // namespace nav
