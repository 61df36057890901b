/*
 * Polls a file for push messages and passes each usable one to the game's handler. initialise
 * stores the handler and starts a repeating timer; each tick runs readInbox, which reads the file,
 * tries to remove it, parses the text and has messageOf turn each entry into a message. Without an
 * inbox path no timer starts. Registration only logs and the permission alert only tells its
 * caller the answer, so neither changes what readInbox delivers.
 */
#include "dialogs/desktop_push_service.h"

#include <system_error>

#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/display/group.h"
#include "engine/system/alert.h"
#include "model/ui_texts.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace dialogs {
namespace {

// A part of the wrong type counts as absent: {"text": 5, "data": {}} gives a message with data
// alone. The entry is turned down only when both parts are absent; an empty text still counts as a
// text.
std::optional<platform::PushMessage> messageOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    platform::PushMessage message;
    if (const auto text = entry.find("text"); text != entry.end() && text->is_string())
        message.text = text->get<std::string>();
    if (const auto data = entry.find("data"); data != entry.end() && data->is_object()) message.data = *data;
    if (!message.text && !message.data) return std::nullopt;
    return message;
}

}  // namespace

void DesktopPushService::initialise(std::function<void(const platform::PushMessage&)> onMessage) {
    onMessage_ = std::move(onMessage);
    // A second call replaces the handler above but keeps the running timer, so the inbox is not
    // polled twice per interval.
    if (!inbox_ || scope_.isActive(inboxTimer_)) return;
    inboxTimer_ = scope_.performWithDelay(inboxCheckMs, [this] { readInbox(); }, 0);
}

// The desktop shows no in-app messages: nothing clicks and nothing is paused.
void DesktopPushService::setInAppMessageClickHandler(std::function<void(const platform::InAppMessageClick&)>) {}
void DesktopPushService::pauseInAppMessages(bool) {}

void DesktopPushService::registerForNotifications() {
    if (registered_) return;
    registered_ = true;
    engine::debug(inbox_ ? "push: registered; messages come from the inbox " + engine::printable(inbox_->string())
                         : std::string("push: registered; without --push-inbox no message comes"));
}

void DesktopPushService::requestPermission(const platform::PermissionRequest& request,
                                           std::function<void(bool granted)> answered) {
    // The desktop has no system settings step: the one alert explains and asks.
    alerts_.showAlert(request.title, request.text, {uiTexts::later, uiTexts::allow},
                      [answered = std::move(answered)](int button) {
                          // Buttons count from 1 in the order given, so later is 1 and allow is 2.
                          // Any other value is passed on as a refusal.
                          if (answered) answered(button == 2);
                      });
}

void DesktopPushService::readInbox() {
    if (!inbox_) return;
    std::error_code error;
    // No file is the normal state between messages, so it is not logged.
    if (!std::filesystem::exists(*inbox_, error)) return;
    const std::string name = engine::printable(inbox_->string());
    std::string why;
    const std::optional<std::string> text = ioUtils::readSmallFile(*inbox_, maxInboxBytes, why);
    // Taken in whatever it holds, so a broken message is reported once, not every second.
    if (!std::filesystem::remove(*inbox_, error) && error)
        engine::console("push: cannot remove the inbox " + name + " (" + error.message() + ")");
    if (!text) {
        engine::console("push: the inbox " + name + " was not read: " + why);
        return;
    }
    std::string parseError;
    const std::optional<nlohmann::json> value = comm::parseJson(*text, &parseError);
    // Valid JSON can still be a bare number or text, which has no entries to go through;
    // parseError is then empty, hence the separate wording.
    if (!value || !(value->is_object() || value->is_array())) {
        engine::console("push: the inbox " + name + " holds no message (" +
                        (value ? std::string("not a record or a list") : parseError) + "); ignored");
        return;
    }
    // A single record is wrapped so that one loop serves both forms: {"text": "hi"} becomes
    // [{"text": "hi"}]. An empty list delivers nothing.
    const nlohmann::json entries = value->is_array() ? *value : nlohmann::json::array({*value});
    for (const nlohmann::json& entry : entries) {
        const auto message = messageOf(entry);
        // A bad entry is skipped on its own; those after it are still delivered.
        if (!message) {
            engine::console("push: a message of the inbox has neither a text nor a data record; ignored");
            continue;
        }
        if (onMessage_) onMessage_(*message);
    }
}

}  // namespace dialogs
