// Analytics: the screens shown and a small vocabulary of custom events (category, action,
// label), some of them sent once in the life of the installation.
#pragma once

#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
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

// Desktop stand-in until the desktop client is built: says on the console what it would have
// sent and sends nothing, so no once-only event counts as sent.
class ConsoleAnalytics final : public Analytics {
public:
    void start() override;
    bool report(const std::string& category, const std::string& action, const std::string& label) override;
    void reportOnce(const std::string& action) override;
    bool showScene(const std::string& name) override;
    void hideScene(const std::string&) override {}
};

}  // namespace platform
