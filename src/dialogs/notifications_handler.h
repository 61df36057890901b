// The game's notifications: sets up the push service, asks for the permission to notify within
// a limit, turns a "new release" message into an update prompt, shows the other messages in an
// alert, and keeps the local return reminders through the platform's local notifications.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/notifications.h"
#include "platform/push_service.h"

class AppConfiguration;
class AppSettings;

namespace comm {
class Device;
}

namespace engine {
class Alerts;
class UrlOpener;
}  // namespace engine

namespace dialogs {

// How many times the permission was asked, from the stored value: absent or false 0, true 1,
// else the whole number stored (a broken value counts as 0).
int notificationAskCount(const nlohmann::json& stored);
// Whether one more ask is allowed: below the limit, and only "wheel" and "friends" may use the
// last one.
bool mayAskForPermission(int asked, int limit, const std::string& reason);
// A release number as a push message or the news configuration gives it: a number, or a text
// holding one; nothing for anything else, or for a number that is not finite.
std::optional<double> releaseNumberOf(const nlohmann::json& value);
// The app's own: the version code on Android, the version read as a number on iOS.
double appReleaseNumber(const comm::Device& device);

class NotificationsHandler final : public platform::Notifications {
public:
    struct Parts {
        platform::PushService& push;
        platform::LocalNotifications& local;
        AppSettings& settings;
        const AppConfiguration& configuration;
        const comm::Device& device;
        engine::Alerts& alerts;
        engine::UrlOpener& urls;
    };
    explicit NotificationsHandler(Parts parts) : parts_(parts) {}

    // Nothing to read ahead: the push service is set up at the end of the launch, and the
    // pending reminders are the local notifications' own.
    void load() override {}
    void handleMessage(const nlohmann::json& custom) override { handleMsg(custom); }
    void setUpPush() override;
    void setUp(const std::string& reason) override;
    void cancelLocal() override { parts_.local.cancelAll(); }
    void scheduleLocal(const platform::LocalNotification& notification) override {
        parts_.local.schedule(notification);
    }

    // True when the message was the game's to handle (a "new release").
    bool handleMsg(const nlohmann::json& data);
    // A push message that arrives while the game runs.
    void onMessage(const platform::PushMessage& message);

private:
    void updatePrompt(const nlohmann::json& data);

    Parts parts_;
};

}  // namespace dialogs
