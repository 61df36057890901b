// The offerwall networks' SDKs as their wrappers see them: one bridge, each call naming the
// network it is for. A device passes the calls to the network's own SDK; the desktop draws a
// house offerwall; tests write the calls down.
#pragma once

#include <string>

#include "platform/ads.h"

namespace platform {

struct OfferwallKeys {
    std::string appId;  // the application number or key; empty when the network has none
    std::string token;  // a secret: handed to the SDK and nowhere else
    bool debug = false;
};

class OfferwallSdk {
public:
    virtual ~OfferwallSdk() = default;
    virtual void setUp(const std::string& network, const OfferwallKeys& keys) = 0;
    virtual void show(const std::string& network) = 0;
    virtual void load(const std::string& network) = 0;
    virtual void refreshCoins(const std::string& network, OfferwallCoinsListener listener) = 0;
};

}  // namespace platform
