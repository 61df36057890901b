// The full-screen ads: loads the placements, shows them at the screen changes that ask for one,
// at most one within a span of seconds, reloads a placement gone stale before a show that
// checks, keeps the shows asked for while another waits for its load, and walks a placement's
// entries when a load fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/placement.h"
#include "config/app_configuration.h"
#include "platform/ads.h"
#include "platform/crash_log.h"
#include "storage/comm_event_recorder.h"

namespace ads {

class FullscreenAds final : public platform::FullScreenAds {
public:
    FullscreenAds(std::vector<Placement> placements, const AppConfiguration& configuration,
                  comm::EventRecorder& recorder, platform::CrashLog& crashLog);

    static constexpr const char* name() { return "CommFullscreenAds"; }

    // Reads the freshness span.
    void load() override;
    // Starts every network; the placements of the screen changes load as soon as the SDK has.
    void start(std::function<void(const std::string&)> onShown) override;
    void pause() override;
    void resume() override;
    void showWithSpan(const std::string& placement, int spanSeconds) override {
        showImmediateWithSpan(placement, spanSeconds, false);
    }
    bool handleBackKey() override { return onBackPressed(); }

    void load(const std::string& placement);
    // Nothing for a name that is not in the table.
    std::optional<bool> isLoaded(const std::string& placement);
    void show(const std::string& placement, bool immediate, bool checkFresh);
    // Shows at once when no ad was shown in the last `spanSeconds` (-1: always).
    void showImmediateWithSpan(const std::string& placement, int spanSeconds, bool checkFresh);
    bool onBackPressed();

    // Called with the placement after an ad closes.
    std::function<void(const Placement&)> onAdClosed;

    bool busy() const { return busy_; }
    const std::vector<std::string>& queue() const { return queue_; }
    const Placement* placement(const std::string& name) const;

private:
    Placement* find(const std::string& name);
    Placement* findOrSay(const std::string& name);
    bool isFresh(const Placement& placement) const;
    void onEvent(const platform::AdEvent& event);
    void showCurrent(const Placement& placement);

    std::vector<Placement> placements_;
    std::vector<AdNetwork*> networks_;
    const AppConfiguration& configuration_;
    comm::EventRecorder& recorder_;
    platform::CrashLog& crashLog_;
    std::function<void(const std::string&)> onShown_;
    bool busy_ = false;
    std::vector<std::string> queue_;
    std::int64_t freshSeconds_ = 3500;
};

}  // namespace ads
