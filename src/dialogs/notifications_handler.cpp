/*
 * Routes each push message from onMessage to handleMsg, which claims those of type "new release"
 * for updatePrompt; a message it declines is shown as a plain alert when it has text. updatePrompt
 * compares the message's release number with the app's own and opens a dialog only when the
 * message's is higher. setUp runs setUpPush first, then decides from the stored ask count, the
 * configured limit and the reason whether to go on to the permission question. The push callback
 * holds `this`, so the handler has to live as long as the push service may call it.
 */
#include "dialogs/notifications_handler.h"

#include <cmath>
#include <limits>

#include "config/app_configuration.h"
#include "engine/base/console.h"
#include "engine/base/decimal.h"
#include "engine/display/group.h"
#include "engine/system/alert.h"
#include "engine/system/url_opener.h"
#include "model/ui_texts.h"
#include "storage/app_settings.h"
#include "storage/json_values.h"
#include "ui/comm_device.h"

namespace dialogs {
namespace {

// Android asks for the permission to notify from this platform level on.
constexpr int permissionPlatformLevel = 33;

std::string shown(const nlohmann::json& value) {
    return engine::printable(comm::encodeJson(value));
}

// std::to_string writes six decimals, so 12.5 arrives as "12.500000" and is cut to "12.5". For 40
// the cut stops at the point, giving "40." and then "40", so the zeros of the whole part stay.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

int notificationAskCount(const nlohmann::json& stored) {
    // A stored true becomes a whole number with the next ask, since setUp writes back 1 + 1 = 2.
    if (stored.is_boolean()) return stored.get<bool>() ? 1 : 0;
    // The range is checked in 64 bits before the narrowing cast. A negative number, one above the
    // int range or a fraction falls through to the console line and counts as 0.
    if (stored.is_number_integer() && stored.get<std::int64_t>() >= 0 &&
        stored.get<std::int64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(stored.get<std::int64_t>());
    // Null stays silent because it stands for nothing stored yet.
    if (!stored.is_null())
        engine::console("notifications: the ask count holds " + shown(stored) + ", not a count; 0 assumed");
    return 0;
}

// With a limit of 3, counts 0 and 1 allow any reason, count 2 allows only the two privileged ones,
// and 3 allows none. With a limit of 1 only the privileged reasons can ask at all.
bool mayAskForPermission(int asked, int limit, const std::string& reason) {
    if (asked >= limit) return false;
    const bool privileged = reason == "wheel" || reason == "friends";
    return privileged || asked < limit - 1;
}

std::optional<double> releaseNumberOf(const nlohmann::json& value) {
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = engine::parseDecimal<double>(value.get<std::string>());
    // A NaN would make `mine >= theirs` false in updatePrompt and so bring up the prompt; turning
    // it into "no number" keeps the prompt away.
    if (number && !std::isfinite(*number)) return std::nullopt;
    return number;
}

double appReleaseNumber(const comm::Device& device) {
    const comm::DeviceProfile& profile = device.profile();
    if (device.isAndroid) return profile.appVersionCode;
    // An unreadable version counts as 0, so any release number above 0 is then newer.
    if (device.isiOS) return engine::parseDecimal<double>(profile.appVersion).value_or(0);
    return 0;
}

void NotificationsHandler::setUpPush() {
    platform::PushService& push = parts_.push;
    push.initialise([this](const platform::PushMessage& message) { onMessage(message); });
    push.setInAppMessageClickHandler([](const platform::InAppMessageClick& click) {
        engine::debug("In App Message Clicked! " + engine::printable(click.clickName) + " " +
                      engine::printable(click.clickUrl) + " first click: " + (click.firstClick ? "yes" : "no") +
                      ", closes the message: " + (click.closesMessage ? "yes" : "no"));
    });
    push.registerForNotifications();
    push.pauseInAppMessages(false);
}

void NotificationsHandler::setUp(const std::string& reason) {
    setUpPush();
    AppSettings& settings = parts_.settings;
    const int asked = notificationAskCount(settings.get(AppSettings::notiAsked));
    const auto limit = static_cast<int>(parts_.configuration.getInt(AppConfiguration::notiSetupLimit));
    if (!mayAskForPermission(asked, limit, reason)) return;
    // Counted before the platform check and before any answer, so a refused question uses up an
    // ask, and so does a call on Android below the permission level.
    settings.set(AppSettings::notiAsked, asked + 1);
    // On iOS the question comes with the push service's registration.
    const comm::Device& device = parts_.device;
    if (!device.isAndroid || device.profile().androidPlatformLevel < permissionPlatformLevel) return;
    parts_.push.requestPermission(
        {.permission = "android.permission.POST_NOTIFICATIONS",
         .urgency = "Critical",
         .title = uiTexts::permissionTitle,
         .text = uiTexts::permissionBody,
         .settingsTitle = uiTexts::permissionTitle,
         .settingsText = uiTexts::permissionBody},
        [](bool granted) {
            engine::debug(std::string("notifications: the permission to notify was ") +
                          (granted ? "granted" : "refused"));
        });
}

bool NotificationsHandler::handleMsg(const nlohmann::json& data) {
    if (!data.is_object()) return false;
    const auto type = data.find("type");
    // A `type` that is not a string just compares unequal, and the message is left to the caller.
    if (type == data.end() || *type != "new release") return false;
    // The message counts as handled even when updatePrompt shows nothing, so news of a release
    // already installed does not come up as a plain alert through onMessage.
    updatePrompt(data);
    return true;
}

void NotificationsHandler::onMessage(const platform::PushMessage& message) {
    if (message.data && handleMsg(*message.data)) return;
    if (!message.text) return;
    parts_.alerts.showAlert(uiTexts::pushAlertTitle, "\n" + *message.text + "\n", {uiTexts::ok});
}

void NotificationsHandler::updatePrompt(const nlohmann::json& data) {
    const double mine = appReleaseNumber(parts_.device);
    const auto found = data.find("releaseNumber");
    const std::optional<double> read = found == data.end() ? std::nullopt : releaseNumberOf(*found);
    // An unreadable number is taken as no newer release.
    const double theirs = read.value_or(-std::numeric_limits<double>::infinity());
    engine::debug("notification update my release " + number(mine) + " " +
                  (read ? number(theirs) : found == data.end() ? "none" : shown(*found)));
    // Equal numbers give no prompt: with 41 installed, a message naming 41 ends here and one
    // naming 42 goes on.
    if (mine >= theirs) return;
    const auto body = data.find("dialogBody");
    // A body that is missing, not a string or empty gives way to the built-in text.
    std::string text = body != data.end() && body->is_string() && !body->get<std::string>().empty()
                           ? body->get<std::string>()
                           : uiTexts::updateBody;
    // Taken as plain references so that the button callback does not hold the handler; the
    // configuration and the URL opener must still exist when the button is pressed.
    const AppConfiguration& configuration = parts_.configuration;
    engine::UrlOpener& urls = parts_.urls;
    parts_.alerts.showAlert(uiTexts::updateTitle, std::move(text), {uiTexts::later, uiTexts::yes},
                            [&configuration, &urls](int button) {
                                // Buttons count from 1 in the order of the list, so 2 is `yes`;
                                // any other value leaves without opening the page.
                                if (button != 2) return;
                                const std::string page = configuration.getText(AppConfiguration::appPageLinkKey);
                                if (!urls.openURL(page))
                                    engine::console("notifications: the game's store page could not be opened");
                            });
}

}  // namespace dialogs
