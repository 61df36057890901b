#include "platform/crash_log.h"

#include <string>

#include "engine/base/console.h"

namespace platform {

void ConsoleCrashLog::configure() { engine::debug("crash log: would configure crash reporting"); }

void ConsoleCrashLog::log(std::string_view line) { engine::debug("crash log: " + std::string(line)); }

}  // namespace platform
