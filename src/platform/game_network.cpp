/*
 * Stands in for a game network by describing each request on the debug console. The methods here
 * keep no state and drop the callbacks they are given, so a caller must not wait for an answer.
 */
#include "platform/game_network.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

// The callback is left unnamed and is not called, as no sign-in takes place.
void ConsoleGameNetwork::login(bool startedByUser, std::function<void()>) {
    debug(std::string("game network: would sign in") +
          (startedByUser ? " for the player" : " automatically"));
}

void ConsoleGameNetwork::setRefreshOnResume(bool refresh) {
    debug(std::string("game network: would ") + (refresh ? "" : "not ") + "sign in again on resume");
}

void ConsoleGameNetwork::showLeaderboards(const std::string& leaderboardId) {
    debug("game network: would show the leaderboard " + leaderboardId);
}

void ConsoleGameNetwork::showAchievements() { debug("game network: would show the achievements"); }

void ConsoleGameNetwork::setHighScore(const std::string& leaderboardId, int score) {
    debug("game network: would submit the score " + std::to_string(score) + " to " + leaderboardId);
}

// Presence decides the wording, not the value: an amount of 0 still reads " by 0.000000", as
// std::to_string prints six decimals.
void ConsoleGameNetwork::unlockAchievement(const std::string& identifier, std::optional<double> amount) {
    debug("game network: would unlock " + identifier +
          (amount ? " by " + std::to_string(*amount) : std::string(" outright")));
}

// No entry is delivered, not even one with an error text.
void ConsoleGameNetwork::loadLocalPlayerScore(const std::string& leaderboardId,
                                              std::function<void(const PlayerScore&)>) {
    debug("game network: would ask " + leaderboardId + " for the player's rank");
}

}  // namespace platform
