#include "platform/analytics.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleAnalytics::start() { engine::debug("analytics: would start the analytics client"); }

}  // namespace platform
