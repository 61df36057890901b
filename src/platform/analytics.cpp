#include "platform/analytics.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleAnalytics::start() { engine::console("analytics: would start the analytics client"); }

}  // namespace platform
