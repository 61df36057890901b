// Push and local notifications: the message that launched the app, the push service, the
// notifications set up for a reason ("open", ...) and the local return reminders.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct LocalNotification {
    std::int64_t afterSeconds = 0;
    std::string text;
    std::string badge = "1";
    std::string sound = "noti.mp3";
};

// The platform's local notifications: kept until they are due, then shown by the system.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void schedule(const LocalNotification& notification) = 0;
    // Drops every pending notification of the app.
    virtual void cancelAll() = 0;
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

}  // namespace platform
