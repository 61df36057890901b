// The desktop's ad SDK, drawn by the game in its own window: the rewarded video is a house video
// with the game's art and a countdown (the close button appears when it ends, the reward event
// just before); a full-screen ad is a house panel for one of the maker's games with a close
// button; the banner is a strip at the bottom of the screen; the consent form is a dialog whose
// answer is kept in the documents folder. It speaks to the ad wrapper in the events a network's
// SDK sends (init, loaded, displayed, reward, closed, failed, refreshed, dismissed), and each
// format can be made to fail, answer slowly or never, so every branch above it can be played.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "dialogs/image_button.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "platform/ad_sdk.h"
#include "platform/house_ads.h"

namespace dialogs {

// How the SDK starts and how the video plays.
enum class HouseVideoMode { normal, slowStart, neverStart, failLoad, closeEarly };

// How a format answers its loads: at once, with a failure, late or not at all.
enum class HouseAdMode { normal, fail, slow, never };

struct HouseAdModes {
    HouseAdMode fullscreen = HouseAdMode::normal;
    HouseAdMode banner = HouseAdMode::normal;
    HouseAdMode video = HouseAdMode::normal;
    HouseAdMode consentForm = HouseAdMode::normal;
};

// Where the player is, as far as consent goes: no form needed, a form to answer, or consent
// required with no form to show.
enum class ConsentRegion { notRequired, required, noForm };

struct HouseAdOptions {
    int countdownSeconds = 5;
    HouseVideoMode mode = HouseVideoMode::normal;
    int slowStartMs = 8000;  // the start's delay in slowStart mode
    int loadMs = 500;        // how long a load takes
    HouseAdModes formats{};
    int slowLoadMs = 8000;  // how long a slow format's load takes
    ConsentRegion consentRegion = ConsentRegion::notRequired;
    // Where the consent answer is kept; empty: for this run only.
    std::filesystem::path consentFile{};
    float bannerHeight = 100;
};

// "normal", "slow", "never", "fail" or "early"; nothing for any other text.
std::optional<HouseVideoMode> parseHouseVideoMode(const std::string& text);
// "FORMAT:MODE" pairs separated by commas, FORMAT one of fullscreen, banner, video, consent or
// all, MODE one of normal, fail, slow, never ("all:fail,banner:normal"); nothing when a pair is
// not understood.
std::optional<HouseAdModes> parseHouseAdModes(const std::string& text);
// "not-required", "required" or "no-form".
std::optional<ConsentRegion> parseConsentRegion(const std::string& text);

// What the SDK takes from the game once it is built: the maker's games its ads show and their
// icons, the link opener and the room the home indicator takes at the bottom.
struct HouseAdHooks {
    std::function<std::optional<platform::HouseGame>()> pickGame{};
    std::function<engine::DisplayObject&(engine::Group& parent, const platform::HouseGame& game, float side)>
        addGameIcon{};
    std::function<void(const std::string& link)> openLink{};
    float safeAreaBottom = 0;
};

class HouseAdSdk final : public platform::AdSdk {
public:
    HouseAdSdk(engine::Stage& stage, HouseAdOptions options);
    // Its views go with it: their buttons call back into it.
    ~HouseAdSdk() override;
    HouseAdSdk(const HouseAdSdk&) = delete;
    HouseAdSdk& operator=(const HouseAdSdk&) = delete;

    void connect(HouseAdHooks hooks) { hooks_ = std::move(hooks); }

    void start(std::function<void(const platform::AdSdkEvent&)> handler) override;
    void load(const std::string& format, const std::string& unit, bool personalised) override;
    void show(const std::string& format, const std::string& unit) override;
    bool isLoaded(const std::string& format, const std::string& unit) override;
    void hideBanner() override;
    float bannerHeight(const std::string& unit) override;
    bool handleBackKey() override;
    void updateConsent() override;
    platform::ConsentInfo consentInfo() override { return consent_; }
    void loadConsentForm() override;
    void showConsentForm() override;

    // The video or a full-screen ad is on screen.
    bool isShowing() const { return static_cast<bool>(panel_); }
    bool bannerShows() const { return static_cast<bool>(banner_); }

private:
    void send(std::string phase, const std::string& format, const std::string& unit, bool isError = false);
    HouseAdMode modeOf(const std::string& format) const;
    void answerLater(HouseAdMode mode, std::function<void(bool failed)> answer);
    engine::Group& addPanel(const std::string& name);
    void showVideo(const std::string& unit);
    void showFullscreen(const std::string& unit);
    void showBanner(const std::string& unit);
    // The game's icon, or the game's own logo without a game; `side` is its height.
    engine::DisplayObject& addGameIcon(engine::Group& parent, const std::optional<platform::HouseGame>& game,
                                       float side);
    void tick();
    void close();
    void answerConsent(bool personalised);
    void readConsentAnswer();

    engine::Scope scope_;
    HouseAdOptions options_;
    HouseAdHooks hooks_;
    std::function<void(const platform::AdSdkEvent&)> handler_;
    std::map<std::string, std::set<std::string>> loaded_;  // format → units
    std::set<std::string> loading_;                        // "format unit"
    std::map<std::string, bool> personalised_;             // unit → the flag of its last load
    engine::Ref<engine::Group> panel_;
    std::string panelFormat_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<ImageButton> closeButton_;
    std::string showingUnit_;
    int secondsLeft_ = 0;
    engine::TimerId ticker_;
    engine::Ref<engine::Group> banner_;
    platform::ConsentInfo consent_;
    std::optional<bool> storedAnswer_;  // personalised or not, once the player answered
    bool formLoaded_ = false;
    engine::Ref<engine::Group> consentForm_;
};

}  // namespace dialogs
