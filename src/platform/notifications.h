// Push and local notifications: the message that launched the app, the push service, the
// notifications set up for a reason ("open", ...) and the local return reminders.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct LocalNotification {
    int afterSeconds = 0;
    std::string text;
    std::string badge = "1";
    std::string sound = "noti.mp3";
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void load() = 0;
    // The `custom` record of the notification that launched the app.
    virtual void handleMessage(const nlohmann::json& custom) = 0;
    virtual void setUpPush() = 0;
    virtual void setUp(const std::string& reason) = 0;
    // Drops every pending local notification.
    virtual void cancelLocal() = 0;
    virtual void scheduleLocal(const LocalNotification& notification) = 0;
};

// Desktop stand-in until desktop notifications are built: says on the console what it would
// have done.
class ConsoleNotifications final : public Notifications {
public:
    void load() override;
    void handleMessage(const nlohmann::json& custom) override;
    void setUpPush() override;
    void setUp(const std::string& reason) override;
    void cancelLocal() override;
    void scheduleLocal(const LocalNotification& notification) override;
};

}  // namespace platform
