// The banner at the bottom of some screens: asked of the configured networks in order, the next
// taking over when one fails, and its height, so that a screen can leave the strip free.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "config/app_configuration.h"
#include "platform/ads.h"

namespace ads {

struct BannerEntry {
    AdNetwork* network = nullptr;
    std::string unitID;
};

// The screen as the height rules need it.
struct BannerScreen {
    bool isiOS = false;
    bool isIphoneX = false;
    bool isIPad = false;
    bool isIphone4Size = false;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float contentHeight = 0;
};

// The banner networks for the configured names: "admob" adds the AdMob network with its unit.
std::vector<BannerEntry> bannerList(const nlohmann::json& networkNames, AdNetwork& admob, const std::string& unit);

class BannerNetworks final : public platform::Banners {
public:
    BannerNetworks(std::vector<BannerEntry> banners, const AppConfiguration& configuration, BannerScreen screen)
        : banners_(std::move(banners)), configuration_(configuration), screen_(screen) {}

    void load() override;
    void show() override { show("bottom"); }
    void show(const std::string& position);
    void hide() override;
    float Height() override;
    bool isVisible() const override { return visible_; }
    void pause() override;
    void resume() override;

    // The network in use, counted from 1.
    int index() const { return index_; }

private:
    void bannerFailureHandler(const std::string& failedNetwork);
    const BannerEntry* current() const;

    std::vector<BannerEntry> banners_;
    const AppConfiguration& configuration_;
    BannerScreen screen_;
    int index_ = 1;
    std::string position_ = "bottom";
    bool calledShowBanner_ = false;
    bool visible_ = false;
};

}  // namespace ads
