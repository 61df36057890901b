// The game's own ads on a scripted SDK, and an ad network that writes its calls down, for the
// tests of the full-screen ads, the banners and the consent.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/banner_networks.h"
#include "ads/fullscreen_ads.h"
#include "scenes/game_world.h"

namespace ads {

using Calls = std::vector<std::string>;

// The game's own ads over the scripted SDK, which has started.
struct AdsWorld : game_testing::GameWorld {
    // The three slots are emptied so that the App runs its own ad code. The started event then
    // lets queued work go out, and clearing the calls afterwards makes counts begin at zero. Loads
    // requested by the launch are therefore no longer counted, though they may still be waiting
    // for their "loaded" event.
    AdsWorld()
        : game_testing::GameWorld({.services =
                         [](platform::Services& services, const std::filesystem::path&) {
                             services.fullScreenAds.reset();
                             services.banners.reset();
                             services.adConsent.reset();
                         },
                     .scriptedAdSdk = true}) {
        fakes.sdkHandler(platform::AdSdkEvent::started());
        fakes.calls.clear();
    }
    // The cast to a reference throws std::bad_cast if the slot holds another implementation, so a
    // wrongly built world fails at once.
    FullscreenAds& ads() { return dynamic_cast<FullscreenAds&>(*app->platform.fullScreenAds); }
    std::string entrance() const { return app->networksIds.admob_entrance_unit; }
    std::string p1() const { return app->networksIds.admob_unit_p1; }
    // Only the phase "failed" is sent as an error, and the format is fixed to interstitial; banner
    // events have to go through fakes.sdkSend directly.
    void send(const std::string& phase, const std::string& unit) {
        fakes.sdkSend(phase, unit, phase == "failed", platform::adFormat::interstitial);
    }
    int shows(const std::string& unit) { return fakes.count("sdk.show interstitial " + unit); }
    int loads(const std::string& unit) { return fakes.count("sdk.load interstitial " + unit); }
    void later(int seconds) { clock->advance(std::chrono::seconds(seconds)); }
};

// A network that writes its calls down and loads nothing by itself.
struct FakeNetwork final : AdNetwork {
    // The name is owned but the list is only referenced, so the list must outlive the network.
    // Several networks can share one list, which then shows the order of calls across them.
    FakeNetwork(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    std::string name() const override { return name_; }
    void init(platform::AdmobWrapper::Listener listener) override { this->listener = std::move(listener); }
    void loadFullscreen(const std::string& unit) override { calls_.push_back(name_ + " load " + unit); }
    void showFullscreen(const std::string& unit) override { calls_.push_back(name_ + " show " + unit); }
    bool isloadedFullscreen(const std::string&) override { return false; }
    bool onBackPressed() override { return false; }
    void pauseFullscreen() override {}
    void resumeFullscreen() override {}
    void loadBanner(const std::string& unit) override { calls_.push_back(name_ + " loadBanner " + unit); }
    void showBanner(const std::string& unit, std::function<void(const std::string&)> onFail,
                    const std::string&) override {
        calls_.push_back(name_ + " showBanner " + unit);
        // A failure happens only when the test calls fail, which reports this network's name. It
        // is empty until the first showBanner, and calling it before then throws
        // std::bad_function_call. The closure keeps this, so the network must stay where it is.
        fail = [this, onFail] { onFail(name_); };
    }
    void hideBanner() override { calls_.push_back(name_ + " hideBanner"); }
    float bannerHeight(const std::string&) override { return height; }
    void pauseBanner() override {}
    void resumeBanner() override {}

    std::string name_;
    Calls& calls_;
    platform::AdmobWrapper::Listener listener;
    std::function<void()> fail;
    float height = 0;
};

}  // namespace ads
