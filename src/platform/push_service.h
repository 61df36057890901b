// The push-notification service as the game sees it: set up with the handler of the messages
// that arrive while the game runs, registration for notifications, the in-app messages, and
// the platform's request for the permission to notify. A device build's service is set up
// with its push account, which is that build's configuration.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

struct PushMessage {
    std::optional<std::string> text;         // what the notification says, when it says anything
    std::optional<nlohmann::json> data;      // its additional data, a record
};

struct InAppMessageClick {
    std::string clickName;
    std::string clickUrl;
    bool firstClick = false;
    bool closesMessage = false;
};

// The explanation shown before the platform's own question, and again for the step that sends
// the player to the system settings.
struct PermissionRequest {
    std::string permission;
    std::string urgency;
    std::string title;
    std::string text;
    std::string settingsTitle;
    std::string settingsText;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual void initialise(std::function<void(const PushMessage&)> onMessage) = 0;
    virtual void setInAppMessageClickHandler(std::function<void(const InAppMessageClick&)> onClick) = 0;
    virtual void registerForNotifications() = 0;
    virtual void pauseInAppMessages(bool pause) = 0;
    // `answered` gets whether the permission was granted.
    virtual void requestPermission(const PermissionRequest& request, std::function<void(bool granted)> answered) = 0;
};

}  // namespace platform
