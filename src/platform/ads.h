// The advertising the app shell starts, pauses and resumes: banners, full-screen placements,
// rewarded video, offerwalls and the ad consent that comes before them.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Banners {
public:
    virtual ~Banners() = default;
    virtual void load() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The banner's height in content units, for the screens that keep its strip free.
    virtual float Height() = 0;
    virtual bool isVisible() const = 0;
};

class FullScreenAds {
public:
    virtual ~FullScreenAds() = default;
    virtual void load() = 0;
    // `onShown` hears the placement of every ad shown.
    virtual void start(std::function<void(const std::string&)> onShown) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // The placement's ad, unless one showed in the last `spanSeconds`.
    virtual void showWithSpan(const std::string& placement, int spanSeconds) = 0;
    // The back key while an ad shows: true when the ad took the press.
    virtual bool handleBackKey() = 0;
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void load() = 0;
    // `onReward` runs each time the player has watched a video of `unitId` to the end; an
    // empty unit leaves the video unavailable.
    virtual void start(const std::string& unitId, std::function<void()> onReward) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isAvailable() = 0;
    virtual void loadNext() = 0;
    // The reward comes through the listener given to `start`.
    virtual void show() = 0;
};

// Newly earned offerwall currency, as a network reports it.
using OfferwallCoinsListener = std::function<void(int coins)>;

class Offerwalls {
public:
    virtual ~Offerwalls() = default;
    // Whether any offerwall network is active.
    virtual bool isEnabled() = 0;
    virtual void load() = 0;
    virtual void configure() = 0;
    // One active network's offerwall; nothing when none is active.
    virtual void show() = 0;
    virtual void refreshCoins(OfferwallCoinsListener listener) = 0;
};

class AdConsent {
public:
    virtual ~AdConsent() = default;
    virtual void load() = 0;
    virtual void start() = 0;
};

}  // namespace platform
