// The push service of the desktop build. Push messages come from an inbox file (--push-inbox),
// read once a second once the service is set up and removed once read: one message or a list of
// them, each {"text": ..., "data": {...}}, at most maxInboxBytes. The permission request is an
// alert with the explanation and the buttons later and allow.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/time/timers.h"
#include "platform/push_service.h"

namespace engine {
class Alerts;
class Scope;
}  // namespace engine

namespace dialogs {

class DesktopPushService final : public platform::PushService {
public:
    static constexpr std::size_t maxInboxBytes = 64 * 1024;
    static constexpr int inboxCheckMs = 1000;

    DesktopPushService(engine::Scope& scope, engine::Alerts& alerts, std::optional<std::filesystem::path> inbox)
        : scope_(scope), alerts_(alerts), inbox_(std::move(inbox)) {}

    void initialise(std::function<void(const platform::PushMessage&)> onMessage) override;
    void setInAppMessageClickHandler(std::function<void(const platform::InAppMessageClick&)> onClick) override;
    void registerForNotifications() override;
    void pauseInAppMessages(bool pause) override;
    void requestPermission(const platform::PermissionRequest& request,
                           std::function<void(bool granted)> answered) override;

    // Takes in the inbox's messages now.
    void readInbox();

private:
    engine::Scope& scope_;
    engine::Alerts& alerts_;
    std::optional<std::filesystem::path> inbox_;
    std::function<void(const platform::PushMessage&)> onMessage_;
    engine::TimerId inboxTimer_;
    bool registered_ = false;
};

}  // namespace dialogs
