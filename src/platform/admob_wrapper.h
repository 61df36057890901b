// The one place that talks to the ad SDK: starts it (with a start time-out that stands in for
// an SDK that never reports), keeps the loads and the consent update asked for before it
// started and sends them in order once it has, keeps the banner's state, and turns the SDK's
// events into the app's ad events for the listener of each format. Every load carries the
// consent state the SDK knows when the load goes out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scope.h"
#include "platform/ad_sdk.h"

namespace platform {

// What every ad listener of the app receives.
struct AdEvent {
    std::string provider;
    std::string type;       // the SDK's phase; "displayed" reads "shown" and "failed" "fail"
    std::string placement;  // the ad unit
    std::optional<bool> isError;
};

// The app event for an SDK event (the data is decoded; bad JSON reads as an empty record).
AdEvent toAdEvent(const AdSdkEvent& event);

// Whether a request may ask for personalised ads: only when consent is not required, or was
// given with personalised ads allowed. Unknown, required, refused: not personalised.
bool personalisedAds(const ConsentInfo& consent);

enum class BannerState { invisible = 1, visible = 2, loading = 3, loaded = 4 };

class AdmobWrapper {
public:
    using Listener = std::function<void(const AdEvent&)>;

    AdmobWrapper(AdSdk& sdk, engine::Stage& stage) : sdk_(sdk), scope_(stage) {}

    // Starts the SDK. A positive `timeoutMs` stands in for the SDK's start after that long.
    void start(int timeoutMs);

    void setFullscreenListener(Listener listener) { fullscreen_ = std::move(listener); }
    // Queued until the SDK has started.
    void loadFullscreen(const std::string& unit);
    void showFullscreen(const std::string& unit);
    bool isLoadedInterstitial(const std::string& unit);

    void initVideo(Listener listener) { video_ = std::move(listener); }
    // Queued until the SDK has started.
    void loadVideo(const std::string& unit);
    bool isAvailable(const std::string& unit);
    void showVideo(const std::string& unit);

    // A loaded banner stays hidden until it is shown; one shown while loading shows when it
    // has loaded, one hidden while loading stays hidden.
    void loadBanner(const std::string& unit);
    void showBanner(const std::string& unit, Listener listener);
    void hideBanner();
    float bannerHeight(const std::string& unit) { return sdk_.bannerHeight(unit); }

    // The consent update is queued until the SDK has started; `listener` hears the SDK's
    // consent events.
    void umpInit(std::function<void(const AdSdkEvent&)> listener);
    void showConsentForm() { sdk_.showConsentForm(); }
    ConsentInfo getConsentFormStatus() { return sdk_.consentInfo(); }
    void loadConsentForm() { sdk_.loadConsentForm(); }

    bool handleBackKey() { return sdk_.handleBackKey(); }

    // Every event of the SDK comes through here.
    void handle(const AdSdkEvent& event);

private:
    struct Call {
        std::string format;  // adFormat::consent stands for the consent update
        std::string unit;
    };
    void onInit();
    void whenStarted(Call call);
    void send(const Call& call);
    void onBannerEvent(const AdEvent& event);

    AdSdk& sdk_;
    engine::Scope scope_;
    bool inited_ = false;
    std::vector<Call> pendingCalls_;
    Listener fullscreen_;
    Listener video_;
    Listener banner_;
    std::function<void(const AdSdkEvent&)> consent_;
    BannerState bannerState_ = BannerState::invisible;
    BannerState bannerTarget_ = BannerState::invisible;
};

}  // namespace platform
