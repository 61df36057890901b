// Analytics: the screens shown and a small vocabulary of custom events (category, action,
// label), some of them sent once in the life of the installation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// What the game lends the analytics client once its modules are built.
struct AnalyticsLink {
    // Whether analytics is on; read at every send.
    std::function<bool()> enabled;
    // The once-only markers, kept by the game as named events.
    std::function<bool(const std::string&)> hasMarker;
    std::function<void(const std::string&)> recordMarker;
    // Unix seconds of the device clock.
    std::function<std::int64_t()> unixSeconds;
};

// The name under which a report-once event is remembered as sent.
std::string reportOnceMarker(const std::string& action, const std::string& label = "");

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void connect(AnalyticsLink) {}
    // Makes sure the client is started; sends start it themselves too.
    virtual void start() = 0;
    // True when the event was sent.
    virtual bool report(const std::string& category, const std::string& action, const std::string& label) = 0;
    // Sent as ("report_once", action) unless sent before; only a send that went out counts.
    virtual void reportOnce(const std::string& action) = 0;
    // True when the screen was set.
    virtual bool showScene(const std::string& name) = 0;
    virtual void hideScene(const std::string& name) = 0;
};

}  // namespace platform
