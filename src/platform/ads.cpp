/*
 * Loading and configuring the offerwalls here only writes a debug line; no network is contacted.
 */
#include "platform/ads.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleOfferwalls::load() { debug("ads: would load the offerwall module"); }
void ConsoleOfferwalls::configure() { debug("ads: would configure the offerwalls"); }

}  // namespace platform
