// The platform's services the app is built with, one small interface per role: the real ones
// on a device, desktop implementations (or stand-ins until they are built), fakes in tests.
// Each screen takes only the roles it uses.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/achievements.h"
#include "platform/ad_sdk.h"
#include "platform/admob_wrapper.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/crash_log.h"
#include "platform/game_network.h"
#include "platform/house_ads.h"
#include "platform/news.h"
#include "platform/offerwall_sdk.h"
#include "platform/notifications.h"
#include "platform/push_service.h"
#include "platform/rating_prompt.h"
#include "platform/share.h"
#include "platform/system_ui.h"

namespace platform {

struct Services {
    std::unique_ptr<SystemUi> systemUi;
    std::unique_ptr<CrashLog> crashLog;
    std::unique_ptr<Analytics> analytics;
    // The banners, the full-screen ads and the consent run on the ad wrapper; the App builds
    // them on it when these are empty.
    std::unique_ptr<Banners> banners;
    std::unique_ptr<FullScreenAds> fullScreenAds;
    // The ad SDK and the wrapper over it; the rewarded video runs on them. Both are empty when a
    // fake stands in for the video itself.
    std::unique_ptr<AdSdk> adSdk;
    std::unique_ptr<AdmobWrapper> admob;
    std::unique_ptr<RewardedVideo> rewardedVideo;
    // The offerwall front, built by the App on `offerwallSdk` when it is empty.
    std::unique_ptr<Offerwalls> offerwalls;
    std::unique_ptr<OfferwallSdk> offerwallSdk;
    std::unique_ptr<AdConsent> adConsent;
    std::unique_ptr<GameNetwork> gameNetwork;
    std::unique_ptr<Achievements> achievements;
    // The game's notifications, over the push service and the local notifications; the App
    // makes the desktop ones when a role is empty.
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<PushService> pushService;
    std::unique_ptr<LocalNotifications> localNotifications;
    std::unique_ptr<Share> share;
    // The game's own unless a test brings fakes.
    std::unique_ptr<HouseAds> houseAds;
    std::unique_ptr<News> news;
    std::unique_ptr<RatingPrompt> rating;

    // Every service as its desktop implementation or stand-in, the ads on `sdk`; the files they
    // keep go to `documents`.
    static Services desktop(const std::filesystem::path& documents, std::unique_ptr<AdSdk> sdk,
                            engine::Stage& stage);
    // Puts the ad wrapper and the rewarded video on `sdk`.
    void useAdSdk(std::unique_ptr<AdSdk> sdk, engine::Stage& stage);
};

}  // namespace platform
