// One offerwall network behind the offerwall front, over the network's SDK. Its calls reach the
// SDK on Android only; on any other platform each one does nothing.
#pragma once

#include <string>

#include "platform/offerwall_sdk.h"

namespace platform {

class OfferwallWrapper {
public:
    virtual ~OfferwallWrapper() = default;
    virtual std::string name() const = 0;
    virtual void configure() = 0;
    virtual void show() = 0;
    virtual void load() = 0;
    virtual void refreshCoins(OfferwallCoinsListener listener) = 0;
};

}  // namespace platform
