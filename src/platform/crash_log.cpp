/*
 * Passes crash-log lines to the engine console as they come.
 */
#include "platform/crash_log.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleCrashLog::log(std::string_view line) { engine::console(line); }

}  // namespace platform
