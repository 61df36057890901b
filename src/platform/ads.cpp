#include "platform/ads.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleBanners::load() { debug("ads: would load the banner module"); }
void ConsoleBanners::pause() { debug("ads: would pause the banners"); }
void ConsoleBanners::resume() { debug("ads: would resume the banners"); }

void ConsoleFullScreenAds::load() { debug("ads: would load the full-screen ad module"); }
void ConsoleFullScreenAds::start(std::function<void()>) { debug("ads: would start the full-screen ads"); }
void ConsoleFullScreenAds::pause() { debug("ads: would pause the full-screen ads"); }
void ConsoleFullScreenAds::resume() { debug("ads: would resume the full-screen ads"); }

void ConsoleRewardedVideo::load() { debug("ads: would load the rewarded-video module"); }
void ConsoleRewardedVideo::start(std::function<void()>) { debug("ads: would start the rewarded video"); }
void ConsoleRewardedVideo::pause() { debug("ads: would pause the rewarded video"); }
void ConsoleRewardedVideo::resume() { debug("ads: would resume the rewarded video"); }
void ConsoleRewardedVideo::loadNext() { debug("ads: would load the next rewarded video"); }

void ConsoleOfferwalls::load() { debug("ads: would load the offerwall module"); }
void ConsoleOfferwalls::configure() { debug("ads: would configure the offerwalls"); }

void ConsoleAdConsent::load() { debug("ads: would load the ad-consent module"); }
void ConsoleAdConsent::start() { debug("ads: would ask for ad consent"); }

}  // namespace platform
