// The puzzle screen's side of every hint: a press pays for the hint when the player has the
// coins, otherwise offers free coins for sharing or following the game (each at most once in
// the app's life, and only once the network clock has synced), else a rewarded video. A hint
// that took effect is charged, counted for the visit and sounded here.
#pragma once

#include <functional>
#include <string>

#include "dialogs/popup.h"
#include "hints/hint.h"

class AppSettings;
class CoinsManager;
class Sounds;
namespace dialogs {
class CommFollow;
}
namespace engine {
class Scope;
class UrlOpener;
}  // namespace engine
namespace platform {
class Achievements;
class Analytics;
class RewardedVideo;
}  // namespace platform

struct HintModules {
    CoinsManager& coinsManager;
    AppSettings& settings;
    const Sounds& sounds;
    // The follow reward is paid on it seconds after the player left for the page, whether or not
    // the puzzle screen is still there: it must be the app's.
    engine::Scope& appScope;
    engine::UrlOpener& urls;
    dialogs::CommFollow& follow;
    platform::RewardedVideo& video;
    platform::Achievements& achievements;
    platform::Analytics& analytics;
    // The yes/no popup, and the get-hints dialog opened on one of its methods ("share", "all").
    std::function<void(dialogs::PopupOptions)> showPopup;
    std::function<void(const std::string& method)> showGetHints;
    std::function<bool()> clockSynced;  // the network clock's isSynced
};

class HintOffers {
public:
    static constexpr int followRewardDelayMs = 8000;
    static constexpr int followReward = 3;

    // `answer` is the clue's answer as stored (with its blanks), the label of the hint report.
    HintOffers(HintModules modules, int levelNum, std::string answer);

    // A press of a hint button.
    void offerHint(Hint& hint);
    // The `onCompleted` of every hint the screen makes.
    void onHintCompleted(const Hint& hint);
    Hint::CompletedFn completedFn() {
        return [this](const Hint& hint) { onHintCompleted(hint); };
    }

    // Hints paid for in this visit; the screen resets it each time it shows.
    int hintsCount() const { return hintsCount_; }
    void resetVisit() { hintsCount_ = 0; }

    bool canOfferShare() const;
    bool canOfferFollow() const;

private:
    void offerShare();
    void offerFollow(const std::string& link);
    void offerVideo(const Hint& hint);

    HintModules m_;
    int levelNum_;
    std::string answer_;
    int hintsCount_ = 0;
};
