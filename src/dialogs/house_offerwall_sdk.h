// The desktop's offerwall SDK: a desktop has no apps to install, so the offerwall it opens is a
// panel drawn by the game over the current screen saying that no offer suits the device now. It
// closes by its button or the back key; it never reports earned currency.
#pragma once

#include "dialogs/borrowed_back_step.h"
#include "engine/display/group.h"
#include "engine/scene/scope.h"
#include "platform/offerwall_sdk.h"

namespace dialogs {

class HouseOfferwallSdk final : public platform::OfferwallSdk {
public:
    explicit HouseOfferwallSdk(engine::Stage& stage);
    ~HouseOfferwallSdk() override;
    HouseOfferwallSdk(const HouseOfferwallSdk&) = delete;
    HouseOfferwallSdk& operator=(const HouseOfferwallSdk&) = delete;

    void setUp(const std::string& network, const platform::OfferwallKeys& keys) override;
    void show(const std::string& network) override;
    void load(const std::string& network) override;
    void refreshCoins(const std::string& network, platform::OfferwallCoinsListener listener) override;

    bool isShowing() const { return static_cast<bool>(panel_); }
    void close();

private:
    engine::Scope scope_;
    BorrowedBackStep backStep_;
    engine::Ref<engine::Group> panel_;
    bool swallowing_ = true;
};

}  // namespace dialogs
