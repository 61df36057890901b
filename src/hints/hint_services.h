// What the hints ask of the parts of the game around them: the yes/no popup, the get-hints
// dialog, the follow link, opening an address, the rewarded video, achievements and analytics.
// Each operation keeps the shape its owner publishes, so the owner's implementation replaces
// the console one without the hints changing.
#pragma once

#include <optional>
#include <string>

#include "dialogs/popup.h"

namespace engine {
class SceneManager;
class UrlOpener;
}  // namespace engine

namespace platform {
class RewardedVideo;
}

class HintServices {
public:
    virtual ~HintServices() = default;

    virtual void showPopup(dialogs::PopupOptions options) = 0;
    // The get-hints dialog as a modal overlay, opened on one of its methods ("share", "all").
    virtual void showGetHints(const std::string& method) = 0;

    // The game's page on the player's social network, when there is one.
    virtual std::optional<std::string> getMyNetworkLink() = 0;
    virtual std::optional<std::string> getMyNetworkName() = 0;
    virtual void openURL(const std::string& url) = 0;

    virtual void loadVideo() = 0;
    virtual bool isVideoAvailable() = 0;
    // The reward (one coin) is the rewarded video's own business.
    virtual void showVideo() = 0;

    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void reportOnce(const std::string& name) = 0;
    virtual void report(const std::string& category, const std::string& action, const std::string& label) = 0;
};

// The desktop's services: the popup is the real dialog, addresses go to the URL opener and the
// video load and availability to the platform's rewarded video; the get-hints dialog, the
// follow link, achievements and analytics say on the console what they would have done.
class ConsoleHintServices final : public HintServices {
public:
    ConsoleHintServices(engine::SceneManager& scenes, engine::UrlOpener& urls, platform::RewardedVideo& video)
        : scenes_(scenes), urls_(urls), video_(video) {}

    void showPopup(dialogs::PopupOptions options) override;
    void showGetHints(const std::string& method) override;
    std::optional<std::string> getMyNetworkLink() override;
    std::optional<std::string> getMyNetworkName() override;
    void openURL(const std::string& url) override;
    void loadVideo() override;
    bool isVideoAvailable() override;
    void showVideo() override;
    void unlockAchievement(const std::string& name) override;
    void reportOnce(const std::string& name) override;
    void report(const std::string& category, const std::string& action, const std::string& label) override;

private:
    engine::SceneManager& scenes_;
    engine::UrlOpener& urls_;
    platform::RewardedVideo& video_;
};
