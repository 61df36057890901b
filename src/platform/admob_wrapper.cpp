/*
 * Carries traffic between the app's ad code and the SDK in both directions. Loads and the consent
 * update pass through whenStarted, which sends them or parks them in pendingCalls_ until onInit
 * flushes the queue; shows and isLoaded queries skip the queue. Incoming events enter at handle,
 * which picks a listener by phase and format. Only the banner has display state here: bannerState_
 * is where it stands, bannerTarget_ what the last caller wanted, and a "loaded" event reconciles
 * the two.
 */
#include "platform/admob_wrapper.h"

#include <nlohmann/json.hpp>

#include "engine/base/console.h"

namespace platform {

AdEvent toAdEvent(const AdSdkEvent& event) {
    // The false turns exceptions off: malformed text yields a discarded value, swapped below for
    // an empty object, so placement stays empty and isError unset.
    nlohmann::json data = nlohmann::json::parse(event.data, nullptr, false);
    if (!data.is_object()) data = nlohmann::json::object();
    AdEvent out;
    out.provider = event.provider;
    out.type = event.phase == "displayed" ? "shown" : event.phase == "failed" ? "fail" : event.phase;
    if (auto unit = data.find("adUnitId"); unit != data.end() && unit->is_string()) out.placement = *unit;
    if (auto error = data.find("isError"); error != data.end() && error->is_boolean()) out.isError = error->get<bool>();
    return out;
}

bool personalisedAds(const ConsentInfo& consent) {
    return consent.consentStatus == "notRequired" ||
           (consent.consentStatus == "obtained" && consent.personalisedAllowed);
}

void AdmobWrapper::start(int timeoutMs) {
    sdk_.start(scope_.guard([this](const AdSdkEvent& event) { handle(event); }));
    if (timeoutMs > 0) {
        // Whichever comes first, this timer or the SDK's own init, flushes the queue; onInit
        // ignores the second.
        scope_.performWithDelay(timeoutMs, [this] {
            engine::console("admob timeout");
            handle(AdSdkEvent::started());
        });
    }
}

void AdmobWrapper::whenStarted(Call call) {
    if (!inited_) {
        pendingCalls_.push_back(std::move(call));
        return;
    }
    send(call);
}

void AdmobWrapper::send(const Call& call) {
    if (call.format == adFormat::consent) {
        sdk_.updateConsent();
        return;
    }
    // Read now, not when the load was asked for: a queued load goes out with what the SDK
    // knows by then.
    sdk_.load(call.format, call.unit, personalisedAds(sdk_.consentInfo()));
}

void AdmobWrapper::loadFullscreen(const std::string& unit) { whenStarted({adFormat::interstitial, unit}); }
void AdmobWrapper::showFullscreen(const std::string& unit) { sdk_.show(adFormat::interstitial, unit); }
bool AdmobWrapper::isLoadedInterstitial(const std::string& unit) { return sdk_.isLoaded(adFormat::interstitial, unit); }

void AdmobWrapper::loadVideo(const std::string& unit) { whenStarted({adFormat::rewardedVideo, unit}); }
bool AdmobWrapper::isAvailable(const std::string& unit) { return sdk_.isLoaded(adFormat::rewardedVideo, unit); }
void AdmobWrapper::showVideo(const std::string& unit) { sdk_.show(adFormat::rewardedVideo, unit); }

void AdmobWrapper::loadBanner(const std::string& unit) {
    // While loading, loaded or visible, nothing is requested again, and a target of visible set by
    // showBanner survives.
    if (bannerState_ != BannerState::invisible) return;
    bannerState_ = BannerState::loading;
    bannerTarget_ = BannerState::loaded;
    whenStarted({adFormat::banner, unit});
}

void AdmobWrapper::showBanner(const std::string& unit, Listener listener) {
    banner_ = std::move(listener);
    bannerTarget_ = BannerState::visible;
    if (bannerState_ == BannerState::loaded) {
        bannerState_ = BannerState::visible;
        sdk_.show(adFormat::banner, unit);
    } else if (bannerState_ != BannerState::loading) {
        // From invisible or visible a fresh load goes out and its "loaded" event shows the banner;
        // during a load, the changed target is enough.
        bannerState_ = BannerState::loading;
        whenStarted({adFormat::banner, unit});
    }
}

void AdmobWrapper::hideBanner() {
    bannerState_ = BannerState::invisible;
    // With this target, a load still under way matches neither branch of onBannerEvent when it
    // arrives, so the banner stays hidden.
    bannerTarget_ = BannerState::invisible;
    sdk_.hideBanner();
}

void AdmobWrapper::umpInit(std::function<void(const AdSdkEvent&)> listener) {
    consent_ = std::move(listener);
    whenStarted({adFormat::consent, ""});
}

void AdmobWrapper::onInit() {
    if (inited_) return;
    // Set before the flush, so a load requested from inside a send goes straight out instead of
    // joining a queue that is not flushed again.
    inited_ = true;
    auto pending = std::move(pendingCalls_);
    pendingCalls_.clear();
    for (const Call& call : pending) send(call);
}

void AdmobWrapper::onBannerEvent(const AdEvent& event) {
    if (event.type == "loaded") {
        if (bannerTarget_ == BannerState::visible) {
            bannerState_ = BannerState::visible;
            sdk_.show(adFormat::banner, event.placement);
        } else if (bannerTarget_ == BannerState::loaded) {
            bannerState_ = BannerState::loaded;
        }
    } else if (event.type == "fail") {
        bannerState_ = BannerState::invisible;
    }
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
        onBannerEvent(app);
        if (banner_) banner_(app);
    } else if (event.type == adFormat::consent) {
        // Consent gets the raw event, so a failure reads "failed" here, not "fail".
        if (consent_) consent_(event);
    }
}

}  // namespace platform
