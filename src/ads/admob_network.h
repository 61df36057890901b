// The AdMob network on the ad wrapper, as the placements and the banners use it.
#pragma once

#include "ads/ad_network.h"

namespace ads {

class AdmobNetwork final : public AdNetwork {
public:
    explicit AdmobNetwork(platform::AdmobWrapper& wrapper) : wrapper_(wrapper) {}

    std::string name() const override { return "Comm_AdMob"; }
    void init(platform::AdmobWrapper::Listener listener) override;
    void loadFullscreen(const std::string& unit) override { wrapper_.loadFullscreen(unit); }
    void showFullscreen(const std::string& unit) override { wrapper_.showFullscreen(unit); }
    bool isloadedFullscreen(const std::string& unit) override { return wrapper_.isLoadedInterstitial(unit); }
    // On a phone the SDK's own screen takes the key; on the desktop the house ad is drawn in the
    // game's window, so the SDK is asked.
    bool onBackPressed() override { return wrapper_.handleBackKey(); }
    // The SDK pauses and resumes its ads with the app itself.
    void pauseFullscreen() override {}
    void resumeFullscreen() override {}
    void loadBanner(const std::string& unit) override { wrapper_.loadBanner(unit); }
    void showBanner(const std::string& unit, std::function<void(const std::string&)> onFail,
                    const std::string& position) override;
    void hideBanner() override;
    float bannerHeight(const std::string& unit) override { return wrapper_.bannerHeight(unit); }
    // As the full-screen ads: the SDK follows the app.
    void pauseBanner() override {}
    void resumeBanner() override {}

private:
    platform::AdmobWrapper& wrapper_;
    bool inited_ = false;
    bool showedBanner_ = false;
};

}  // namespace ads
