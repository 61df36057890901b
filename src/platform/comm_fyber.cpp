/*
 * Passes each offerwall call to the shared SDK bridge under this network's name, which tells the
 * bridge whose call it is.
 */
#include "platform/comm_fyber.h"

#include "engine/base/console.h"

namespace platform {

void CommFyber::configure() {
    if (!android_) return;
    sdk_.setUp(name(), keys_);
    engine::debug("init " + name());
}

void CommFyber::show() {
    if (android_) sdk_.show(name());
}

void CommFyber::refreshCoins(OfferwallCoinsListener listener) {
    if (android_) sdk_.refreshCoins(name(), std::move(listener));
}

}  // namespace platform
