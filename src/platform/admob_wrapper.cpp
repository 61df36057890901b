/*
 * Stands between the SDK and the app's ad listeners. Loads requested before the SDK has started
 * wait in a queue, which onInit sends once, on the SDK's own start event or on the time-out. Other
 * events enter through handle, which converts them and picks one listener by format.
 */
#include "platform/admob_wrapper.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"

namespace platform {

AdEvent toAdEvent(const AdSdkEvent& event) {
    // Parsing without exceptions yields a discarded value for bad JSON, which the object check
    // then replaces with an empty record.
    nlohmann::json data = nlohmann::json::parse(event.data, nullptr, false);
    if (!data.is_object()) data = nlohmann::json::object();
    AdEvent out;
    out.provider = event.provider;
    out.type = event.phase == "displayed" ? "shown" : event.phase == "failed" ? "fail" : event.phase;
    if (auto unit = data.find("adUnitId"); unit != data.end() && unit->is_string()) out.placement = *unit;
    // A missing or non-boolean isError stays unset, which is different from false.
    if (auto error = data.find("isError"); error != data.end() && error->is_boolean()) out.isError = error->get<bool>();
    return out;
}

void AdmobWrapper::start(int timeoutMs) {
    sdk_.start(scope_.guard([this](const AdSdkEvent& event) { handle(event); }));
    if (timeoutMs > 0) {
        scope_.performWithDelay(timeoutMs, [this] {
            engine::console("admob timeout");
            // The time-out takes the same path as a real start, so whichever comes second is
            // stopped by the check in onInit.
            handle(AdSdkEvent::started());
        });
    }
}

void AdmobWrapper::loadWhenStarted(std::string format, std::string unit) {
    if (!inited_) {
        pendingLoads_.emplace_back(std::move(format), std::move(unit));
        return;
    }
    sdk_.load(format, unit);
}

void AdmobWrapper::loadVideo(const std::string& unit) { loadWhenStarted(adFormat::rewardedVideo, unit); }
bool AdmobWrapper::isAvailable(const std::string& unit) { return sdk_.isLoaded(adFormat::rewardedVideo, unit); }
void AdmobWrapper::showVideo(const std::string& unit) { sdk_.show(adFormat::rewardedVideo, unit); }

void AdmobWrapper::onInit() {
    if (inited_) return;
    // Set before the queue is sent, so a load requested during the loop goes straight to the SDK
    // and does not touch the list being walked.
    inited_ = true;
    auto pending = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [format, unit] : pending) sdk_.load(format, unit);
}

void AdmobWrapper::handle(const AdSdkEvent& event) {
    if (event.phase == "init") {
        onInit();
        return;
    }
    const AdEvent app = toAdEvent(event);
    // A reward is a video's, whatever format the SDK names.
    if (event.phase == "reward" || event.type == adFormat::rewardedVideo) {
        if (video_) video_(app);
    } else if (event.type == adFormat::interstitial) {
        if (fullscreen_) fullscreen_(app);
    } else if (event.type == adFormat::banner) {
        if (banner_) banner_(app);
    } else if (event.type == adFormat::consent) {
        // Consent gets the SDK's own event, because AdEvent does not carry the raw data text.
        if (consent_) consent_(event);
    }
}

}  // namespace platform
