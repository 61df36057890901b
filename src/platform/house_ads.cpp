/*
 * Reports house-ad requests on the debug console and adds nothing to the parent group.
 */
#include "platform/house_ads.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleHouseAds::showPanel(engine::Group&, float, float) {
    engine::debug("house ads: would show the panel of games");
}

void ConsoleHouseAds::showBanner(engine::Group&, const HouseAdBanner& banner) {
    // The cast drops the fraction, so the default height prints as 450.
    engine::debug("house ads: would show the banner " + std::to_string(static_cast<int>(banner.height)) +
                  " high");
}

}  // namespace platform
