#include "platform/notifications.h"

#include "engine/base/console.h"

namespace platform {

using engine::console;

void ConsoleNotifications::load() { console("notifications: would load the notifications module"); }

void ConsoleNotifications::handleMessage(const nlohmann::json& custom) {
    console("notifications: would handle the launch message " + custom.dump());
}

void ConsoleNotifications::setUpPush() { console("notifications: would set up the push service"); }

void ConsoleNotifications::setUp(const std::string& reason) {
    console("notifications: would set up the notifications for \"" + reason + "\"");
}

}  // namespace platform
