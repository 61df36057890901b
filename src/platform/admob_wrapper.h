// The one place that talks to the ad SDK: starts it (with a start time-out that stands in for
// an SDK that never reports), keeps the loads asked for before it started and sends them in
// order once it has, and turns the SDK's events into the app's ad events for the listener of
// each format.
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

class AdmobWrapper {
public:
    using Listener = std::function<void(const AdEvent&)>;

    AdmobWrapper(AdSdk& sdk, engine::Stage& stage) : sdk_(sdk), scope_(stage) {}

    // Starts the SDK. A positive `timeoutMs` stands in for the SDK's start after that long.
    void start(int timeoutMs);
    bool inited() const { return inited_; }

    void setFullscreenListener(Listener listener) { fullscreen_ = std::move(listener); }
    void setBannerListener(Listener listener) { banner_ = std::move(listener); }
    void setConsentListener(std::function<void(const AdSdkEvent&)> listener) { consent_ = std::move(listener); }

    void initVideo(Listener listener) { video_ = std::move(listener); }
    // Queued until the SDK has started.
    void loadVideo(const std::string& unit);
    bool isAvailable(const std::string& unit);
    void showVideo(const std::string& unit);

    // Every event of the SDK comes through here.
    void handle(const AdSdkEvent& event);

private:
    void onInit();
    void loadWhenStarted(std::string format, std::string unit);

    AdSdk& sdk_;
    engine::Scope scope_;
    bool inited_ = false;
    std::vector<std::pair<std::string, std::string>> pendingLoads_;  // format, unit
    Listener fullscreen_;
    Listener video_;
    Listener banner_;
    std::function<void(const AdSdkEvent&)> consent_;
};

}  // namespace platform
