/*
 * Prints what would be shared on the debug console, without opening anything or reporting back to
 * the caller.
 */
#include "platform/share.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

// An empty picture leaves out the " with " part, so the line ends with the text.
void ConsoleShare::shareTo(const std::string& network, const std::string& text, const std::string& picture) {
    debug("share: would share to " + network + ": " + text + (picture.empty() ? "" : " with " + picture));
}

void ConsoleShare::shareSheet(const std::string& text, const std::string& picture) {
    debug("share: would open the share sheet with: " + text + (picture.empty() ? "" : " and " + picture));
}

void ConsoleShare::openInApp(const std::string& link) { debug("share: would open " + link + " in its app"); }

}  // namespace platform
