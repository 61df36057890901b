// The ad network's SDK as the game's ad wrapper sees it: it starts once with one event handler,
// loads and shows units of a format, and answers whether a unit is loaded. Everything it has to
// say arrives later, as events through that handler, on the app's one thread.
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
    std::string phase;  // "init", "loaded", "displayed", "reward", "closed", "failed", ...
    std::string provider = "admob";
    std::string type;  // the format, one of adFormat
    std::string data;  // JSON text: {"adUnitId": ..., "isError": ...}

    static AdSdkEvent started() { return {.phase = "init", .provider = "admob", .type = "", .data = "{}"}; }
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual void start(std::function<void(const AdSdkEvent&)> handler) = 0;
    virtual void load(const std::string& format, const std::string& unit) = 0;
    virtual void show(const std::string& format, const std::string& unit) = 0;
    virtual bool isLoaded(const std::string& format, const std::string& unit) = 0;
};

}  // namespace platform
