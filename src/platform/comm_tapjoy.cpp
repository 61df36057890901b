/*
 * Forwards offerwall calls to the SDK bridge, each tagged with name() to select the network.
 */
#include "platform/comm_tapjoy.h"

#include "engine/base/console.h"

namespace platform {

void CommTapjoy::configure() {
    if (!android_) return;
    // This network is set up by its application key alone, so the token stays empty.
    sdk_.setUp(name(), {.appId = appKey_, .token = {}, .debug = false});
    engine::debug("init " + name());
}

void CommTapjoy::show() {
    if (android_) sdk_.show(name());
}

void CommTapjoy::load() {
    if (android_) sdk_.load(name());
}

void CommTapjoy::refreshCoins(OfferwallCoinsListener listener) {
    if (android_) sdk_.refreshCoins(name(), std::move(listener));
}

}  // namespace platform
