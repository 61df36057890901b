// What every ad network offers the full-screen placements and the banners: one interface, so
// a placement can try its entries, and the banner its networks, one after another.
#pragma once

#include <functional>
#include <string>

#include "platform/admob_wrapper.h"

namespace ads {

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::string name() const = 0;
    // Full-screen events go to `listener`.
    virtual void init(platform::AdmobWrapper::Listener listener) = 0;
    virtual void loadFullscreen(const std::string& unit) = 0;
    virtual void showFullscreen(const std::string& unit) = 0;
    virtual bool isloadedFullscreen(const std::string& unit) = 0;
    virtual bool onBackPressed() = 0;
    virtual void pauseFullscreen() = 0;
    virtual void resumeFullscreen() = 0;
    virtual void loadBanner(const std::string& unit) = 0;
    // `onFail` is called with the network's name when the banner cannot be had.
    virtual void showBanner(const std::string& unit, std::function<void(const std::string&)> onFail,
                            const std::string& position) = 0;
    virtual void hideBanner() = 0;
    // The banner's height as the network reports it, in content units.
    virtual float bannerHeight(const std::string& unit) = 0;
    virtual void pauseBanner() = 0;
    virtual void resumeBanner() = 0;
};

}  // namespace ads
