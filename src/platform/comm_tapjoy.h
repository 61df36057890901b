// The Tapjoy offerwall: set up with the application key and debugging off; show, load and the
// currency report pass to its SDK. Android only.
#pragma once

#include "platform/offerwall_wrapper.h"

namespace platform {

class CommTapjoy final : public OfferwallWrapper {
public:
    CommTapjoy(OfferwallSdk& sdk, bool android, std::string appKey)
        : sdk_(sdk), android_(android), appKey_(std::move(appKey)) {}

    std::string name() const override { return "Tapjoy"; }
    void configure() override;
    void show() override;
    void load() override;
    void refreshCoins(OfferwallCoinsListener listener) override;

private:
    OfferwallSdk& sdk_;
    const bool android_;
    const std::string appKey_;
};

}  // namespace platform
