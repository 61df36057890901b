#include "platform/game_network.h"

#include <string>

#include "engine/base/console.h"

namespace platform {

void ConsoleGameNetwork::setRefreshOnResume(bool refresh) {
    engine::debug(std::string("game network: would ") + (refresh ? "" : "not ") + "sign in again on resume");
}

void ConsoleGameNetwork::login(bool startedByUser) {
    engine::debug(std::string("game network: would sign in") +
                  (startedByUser ? " for the player" : " automatically"));
}

}  // namespace platform
