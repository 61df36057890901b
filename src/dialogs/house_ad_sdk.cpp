/*
 * Imitates an ad network's SDK for the desktop with timers, sets of loaded units and views on the
 * stage's top layer. The caller calls start, which keeps the event handler, then load, and once
 * the "loaded" event has come, show; answers travel back through send as JSON events. Rewarded
 * videos and full-screen ads share one panel slot and end in close, while the banner and the
 * consent form have slots of their own. Consent runs beside this: updateConsent sets the status,
 * loadConsentForm and showConsentForm bring up the form, and answerConsent stores the answer in
 * memory and in a file. The parsers at the top turn option texts into the modes that steer these
 * answers.
 */
#include "dialogs/house_ad_sdk.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/console.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "storage/io_utils.h"
#include "ui/colors.h"

namespace dialogs {
namespace {

using platform::adFormat::banner;
using platform::adFormat::consent;
using platform::adFormat::interstitial;
using platform::adFormat::rewardedVideo;

// The match is exact, so "Fail" or " fail" with a space gives nothing, and parseHouseAdModes then
// refuses the whole list.
std::optional<HouseAdMode> parseHouseAdMode(const std::string& text) {
    if (text == "normal") return HouseAdMode::normal;
    if (text == "fail") return HouseAdMode::fail;
    if (text == "slow") return HouseAdMode::slow;
    if (text == "never") return HouseAdMode::never;
    return std::nullopt;
}

engine::Text& addText(engine::Group& parent, const std::string& text, float size, float wrap, engine::Color color,
                      float x, float y) {
    engine::TextStyle style;
    style.size = size;
    style.wrapWidth = wrap;
    style.align = engine::TextAlign::center;
    auto& label = parent.add<engine::Text>(text, style, color);
    label.x = x;
    label.y = y;
    return label;
}

// One line that shrinks to `room` rather than run out of it.
engine::Text& addLine(engine::Group& parent, const std::string& text, float size, float room, engine::Color color,
                      float x, float y) {
    engine::Text& line = addText(parent, text, size, 0, color, x, y);
    // A text 600 wide in a room of 450 is scaled by 450 / 600 = 0.75 on both axes, so its letters
    // keep their shape; a text that fits keeps its size.
    if (line.textWidth() > room) line.xScale = line.yScale = room / line.textWidth();
    return line;
}

// Every touch and tap on it stops there.
void swallowTouches(engine::DisplayObject& object) {
    // Touches and taps arrive as separate events, so both need a listener that returns true.
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([](const engine::TapEvent&) { return true; });
}

}  // namespace

std::optional<HouseVideoMode> parseHouseVideoMode(const std::string& text) {
    if (text == "normal") return HouseVideoMode::normal;
    if (text == "slow") return HouseVideoMode::slowStart;
    if (text == "never") return HouseVideoMode::neverStart;
    if (text == "fail") return HouseVideoMode::failLoad;
    if (text == "early") return HouseVideoMode::closeEarly;
    return std::nullopt;
}

// Pairs apply from left to right and a later one overrides an earlier one:
// "all:fail,banner:normal" leaves just the banner working, while "banner:normal,all:fail" makes
// all four formats fail. One bad pair rejects the whole text rather than applying half of it.
std::optional<HouseAdModes> parseHouseAdModes(const std::string& text) {
    HouseAdModes modes;
    // std::getline gives no empty last piece after a final comma, so "banner:fail," would pass
    // unnoticed if it were not refused here. An empty piece elsewhere, as in "a:b,,c:d", is caught
    // by the missing colon.
    if (text.empty() || text.back() == ',') return std::nullopt;
    std::stringstream pairs(text);
    std::string pair;
    bool any = false;
    while (std::getline(pairs, pair, ',')) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const std::string format = pair.substr(0, colon);
        // The mode is the text after the first colon. "banner:" therefore gives an empty mode and
        // "banner:fail:slow" the mode "fail:slow", and neither is understood.
        const auto mode = parseHouseAdMode(pair.substr(colon + 1));
        if (!mode) return std::nullopt;
        if (format == "all")
            modes = {*mode, *mode, *mode, *mode};
        else if (format == "fullscreen")
            modes.fullscreen = *mode;
        else if (format == "banner")
            modes.banner = *mode;
        else if (format == "video")
            modes.video = *mode;
        else if (format == "consent")
            modes.consentForm = *mode;
        else
            return std::nullopt;
        any = true;
    }
    if (!any) return std::nullopt;
    return modes;
}

std::optional<ConsentRegion> parseConsentRegion(const std::string& text) {
    if (text == "not-required") return ConsentRegion::notRequired;
    if (text == "required") return ConsentRegion::required;
    if (text == "no-form") return ConsentRegion::noForm;
    return std::nullopt;
}

HouseAdSdk::HouseAdSdk(engine::Stage& stage, HouseAdOptions options) : scope_(stage), options_(std::move(options)) {
    // This has to come before the check below, which depends on the storedAnswer_ it fills.
    readConsentAnswer();
    // As a network's SDK does, the answer of an earlier run holds from the start, before the
    // update has asked again.
    if (options_.consentRegion == ConsentRegion::required && storedAnswer_)
        consent_ = {"available", "obtained", *storedAnswer_};
}

HouseAdSdk::~HouseAdSdk() {
    // The views hang in the stage's top layer and this object holds them through Refs, so they
    // must be taken off the stage here. Slots with no view are skipped.
    for (engine::Group* view : {panel_.get(), banner_.get(), consentForm_.get()})
        if (view) view->removeSelf();
}

// Builds the event's data as JSON text: a failed load of unit "b1" carries
// {"adUnitId":"b1","isError":true}. Consent events have no unit and leave adUnitId out, and
// isError appears just on failures. Until start has set a handler, events are dropped.
void HouseAdSdk::send(std::string phase, const std::string& format, const std::string& unit, bool isError) {
    nlohmann::json data = nlohmann::json::object();
    if (!unit.empty()) data["adUnitId"] = unit;
    if (isError) data["isError"] = true;
    if (handler_) handler_({.phase = std::move(phase), .provider = "admob", .type = format, .data = data.dump()});
}

void HouseAdSdk::start(std::function<void(const platform::AdSdkEvent&)> handler) {
    handler_ = std::move(handler);
    auto started = [this] {
        if (handler_) handler_(platform::AdSdkEvent::started());
    };
    // Even without a delay the started event goes through the scope's timer. In neverStart mode
    // the handler is kept but the started event is not sent; the load modes fall under the default
    // and start normally.
    switch (options_.mode) {
        case HouseVideoMode::neverStart: return;
        case HouseVideoMode::slowStart: scope_.performWithDelay(options_.slowStartMs, started); return;
        default: scope_.performWithDelay(0, started); return;
    }
}

HouseAdMode HouseAdSdk::modeOf(const std::string& format) const {
    if (format == interstitial) return options_.formats.fullscreen;
    if (format == banner) return options_.formats.banner;
    if (format == consent) return options_.formats.consentForm;
    // The rewarded video can be made to fail in two ways, and failLoad wins over the mode in
    // formats.video. This line also catches other format names, which load filters out before it
    // asks.
    return options_.mode == HouseVideoMode::failLoad ? HouseAdMode::fail : options_.formats.video;
}

// Calls `answer` once after the delay for the mode, with failed set just for the fail mode. In
// never mode the callback is dropped, so whatever the caller left waiting for it stays that way: a
// unit in loading_ remains there, and further loads of it return early.
void HouseAdSdk::answerLater(HouseAdMode mode, std::function<void(bool failed)> answer) {
    if (mode == HouseAdMode::never) return;
    const int delay = mode == HouseAdMode::slow ? options_.slowLoadMs : options_.loadMs;
    scope_.performWithDelay(delay, [answer = std::move(answer), failed = mode == HouseAdMode::fail] { answer(failed); });
}

void HouseAdSdk::load(const std::string& format, const std::string& unit, bool personalised) {
    if (format != rewardedVideo && format != interstitial && format != banner) return;
    // Written before the check for repeated loads, so a second load of a unit that is already
    // there still updates the flag the full-screen panel reads.
    personalised_[unit] = personalised;
    engine::debug("house ads: load " + format + " " + unit +
                  (personalised ? " (personalised)" : " (not personalised)"));
    const std::string key = format + " " + unit;
    // The order matters: a unit that is already loaded stops at the first test and is not put into
    // loading_. The insert fails when the same load is under way, so two quick calls lead to one
    // answer.
    if (loaded_[format].contains(unit) || !loading_.insert(key).second) return;
    answerLater(modeOf(format), [this, format, unit, key](bool failed) {
        // The key goes before the event is sent, so a handler that answers "failed" with a new
        // load of the same unit is not taken for a repeat. In the same way the unit is in loaded_
        // before "loaded" goes out, so the handler can show it at once.
        loading_.erase(key);
        if (failed) {
            send("failed", format, unit, true);
            return;
        }
        loaded_[format].insert(unit);
        send("loaded", format, unit);
    });
}

bool HouseAdSdk::isLoaded(const std::string& format, const std::string& unit) {
    auto it = loaded_.find(format);
    return it != loaded_.end() && it->second.contains(unit);
}

// A unit that is not loaded is ignored without an event. A banner stays in loaded_ when shown,
// while a video or full-screen ad is used up by its showing and must be loaded again.
void HouseAdSdk::show(const std::string& format, const std::string& unit) {
    if (!isLoaded(format, unit)) return;
    if (format == banner) {
        showBanner(unit);
        return;
    }
    // One full-screen view at a time; the ad asked for over another stays loaded.
    if (isShowing()) return;
    loaded_[format].erase(unit);
    // The unit and format are kept because tick, close and handleBackKey run later and take them
    // from here.
    showingUnit_ = unit;
    panelFormat_ = format;
    if (format == rewardedVideo)
        showVideo(unit);
    else if (format == interstitial)
        showFullscreen(unit);
}

engine::Group& HouseAdSdk::addPanel(const std::string& name) {
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    auto& panel = stage.topLayer().add<engine::Group>();
    panel.name = name;
    auto& veil = panel.add<engine::Rect>(width, height);
    veil.x = width / 2;
    veil.y = height / 2;
    veil.fillColor = engine::Color::grey(0.05f);
    // The ad takes every touch while it shows.
    swallowTouches(veil);
    // From here on isShowing() is true, which keeps show from opening a second panel.
    panel_ = engine::Ref<engine::Group>(panel);
    return panel;
}

void HouseAdSdk::showVideo(const std::string& unit) {
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    auto& panel = addPanel("house_video");

    // The height follows from the width in the ratio 2844 to 1600: on a screen 1000 wide the art
    // is 800 by 1422.
    auto& art = panel.add<engine::Image>("res/ui/background_new.png", width * 0.8f, width * 0.8f * 2844 / 1600);
    art.x = width / 2;
    art.y = height / 2;
    auto& logo = panel.add<engine::Image>("res/ui/congTilwan.png", 300, 110);
    logo.x = width / 2;
    logo.y = height * 0.3f;
    addText(panel, uiTexts::houseVideoTitle, 30, width * 0.7f, engine::Color::grey(0.15f), width / 2, height * 0.45f)
        .name = "house_video_title";

    auto& dial = panel.add<engine::RoundedRect>(90, 90, 45);
    dial.fillColor = engine::Color::grey(0.1f);
    dial.x = width / 2;
    dial.y = height * 0.62f;
    // At least one second, so that even a setting of zero or less gets a tick, and with it the
    // reward and the close button.
    secondsLeft_ = std::max(1, options_.countdownSeconds);
    auto& countdown = addText(panel, std::to_string(secondsLeft_), 48, 0, engine::Color::white(), dial.x, dial.y);
    countdown.name = "house_video_countdown";

    auto& closeButton = panel.add<ImageButton>(stage, "res/ui/Exit.png", "res/ui/Exit.png", 60, 60);
    closeButton.name = "house_video_close";
    closeButton.x = width - 50;
    closeButton.y = 60;
    closeButton.onRelease = [this](const engine::TouchEvent&) { close(); };
    // Closing early is a way the player can give up the reward: the button is there from the
    // start in that mode.
    closeButton.isVisible = options_.mode == HouseVideoMode::closeEarly;

    countdown_ = engine::Ref<engine::Text>(countdown);
    closeButton_ = engine::Ref<ImageButton>(closeButton);
    send("displayed", rewardedVideo, unit);
    // The timer runs as many times as there are seconds: from 5, the ticks show 4, 3, 2, 1 and 0,
    // and the fifth sends the reward. "displayed" is sent before the timer is set, so it comes
    // ahead of the reward.
    ticker_ = scope_.performWithDelay(1000, [this] { tick(); }, secondsLeft_);
}

engine::DisplayObject& HouseAdSdk::addGameIcon(engine::Group& parent, const std::optional<platform::HouseGame>& game,
                                               float side) {
    // Without a game, or without a hook to draw its icon, the logo stands in. `side` is its height
    // and the width follows at 300 to 110, so the logo is wider than a square icon of the same
    // side.
    if (game && hooks_.addGameIcon) return hooks_.addGameIcon(parent, *game, side);
    return parent.add<engine::Image>("res/ui/congTilwan.png", side * 300 / 110, side);
}

void HouseAdSdk::showFullscreen(const std::string& unit) {
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    auto& panel = addPanel("house_fullscreen");
    // Picked once for each showing, so the icon, the name and the link belong to the same game.
    // Without the hook or a game, the panel shows the logo and the house title and has no download
    // button.
    const std::optional<platform::HouseGame> game = hooks_.pickGame ? hooks_.pickGame() : std::nullopt;

    const float cardWidth = width * 0.84f;
    const float iconSide = std::min(cardWidth * 0.45f, height * 0.22f);
    const float buttonWidth = cardWidth * 0.7f, buttonHeight = buttonWidth * 338 / 1436;
    const bool download = game && !game->link.empty();
    // The sum must match the offsets from `top` used below. With an icon of 378 and a button of
    // 138, the height is 180 + 378 + 120 + 188 + 80 = 946; the button's lower edge is at 300 + 378
    // + 50 + 138 = 866, which leaves the last 80 for the note about personalisation.
    const float cardHeight = 180 + iconSide + 120 + (download ? buttonHeight + 50 : 0) + 80;
    auto& card = panel.add<engine::Group>();
    card.x = width / 2;
    card.y = height / 2;
    auto& face = card.add<engine::RoundedRect>(cardWidth, cardHeight, 30);
    face.fillColor = engine::Color::white();
    const float top = -cardHeight / 2, bottom = cardHeight / 2;
    const engine::Color blue = colors::toRGB(colors::darkBlue);
    addText(card, uiTexts::houseAdCaption, 26, 0, engine::Color::grey(0.55f), 0, top + 40);
    addLine(card, uiTexts::houseAdFromUs, 36, cardWidth * 0.7f, blue, 0, top + 110);
    // The logo gets half the side because it is nearly three times as wide as it is high. It is
    // still centred in the space kept for a full icon, so the lines below do not move.
    engine::DisplayObject& icon = addGameIcon(card, game, game ? iconSide : iconSide * 0.5f);
    icon.name = "house_ad_game_icon";
    icon.y = top + 180 + iconSide / 2;
    const std::string name = game ? game->name : uiTexts::houseVideoTitle;
    addLine(card, name, game ? 50 : 36, cardWidth * 0.85f, engine::Color::grey(0.15f), 0, top + 240 + iconSide)
        .name = "house_ad_game_name";

    if (download) {
        auto& download = card.add<ImageButton>(stage, "res/ui/dialog_big_button.png",
                                               "res/ui/dialog_big_button_down.png", buttonWidth, buttonHeight);
        download.name = "house_ad_download";
        download.y = top + 300 + iconSide + 50 + buttonHeight / 2;
        download.setLabel(uiTexts::houseAdDownload, engine::TextStyle{"", 38, 0, engine::TextAlign::center});
        // The link is copied into the handler because `game` is a local that is gone by the time
        // the button is pressed. Inside this block `download` is the button and hides the flag of
        // the same name.
        download.onRelease = [this, link = game->link](const engine::TouchEvent&) {
            if (hooks_.openLink) hooks_.openLink(link);
        };
    }
    // The entry exists because load writes it before a unit can become loaded. The note appears
    // when the latest load of the unit did not allow personalised ads.
    if (!personalised_[unit])
        addText(card, uiTexts::houseAdNotPersonalised, 24, 0, engine::Color::grey(0.55f), 0, bottom - 35)
            .name = "house_ad_not_personalised";

    auto& closeButton = card.add<ImageButton>(stage, "res/ui/Exit.png", "res/ui/Exit.png", 60, 60);
    closeButton.name = "house_ad_close";
    closeButton.x = cardWidth / 2 - 45;
    closeButton.y = top + 45;
    closeButton.onRelease = [this](const engine::TouchEvent&) { close(); };
    // Sent last, when the panel is complete and isShowing() already answers true to the handler.
    send("displayed", interstitial, unit);
}

void HouseAdSdk::showBanner(const std::string& unit) {
    // A banner that is up stays, even when another unit is asked for; hideBanner must come first
    // to change it.
    if (banner_) return;
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = options_.bannerHeight;
    const std::optional<platform::HouseGame> game = hooks_.pickGame ? hooks_.pickGame() : std::nullopt;
    auto& strip = stage.topLayer().add<engine::Group>();
    strip.name = "house_banner";
    strip.x = width / 2;
    // The strip is placed by its centre, so its lower edge rests on the safe area. On a screen
    // 1800 high with a safe area of 34 and a banner of 100, y is 1716 and the strip covers 1666 to
    // 1766.
    strip.y = stage.contentHeight() - hooks_.safeAreaBottom - height / 2;
    auto& face = strip.add<engine::Rect>(width, height);
    face.fillColor = colors::toRGB(colors::darkBlue);
    swallowTouches(face);
    const float side = height - 20;
    engine::DisplayObject& icon = addGameIcon(strip, game, side);
    const float iconWidth = game ? side : side * 300 / 110;
    // The strip is laid out from its right edge, with x = 0 in the middle. At width 1000 and
    // height 100, a game's icon of 80 is centred at 440, the name's room runs from 380 back to
    // -70, and the play shape covers -470 to -300, so the three do not overlap.
    icon.x = width / 2 - 20 - iconWidth / 2;
    const float textRight = icon.x - iconWidth / 2 - 20;
    const float nameWidth = width * 0.45f;
    auto& name = addLine(strip, game ? game->name : uiTexts::houseVideoTitle, 34, nameWidth, engine::Color::white(),
                         textRight - nameWidth / 2, 0);
    name.name = "house_banner_name";
    addText(strip, uiTexts::houseAdCaption, 18, 0, colors::toRGB(colors::yellow), -width / 2 + 40, -height / 2 + 18);
    if (game && !game->link.empty()) {
        auto& play = strip.add<engine::RoundedRect>(170, height - 44, 14);
        play.name = "house_banner_play";
        play.fillColor = colors::toRGB(colors::yellow);
        play.x = -width / 2 + 30 + 85;
        play.y = 10;
        addLine(strip, uiTexts::houseBannerPlay, 30, 150, engine::Color::grey(0.15f), play.x, play.y);
        face.addTapListener([this, link = game->link](const engine::TapEvent&) {
            if (hooks_.openLink) hooks_.openLink(link);
            return true;
        });
    }
    banner_ = engine::Ref<engine::Group>(strip);
    engine::debug("house ads: banner " + unit + " shows");
}

// Takes just the view away. The unit stays in loaded_, so show can bring the banner back without a
// new load; with no banner up, nothing happens.
void HouseAdSdk::hideBanner() {
    if (engine::Group* strip = banner_.get()) strip->removeSelf();
    banner_ = {};
}

// Depends on the banner being loaded, not on its being on screen, so the height is known before
// the banner is shown and stays the same after hideBanner.
float HouseAdSdk::bannerHeight(const std::string& unit) {
    return isLoaded(banner, unit) ? options_.bannerHeight : 0;
}

// Returns true when the key has been used up. The form is checked first because showConsentForm
// does not look for an open panel, so both can be up, and the key must not close the ad while the
// form waits. A banner does not hold the key.
bool HouseAdSdk::handleBackKey() {
    // The form wants an answer and the video its end (or its close button): the key goes no
    // further while they show. A full-screen ad closes.
    if (consentForm_) return true;
    if (!isShowing()) return false;
    if (panelFormat_ == interstitial) close();
    return true;
}

void HouseAdSdk::tick() {
    --secondsLeft_;
    if (engine::Text* countdown = countdown_.get()) countdown->setText(std::to_string(std::max(0, secondsLeft_)));
    // The reward belongs to the tick that reaches zero. A video closed before that has its timer
    // cancelled in close, so it sends "closed" without a reward.
    if (secondsLeft_ > 0) return;
    send("reward", rewardedVideo, showingUnit_);
    if (ImageButton* button = closeButton_.get()) button->isVisible = true;
}

void HouseAdSdk::close() {
    // The timer must stop first: a video closed early would otherwise go on counting and send a
    // reward after its "closed" event.
    scope_.cancel(ticker_);
    if (engine::Group* panel = panel_.get()) panel->removeSelf();
    // Cleared before "closed" is sent, so that a handler which shows the next ad at once is not
    // turned away by isShowing().
    panel_ = {};
    send("closed", panelFormat_, showingUnit_);
}

void HouseAdSdk::readConsentAnswer() {
    if (options_.consentFile.empty() || !std::filesystem::exists(options_.consentFile)) return;
    const auto stored = ioUtils::readObjFromFile(options_.consentFile);
    // The checks run in this order because reading a missing key from a const JSON object is
    // undefined, and get<bool> throws on another type. A file with {"personalised":"yes"} is thus
    // reported and ignored, and storedAnswer_ stays empty.
    if (!stored || !stored->is_object() || !stored->contains("personalised") || !(*stored)["personalised"].is_boolean()) {
        engine::console("house ads: " + options_.consentFile.string() +
                        " holds no consent answer; the player is asked again");
        return;
    }
    storedAnswer_ = (*stored)["personalised"].get<bool>();
}

void HouseAdSdk::updateConsent() {
    // The normal mode is fixed here, so the consent format's mode affects just the loading of the
    // form. The region and the stored answer are read when the timer fires, so an answer given in
    // the meantime counts.
    answerLater(HouseAdMode::normal, [this](bool) {
        switch (options_.consentRegion) {
            case ConsentRegion::notRequired: consent_ = {"unavailable", "notRequired", false}; break;
            // Consent is still "required" here although no form can be had, and loadConsentForm
            // then fails at once.
            case ConsentRegion::noForm: consent_ = {"unavailable", "required", false}; break;
            case ConsentRegion::required:
                consent_ = storedAnswer_ ? platform::ConsentInfo{"available", "obtained", *storedAnswer_}
                                         : platform::ConsentInfo{"available", "required", false};
                break;
        }
        // Sent after consent_ is set, so the handler can read the new state through consentInfo().
        send("refreshed", consent, "");
    });
}

void HouseAdSdk::loadConsentForm() {
    // This failure is sent during the call itself, without the load delay, so a handler must be
    // ready for it before loadConsentForm returns. A consent already obtained keeps the form
    // available, so the player can be asked again.
    if (consent_.formStatus != "available") {
        send("failed", consent, "", true);
        return;
    }
    answerLater(modeOf(consent), [this](bool failed) {
        formLoaded_ = !failed;
        send(failed ? "failed" : "loaded", consent, "", failed);
    });
}

void HouseAdSdk::showConsentForm() {
    // A loaded form is good for one showing: the flag is cleared below, and the next showing needs
    // another loadConsentForm. A call while the form is up leaves the flag alone.
    if (!formLoaded_ || consentForm_) return;
    formLoaded_ = false;
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    auto& form = stage.topLayer().add<engine::Group>();
    form.name = "ad_consent";
    auto& veil = form.add<engine::Rect>(width, height);
    veil.x = width / 2;
    veil.y = height / 2;
    veil.fillColor = engine::Color::black();
    veil.alpha = 0.6f;
    swallowTouches(veil);

    const float panelWidth = width * 0.88f;
    const float buttonWidth = panelWidth * 0.8f, buttonHeight = buttonWidth * 338 / 1436;
    auto& panel = form.add<engine::Group>();
    panel.x = width / 2;
    panel.y = height / 2;
    const engine::Color ink = engine::Color::grey(0.15f);
    // The title and body are made at y = 0 first because the panel's height depends on their
    // measured heights; they get their places once it is known.
    auto& title = addLine(panel, uiTexts::consentTitle, 44, panelWidth * 0.85f, colors::toRGB(colors::darkBlue), 0, 0);
    auto& body = addText(panel, uiTexts::consentBody, 30, panelWidth * 0.84f, ink, 0, 0);
    // With a title of 50, a body of 300 and buttons of 100, the height is 60 + 50 + 40 + 300 + 50
    // + 200 + 30 + 50 = 780. The buttons then cover 110 to 210 and 240 to 340, which leaves 50
    // above the lower edge at 390. A change to a gap here must also be made to the steps of `y`
    // below.
    const float panelHeight = 60 + title.height() + 40 + body.height() + 50 + 2 * buttonHeight + 30 + 50;
    auto& face = panel.add<engine::RoundedRect>(panelWidth, panelHeight, 30);
    face.fillColor = engine::Color::white();
    // The face is added after the texts, since it needs their heights, and would cover them if it
    // were not moved behind.
    face.toBack();
    float y = -panelHeight / 2 + 60;
    title.y = y + title.height() / 2;
    y += title.height() + 40;
    body.y = y + body.height() / 2;
    y += body.height() + 50;
    // Each call places a button at `y` and moves `y` on, so the order of the calls is the order on
    // screen. The lambda may hold locals by reference because it runs just in this function; the
    // release handler outlives it and copies what it needs.
    auto addAnswer = [&](const char* name, const char* label, bool personalised) {
        auto& button = panel.add<ImageButton>(stage, "res/ui/dialog_big_button.png",
                                              "res/ui/dialog_big_button_down.png", buttonWidth, buttonHeight);
        button.name = name;
        button.y = y + buttonHeight / 2;
        button.setLabel(label, engine::TextStyle{"", 38, 0, engine::TextAlign::center});
        button.onRelease = [this, personalised](const engine::TouchEvent&) { answerConsent(personalised); };
        y += buttonHeight + 30;
    };
    addAnswer("ad_consent_accept", uiTexts::consentAccept, true);
    addAnswer("ad_consent_refuse", uiTexts::consentRefuse, false);
    consentForm_ = engine::Ref<engine::Group>(form);
}

// Refusing counts as an answer too: the status becomes "obtained" either way and just the
// personalised flag differs. The form is gone and both stored states are set before "dismissed"
// goes out, so the handler sees the final state.
void HouseAdSdk::answerConsent(bool personalised) {
    if (engine::Group* form = consentForm_.get()) form->removeSelf();
    consentForm_ = {};
    storedAnswer_ = personalised;
    consent_ = {"available", "obtained", personalised};
    // An empty path means the answer is meant for this run alone, so nothing is written and
    // nothing reported. If writing fails, storedAnswer_ still serves later calls of updateConsent.
    if (!options_.consentFile.empty() &&
        !ioUtils::writeObjToFile(nlohmann::json{{"personalised", personalised}}, options_.consentFile)) {
        engine::console("house ads: the consent answer could not be kept; it holds for this run");
    }
    send("dismissed", consent, "");
}

}  // namespace dialogs
