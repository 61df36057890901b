#include "platform/analytics.h"

#include "engine/base/console.h"

namespace platform {

using engine::console;

void ConsoleAnalytics::start() { console("analytics: would start the analytics client"); }

bool ConsoleAnalytics::report(const std::string& category, const std::string& action, const std::string& label) {
    console("analytics: would report " + category + " / " + action + " / " + label);
    return false;
}

void ConsoleAnalytics::reportOnce(const std::string& action) {
    console("analytics: would report once " + action);
}

bool ConsoleAnalytics::showScene(const std::string& name) {
    console("analytics: would report the screen " + name);
    return false;
}

}  // namespace platform
