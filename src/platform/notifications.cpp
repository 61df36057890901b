/*
 * Turns each notification request into one debug line. Nothing is scheduled or remembered, so
 * cancelLocal has no list to clear.
 */
#include "platform/notifications.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleNotifications::load() { debug("notifications: would load the notifications module"); }

// The record is dumped without indentation, which keeps the whole message on one line.
void ConsoleNotifications::handleMessage(const nlohmann::json& custom) {
    // The message comes from outside: text that is not valid UTF-8 is shown replaced, never thrown.
    debug("notifications: would handle the launch message " +
          custom.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ConsoleNotifications::setUpPush() { debug("notifications: would set up the push service"); }

// The quotes keep an empty reason visible in the output.
void ConsoleNotifications::setUp(const std::string& reason) {
    debug("notifications: would set up the notifications for \"" + reason + "\"");
}

void ConsoleNotifications::cancelLocal() {
    debug("notifications: would cancel the pending local notifications");
}

// Only the delay and the text are printed; the badge and sound are left out.
void ConsoleNotifications::scheduleLocal(const LocalNotification& notification) {
    debug("notifications: would schedule a local notification in " +
          std::to_string(notification.afterSeconds) + " s: " + notification.text);
}

}  // namespace platform
