#include "platform/ads.h"

#include "engine/base/console.h"

namespace platform {

using engine::console;

void ConsoleBanners::load() { console("ads: would load the banner module"); }
void ConsoleBanners::pause() { console("ads: would pause the banners"); }
void ConsoleBanners::resume() { console("ads: would resume the banners"); }
void ConsoleBanners::show() { console("ads: would show the banner"); }
void ConsoleBanners::hide() { console("ads: would hide the banner"); }

void ConsoleFullScreenAds::load() { console("ads: would load the full-screen ad module"); }
void ConsoleFullScreenAds::start(std::function<void()>) { console("ads: would start the full-screen ads"); }
void ConsoleFullScreenAds::pause() { console("ads: would pause the full-screen ads"); }
void ConsoleFullScreenAds::resume() { console("ads: would resume the full-screen ads"); }
void ConsoleFullScreenAds::showWithSpan(const std::string& placement, int spanSeconds) {
    console("ads: would show the full-screen placement " + placement + " unless one showed in the last " +
            std::to_string(spanSeconds) + " s");
}

void ConsoleRewardedVideo::load() { console("ads: would load the rewarded-video module"); }
void ConsoleRewardedVideo::start(std::function<void()>) { console("ads: would start the rewarded video"); }
void ConsoleRewardedVideo::pause() { console("ads: would pause the rewarded video"); }
void ConsoleRewardedVideo::resume() { console("ads: would resume the rewarded video"); }
void ConsoleRewardedVideo::loadNext() { console("ads: would load the next rewarded video"); }
void ConsoleRewardedVideo::show() { console("ads: would show a rewarded video"); }

void ConsoleOfferwalls::load() { console("ads: would load the offerwall module"); }
void ConsoleOfferwalls::configure() { console("ads: would configure the offerwalls"); }

void ConsoleAdConsent::load() { console("ads: would load the ad-consent module"); }
void ConsoleAdConsent::start() { console("ads: would ask for ad consent"); }

}  // namespace platform
