// Local notifications on the desktop. They are kept in the store "localNotifications" of the
// documents folder with their due times, so they outlive the game. While the game runs, those
// that fall due go to the desktop's notifier (notify-send), started from an argument list with
// the text after "--", never through a shell. Those that fell due while the game was closed, and
// those the notifier could not show, come up as toasts, one after another, at the next launch.
// Each is delivered once.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/system/child_processes.h"
#include "engine/time/timers.h"
#include "platform/notifications.h"

namespace comm {
class DataSaver;
class DataSavers;
}  // namespace comm

namespace engine {
class Scope;
}

namespace dialogs {

class Toast;

class DesktopLocalNotifications final : public platform::LocalNotifications {
public:
    static constexpr const char* storeName = "localNotifications";
    // The program that shows a reminder as it falls due. A web page starts none: there, as with
    // no command, what falls due waits for the next launch and shows in the game.
#ifdef __EMSCRIPTEN__
    static constexpr const char* defaultNotifier = "";
#else
    static constexpr const char* defaultNotifier = "notify-send";
#endif
    // How often the pending ones are looked at while the game runs.
    static constexpr int checkMs = 1000;
    static constexpr int toastMs = 4000;

    // `notifier` empty: no command; everything waits for the next launch. `now` is the device
    // clock in Unix seconds.
    DesktopLocalNotifications(comm::DataSavers& stores, engine::Scope& scope, Toast& toast,
                              std::function<std::int64_t()> now, std::string notifier = defaultNotifier);

    void schedule(const platform::LocalNotification& notification) override;
    void cancelAll() override;

    // At launch: shows what fell due while the game was closed, then watches the rest.
    void start();
    // The pending ones as stored: {"dueAt": Unix seconds, "alert", "badge", "sound"}.
    nlohmann::json pending() const;

private:
    void check();
    void sendToNotifier(const nlohmann::json& entry);
    void ended(pid_t pid, bool succeeded);
    void remove(const nlohmann::json& entry);
    void giveUpNotifier(const std::string& why);

    comm::DataSaver& store_;
    engine::Scope& scope_;
    Toast& toast_;
    std::function<std::int64_t()> now_;
    std::string notifier_;
    engine::TimerId checkTimer_;
    engine::ChildProcesses children_;
    std::map<pid_t, nlohmann::json> sending_;
};

}  // namespace dialogs
