#include "platform/analytics.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleAnalytics::start() { debug("analytics: would start the analytics client"); }

bool ConsoleAnalytics::report(const std::string& category, const std::string& action,
                              const std::string& label) {
    debug("analytics: would report " + category + " / " + action + " / " + label);
    return false;
}

void ConsoleAnalytics::reportOnce(const std::string& action) {
    debug("analytics: would report once " + action);
}

bool ConsoleAnalytics::showScene(const std::string& name) {
    debug("analytics: would report the screen " + name);
    return false;
}

}  // namespace platform
