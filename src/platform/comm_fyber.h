// The Fyber offerwall: set up with the application number and the security token; its offerwall
// needs no load. Android only.
#pragma once

#include "platform/offerwall_wrapper.h"

namespace platform {

class CommFyber final : public OfferwallWrapper {
public:
    CommFyber(OfferwallSdk& sdk, bool android, OfferwallKeys keys)
        : sdk_(sdk), android_(android), keys_(std::move(keys)) {}

    std::string name() const override { return "Fyber"; }
    void configure() override;
    void show() override;
    void load() override {}
    void refreshCoins(OfferwallCoinsListener listener) override;

private:
    OfferwallSdk& sdk_;
    const bool android_;
    const OfferwallKeys keys_;
};

}  // namespace platform
