// The desktop's ad SDK: the rewarded video is a house video drawn by the game, a full-screen
// panel with the game's own art and a countdown the player sees; the close button appears when
// it ends, and the reward event comes just before. It speaks to the ad wrapper in the events a
// network's SDK sends (init, loaded, displayed, reward, closed, failed), and can be made to start
// slowly, never start, fail its loads or close early, so every branch above it can be played.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "dialogs/image_button.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "platform/ad_sdk.h"

namespace dialogs {

enum class HouseVideoMode { normal, slowStart, neverStart, failLoad, closeEarly };

struct HouseAdOptions {
    int countdownSeconds = 5;
    HouseVideoMode mode = HouseVideoMode::normal;
    int slowStartMs = 8000;  // the start's delay in slowStart mode
    int loadMs = 500;        // how long a load takes
};

// "normal", "slow", "never", "fail" or "early"; nothing for any other text.
std::optional<HouseVideoMode> parseHouseVideoMode(const std::string& text);

class HouseAdSdk final : public platform::AdSdk {
public:
    HouseAdSdk(engine::Stage& stage, HouseAdOptions options) : scope_(stage), options_(options) {}

    void start(std::function<void(const platform::AdSdkEvent&)> handler) override;
    void load(const std::string& format, const std::string& unit) override;
    void show(const std::string& format, const std::string& unit) override;
    bool isLoaded(const std::string& format, const std::string& unit) override;

    bool isShowing() const { return static_cast<bool>(panel_); }

private:
    void send(std::string phase, const std::string& unit, bool isError = false);
    void tick();
    void close();

    engine::Scope scope_;
    HouseAdOptions options_;
    std::function<void(const platform::AdSdkEvent&)> handler_;
    std::set<std::string> loaded_;
    std::set<std::string> loading_;
    engine::Ref<engine::Group> panel_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<ImageButton> closeButton_;
    std::string showingUnit_;
    int secondsLeft_ = 0;
    engine::TimerId ticker_;
};

}  // namespace dialogs
