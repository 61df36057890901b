// The puzzle screen's side of every hint: a press pays for the hint when the player has the
// coins, otherwise offers free coins for sharing or following the game (each at most once in
// the app's life, and only once the network clock has synced), else a rewarded video. A hint
// that took effect is charged, counted for the visit and sounded here.
#pragma once

#include <functional>
#include <string>

#include "hints/hint.h"

class AppSettings;
class CoinsManager;
class Sounds;
class HintServices;
namespace engine {
class Timers;
}

struct HintModules {
    CoinsManager& coinsManager;
    AppSettings& settings;
    const Sounds& sounds;
    engine::Timers& timers;
    HintServices& services;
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
