/*
 * Names the store page that would open on the debug console; no browser or store is started.
 */
#include "platform/store_links.h"

#include "engine/base/console.h"

namespace platform {

void ConsoleStoreLinks::open(const std::string& link) { engine::debug("store: would open " + link); }

void ConsoleStoreLinks::openPromotedGame() { engine::debug("store: would open the promoted game's page"); }

}  // namespace platform
