// Push and local notifications as far as start-up needs them: the message that launched the
// app, the push service and the reminders set up for a reason ("open", ...).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void load() = 0;
    // The `custom` record of the notification that launched the app.
    virtual void handleMessage(const nlohmann::json& custom) = 0;
    virtual void setUpPush() = 0;
    virtual void setUp(const std::string& reason) = 0;
};

// Desktop stand-in: says on the console what it would have done.
class ConsoleNotifications final : public Notifications {
public:
    void load() override;
    void handleMessage(const nlohmann::json& custom) override;
    void setUpPush() override;
    void setUp(const std::string& reason) override;
};

}  // namespace platform
