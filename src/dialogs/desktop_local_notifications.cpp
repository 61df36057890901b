/*
 * Keeps reminders as one JSON list in the store; schedule, start and remove each read it through
 * pending() and write it back whole. start belongs at launch: it turns what is overdue into
 * toasts, then sets a repeating check that hands newly due reminders to the notifier program. A
 * reminder stays stored while its child process runs, with sending_ linking the two, and is
 * removed only when that process succeeds. An empty notifier_ means no notifier for the rest of
 * the run, so due reminders stay stored.
 */
#include "dialogs/desktop_local_notifications.h"

#include <algorithm>

#include "dialogs/toast.h"
#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "model/ui_texts.h"
#include "storage/comm_datasavers.h"

namespace dialogs {
namespace {

constexpr const char* pendingKey = "pending";
constexpr int firstToastMs = 1000;
constexpr int toastGapMs = 200;

// The later get calls on "dueAt" and "alert" rely on this check, since they would throw on a
// missing or mistyped value. A due time of 12.5 is refused, being no integer. The badge and the
// sound are not checked.
bool wellFormed(const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    const auto due = entry.find("dueAt");
    const auto alert = entry.find("alert");
    return due != entry.end() && due->is_number_integer() && alert != entry.end() && alert->is_string();
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(comm::DataSavers& stores, engine::Scope& scope, Toast& toast,
                                                     std::function<std::int64_t()> now, std::string notifier)
    : store_(stores.open(storeName)),
      scope_(scope),
      toast_(toast),
      now_(std::move(now)),
      notifier_(std::move(notifier)) {}

// Filters a copy and leaves the store as it is; malformed entries leave it with the next write of
// the list. With three stored entries, one lacking its text, two are returned and the log reports
// one dropped.
nlohmann::json DesktopLocalNotifications::pending() const {
    const nlohmann::json stored = store_.get(pendingKey, nlohmann::json::array());
    nlohmann::json entries = nlohmann::json::array();
    if (!stored.is_array()) {
        engine::console("notifications: the pending reminders are not a list; dropped");
        return entries;
    }
    for (const nlohmann::json& entry : stored)
        if (wellFormed(entry)) entries.push_back(entry);
    if (entries.size() != stored.size())
        engine::console("notifications: dropped " + std::to_string(stored.size() - entries.size()) +
                        " pending reminder(s) without a due time and a text");
    return entries;
}

void DesktopLocalNotifications::schedule(const platform::LocalNotification& notification) {
    nlohmann::json entries = pending();
    // The delay becomes an absolute time, so it keeps running while the game is closed: 60 seconds
    // asked for at 1000 is stored as 1060.
    entries.push_back({{"dueAt", now_() + notification.afterSeconds},
                       {"alert", notification.text},
                       {"badge", notification.badge},
                       {"sound", notification.sound}});
    store_.set(pendingKey, std::move(entries));
}

void DesktopLocalNotifications::cancelAll() { store_.set(pendingKey, nlohmann::json::array()); }

void DesktopLocalNotifications::start() {
    const std::int64_t now = now_();
    nlohmann::json waiting = nlohmann::json::array();
    std::vector<std::string> due;
    for (const nlohmann::json& entry : pending()) {
        if (entry["dueAt"].get<std::int64_t>() <= now)
            due.push_back(entry["alert"].get<std::string>());
        else
            waiting.push_back(entry);
    }
    // Taken out before they show: each is delivered once, even if the game goes on the way.
    store_.set(pendingKey, std::move(waiting));
    // Toasts are spaced so that each has faded out before the next: the first at 1000 ms, the
    // second 4000 + 200 ms plus two fades later. The text is captured by copy because the due list
    // is gone when the timers fire.
    for (std::size_t i = 0; i < due.size(); ++i) {
        const int at = firstToastMs + static_cast<int>(i) * (toastMs + 2 * Toast::fadeMs + toastGapMs);
        scope_.performWithDelay(at, [this, text = due[i]] {
            toast_.show(text, ToastOptions{.duration = toastMs});
        });
    }
    // A repeated start replaces the check timer instead of adding a second one.
    scope_.cancel(checkTimer_);
    checkTimer_ = scope_.performWithDelay(checkMs, [this] { check(); }, 0);
}

void DesktopLocalNotifications::check() {
    // Reaped before the notifier is tested, so that children still running after a give-up can
    // have their reminders removed. It also comes before pending() is read, so a reminder just
    // shown is no longer in the list and is not sent again.
    children_.reap([this](pid_t pid, bool succeeded) { ended(pid, succeeded); });
    if (notifier_.empty()) return;
    const std::int64_t now = now_();
    for (const nlohmann::json& entry : pending()) {
        if (entry["dueAt"].get<std::int64_t>() > now) continue;
        // Compared by content, as entries have no identifier. Of two equal reminders the second
        // waits until the first one's process has ended.
        const bool alreadySent = std::any_of(sending_.begin(), sending_.end(),
                                             [&entry](const auto& sent) { return sent.second == entry; });
        if (!alreadySent) sendToNotifier(entry);
        // A failed start inside sendToNotifier clears the notifier, and the remaining entries must
        // not be tried with an empty command.
        if (notifier_.empty()) return;
    }
}

void DesktopLocalNotifications::sendToNotifier(const nlohmann::json& entry) {
    // The text is the puzzle's: after "--" it cannot be taken for an option.
    std::string error;
    const auto pid = children_.spawn(
        {notifier_, std::string("--app-name=") + uiTexts::gameName, "--", uiTexts::gameName, entry["alert"].get<std::string>()}, error);
    if (!pid) {
        giveUpNotifier("cannot start " + notifier_ + " (" + error + ")");
        return;
    }
    sending_[*pid] = entry;
}

void DesktopLocalNotifications::ended(pid_t pid, bool succeeded) {
    const auto sent = sending_.find(pid);
    if (sent == sending_.end()) return;
    // Copied because the erase destroys the map's own entry, which remove still needs.
    const nlohmann::json entry = sent->second;
    sending_.erase(sent);
    if (succeeded)
        remove(entry);
    else
        giveUpNotifier(notifier_ + " did not show the reminder");
}

// Reads the list afresh, as reminders may have been added or cancelled while the process ran.
// After a cancelAll there is nothing to find and the store is left alone. Of equal entries only
// one goes.
void DesktopLocalNotifications::remove(const nlohmann::json& entry) {
    nlohmann::json entries = pending();
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end()) return;
    entries.erase(found);
    store_.set(pendingKey, std::move(entries));
}

// Several children may fail one after another; only the first failure is logged.
void DesktopLocalNotifications::giveUpNotifier(const std::string& why) {
    if (notifier_.empty()) return;
    engine::console("notifications: " + why + "; reminders that fall due wait for the next launch, "
                    "where the game shows them");
    notifier_.clear();
}

}  // namespace dialogs
