#include "platform/ads.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleBanners::load() { debug("ads: would load the banner module"); }
void ConsoleBanners::pause() { debug("ads: would pause the banners"); }
void ConsoleBanners::resume() { debug("ads: would resume the banners"); }
void ConsoleBanners::show() { debug("ads: would show the banner"); }
void ConsoleBanners::hide() { debug("ads: would hide the banner"); }

void ConsoleFullScreenAds::load() { debug("ads: would load the full-screen ad module"); }
// The completion callback is left unnamed and is not called, so no step that must happen on the
// desktop may depend on it.
void ConsoleFullScreenAds::start(std::function<void()>) { debug("ads: would start the full-screen ads"); }
void ConsoleFullScreenAds::pause() { debug("ads: would pause the full-screen ads"); }
void ConsoleFullScreenAds::resume() { debug("ads: would resume the full-screen ads"); }
// The span is only printed; no time of a last showing is kept to compare it with.
void ConsoleFullScreenAds::showWithSpan(const std::string& placement, int spanSeconds) {
    debug("ads: would show the full-screen placement " + placement + " unless one showed in the last " +
          std::to_string(spanSeconds) + " s");
}

void ConsoleOfferwalls::load() { debug("ads: would load the offerwall module"); }
void ConsoleOfferwalls::configure() { debug("ads: would configure the offerwalls"); }

void ConsoleAdConsent::load() { debug("ads: would load the ad-consent module"); }
void ConsoleAdConsent::start() { debug("ads: would ask for ad consent"); }

}  // namespace platform
