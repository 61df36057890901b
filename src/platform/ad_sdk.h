// The ad network's SDK as the game's ad wrapper sees it: it starts once with one event handler,
// loads and shows units of a format, answers whether a unit is loaded, places its banner at the
// bottom of the screen and runs the consent flow. Everything it has to say arrives later, as
// events through that handler, on the app's one thread.
#pragma once

#include <functional>
#include <string>

namespace platform {

namespace adFormat {
inline constexpr const char* interstitial = "interstitial";
inline constexpr const char* rewardedVideo = "rewardedVideo";
inline constexpr const char* banner = "banner";
inline constexpr const char* consent = "ump";
}  // namespace adFormat

struct AdSdkEvent {
    std::string phase;  // "init", "loaded", "displayed", "reward", "closed", "failed", "refreshed", ...
    std::string provider = "admob";
    std::string type;  // the format, one of adFormat
    std::string data;  // JSON text: {"adUnitId": ..., "isError": ...}

    static AdSdkEvent started() { return {.phase = "init", .provider = "admob", .type = "", .data = "{}"}; }
};

// What the SDK knows of the player's consent. Until it has asked its servers, both are "unknown".
struct ConsentInfo {
    std::string formStatus = "unknown";     // "available": there is a form for this player
    std::string consentStatus = "unknown";  // "required", "notRequired", "obtained" or "unknown"
    bool personalisedAllowed = false;       // the player's answer, once "obtained"
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual void start(std::function<void(const AdSdkEvent&)> handler) = 0;
    // `personalised` is the request's consent flag: false asks for ads chosen without the
    // player's data.
    virtual void load(const std::string& format, const std::string& unit, bool personalised) = 0;
    // A banner shows at the bottom of the screen.
    virtual void show(const std::string& format, const std::string& unit) = 0;
    virtual bool isLoaded(const std::string& format, const std::string& unit) = 0;
    virtual void hideBanner() = 0;
    // The loaded banner's height in content units; 0 before one has loaded.
    virtual float bannerHeight(const std::string& unit) = 0;
    // The back key while the SDK's own view shows: true when the SDK took it.
    virtual bool handleBackKey() = 0;

    // Consent: the update answers with a consent event of phase "refreshed" (or "failed"); a load
    // of the form with "loaded" (or "failed"); a shown form with "dismissed" once answered.
    virtual void updateConsent() = 0;
    virtual ConsentInfo consentInfo() = 0;
    virtual void loadConsentForm() = 0;
    virtual void showConsentForm() = 0;
};

}  // namespace platform
