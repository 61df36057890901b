/*
 * Sets the full-screen listener once and passes a hide on only after a show.
 */
#include "ads/admob_network.h"

namespace ads {

void AdmobNetwork::init(platform::AdmobWrapper::Listener listener) {
    if (inited_) return;
    inited_ = true;
    wrapper_.setFullscreenListener(std::move(listener));
}

void AdmobNetwork::showBanner(const std::string& unit, std::function<void(const std::string&)> onFail,
                              const std::string&) {
    showedBanner_ = true;
    // The callback keeps `this`, so the network must outlive it; only AdMob failures reach
    // `onFail`, under this network's own name.
    wrapper_.showBanner(unit, [this, onFail = std::move(onFail)](const platform::AdEvent& event) {
        if (event.provider == "admob" && event.type == "fail" && onFail) onFail(name());
    });
}

void AdmobNetwork::hideBanner() {
    if (!showedBanner_) return;
    showedBanner_ = false;
    wrapper_.hideBanner();
}

}  // namespace ads
