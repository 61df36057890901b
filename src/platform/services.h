// The platform's services the app is built with: the real ones on a device, stand-ins on the
// desktop, fakes in tests.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/crash_log.h"
#include "platform/game_network.h"
#include "platform/notifications.h"
#include "platform/system_ui.h"

namespace platform {

struct Services {
    std::unique_ptr<SystemUi> systemUi;
    std::unique_ptr<CrashLog> crashLog;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Banners> banners;
    std::unique_ptr<FullScreenAds> fullScreenAds;
    std::unique_ptr<RewardedVideo> rewardedVideo;
    std::unique_ptr<Offerwalls> offerwalls;
    std::unique_ptr<AdConsent> adConsent;
    std::unique_ptr<GameNetwork> gameNetwork;
    std::unique_ptr<Notifications> notifications;

    // Every service as its desktop stand-in.
    static Services desktop();
};

}  // namespace platform
