// The rewarded video on the ad wrapper: one unit, loaded ahead (the next one as soon as one
// shows), retried by itself after a failed load up to twice in a row; the reward comes only
// from the SDK's reward event.
#pragma once

#include <functional>
#include <string>

#include "platform/admob_wrapper.h"
#include "platform/ads.h"

namespace platform {

class AdmobVideo final : public RewardedVideo {
public:
    explicit AdmobVideo(AdmobWrapper& wrapper) : wrapper_(wrapper) {}

    static constexpr const char* name() { return "AdmobVideo"; }
    static constexpr int maxRetries = 3;

    void start(const std::string& unitId, std::function<void()> onReward) override;
    void load() override;
    void loadNext() override { load(); }
    void pause() override {}
    void resume() override {}
    bool isAvailable() override;
    void show() override;

    int retries() const { return retries_; }

private:
    void onEvent(const AdEvent& event);
    bool hasUnit() const { return started_ && !unit_.empty(); }

    AdmobWrapper& wrapper_;
    bool started_ = false;
    std::string unit_;
    std::function<void()> onReward_;
    int retries_ = 0;
};

}  // namespace platform
