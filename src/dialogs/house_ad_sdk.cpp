#include "dialogs/house_ad_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"

namespace dialogs {

std::optional<HouseVideoMode> parseHouseVideoMode(const std::string& text) {
    if (text == "normal") return HouseVideoMode::normal;
    if (text == "slow") return HouseVideoMode::slowStart;
    if (text == "never") return HouseVideoMode::neverStart;
    if (text == "fail") return HouseVideoMode::failLoad;
    if (text == "early") return HouseVideoMode::closeEarly;
    return std::nullopt;
}

void HouseAdSdk::send(std::string phase, const std::string& unit, bool isError) {
    nlohmann::json data{{"adUnitId", unit}};
    if (isError) data["isError"] = true;
    if (handler_) handler_({.phase = std::move(phase), .provider = "admob", .type = platform::adFormat::rewardedVideo, .data = data.dump()});
}

void HouseAdSdk::start(std::function<void(const platform::AdSdkEvent&)> handler) {
    handler_ = std::move(handler);
    auto started = [this] {
        if (handler_) handler_(platform::AdSdkEvent::started());
    };
    switch (options_.mode) {
        case HouseVideoMode::neverStart: return;
        case HouseVideoMode::slowStart: scope_.performWithDelay(options_.slowStartMs, started); return;
        default: scope_.performWithDelay(0, started); return;
    }
}

void HouseAdSdk::load(const std::string& format, const std::string& unit) {
    if (format != platform::adFormat::rewardedVideo || loaded_.contains(unit) || !loading_.insert(unit).second) return;
    scope_.performWithDelay(options_.loadMs, [this, unit] {
        loading_.erase(unit);
        if (options_.mode == HouseVideoMode::failLoad) {
            send("failed", unit, true);
            return;
        }
        loaded_.insert(unit);
        send("loaded", unit);
    });
}

bool HouseAdSdk::isLoaded(const std::string& format, const std::string& unit) {
    return format == platform::adFormat::rewardedVideo && loaded_.contains(unit);
}

void HouseAdSdk::show(const std::string& format, const std::string& unit) {
    if (isShowing() || !isLoaded(format, unit)) return;
    loaded_.erase(unit);
    showingUnit_ = unit;
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();

    auto& panel = stage.topLayer().add<engine::Group>();
    panel.name = "house_video";
    auto& veil = panel.add<engine::Rect>(width, height);
    veil.x = width / 2;
    veil.y = height / 2;
    veil.fillColor = engine::Color::grey(0.05f);
    // The video takes every touch while it plays.
    veil.addTouchListener([](const engine::TouchEvent&) { return true; });
    veil.addTapListener([](const engine::TapEvent&) { return true; });

    auto& art = panel.add<engine::Image>("res/ui/background_new.png", width * 0.8f, width * 0.8f * 2844 / 1600);
    art.x = width / 2;
    art.y = height / 2;
    auto& logo = panel.add<engine::Image>("res/ui/congTilwan.png", 300, 110);
    logo.x = width / 2;
    logo.y = height * 0.3f;
    engine::TextStyle titleStyle;
    titleStyle.size = 30;
    titleStyle.wrapWidth = width * 0.7f;
    titleStyle.align = engine::TextAlign::center;
    auto& title = panel.add<engine::Text>(uiTexts::houseVideoTitle, titleStyle, engine::Color::grey(0.15f));
    title.name = "house_video_title";
    title.x = width / 2;
    title.y = height * 0.45f;

    auto& dial = panel.add<engine::RoundedRect>(90, 90, 45);
    dial.fillColor = engine::Color::grey(0.1f);
    dial.x = width / 2;
    dial.y = height * 0.62f;
    secondsLeft_ = std::max(1, options_.countdownSeconds);
    engine::TextStyle countStyle;
    countStyle.size = 48;
    countStyle.align = engine::TextAlign::center;
    auto& countdown = panel.add<engine::Text>(std::to_string(secondsLeft_), countStyle, engine::Color::white());
    countdown.name = "house_video_countdown";
    countdown.x = dial.x;
    countdown.y = dial.y;

    auto& closeButton = panel.add<ImageButton>(stage, "res/ui/Exit.png", "res/ui/Exit.png", 60, 60);
    closeButton.name = "house_video_close";
    closeButton.x = width - 50;
    closeButton.y = 60;
    closeButton.onRelease = [this](const engine::TouchEvent&) { close(); };
    // Closing early is a way the player can give up the reward: the button is there from the
    // start in that mode.
    closeButton.isVisible = options_.mode == HouseVideoMode::closeEarly;

    panel_ = engine::Ref<engine::Group>(panel);
    countdown_ = engine::Ref<engine::Text>(countdown);
    closeButton_ = engine::Ref<ImageButton>(closeButton);
    send("displayed", unit);
    ticker_ = scope_.performWithDelay(1000, [this] { tick(); }, secondsLeft_);
}

void HouseAdSdk::tick() {
    --secondsLeft_;
    if (engine::Text* countdown = countdown_.get()) countdown->setText(std::to_string(std::max(0, secondsLeft_)));
    if (secondsLeft_ > 0) return;
    send("reward", showingUnit_);
    if (ImageButton* button = closeButton_.get()) button->isVisible = true;
}

void HouseAdSdk::close() {
    scope_.cancel(ticker_);
    if (engine::Group* panel = panel_.get()) panel->removeSelf();
    panel_ = {};
    send("closed", showingUnit_);
}

}  // namespace dialogs
