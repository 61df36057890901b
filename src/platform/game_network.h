// The game-network service: sign-in (asked for by the player or automatic), the leaderboard of
// total stars and the platform's own leaderboard and achievement views.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The player's own entry in a leaderboard, as the network answers it: an error text when it
// could not tell (the player is not signed in), else the board it is for, the score and the
// rank when known.
struct PlayerScore {
    std::string leaderboardId{};
    int score = 0;
    std::optional<int> rank{};
    std::optional<std::string> errorType{};
};

class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    virtual bool isConnected() = 0;
    // `onSignedIn`, when given, is called after a successful sign-in, after the login listener.
    virtual void login(bool startedByUser, std::function<void()> onSignedIn = {}) = 0;
    // Told each time a sign-in succeeds; an empty listener stops the calls.
    virtual void setLoginListener(std::function<void()> onLoggedIn) = 0;
    // Told the player's refusal count right after a refused sign-in is recorded; an empty
    // listener stops the calls.
    virtual void setRefuseListener(std::function<void(int refusals)> onRefused) = 0;
    // iOS: sign in again when the app comes back to the foreground.
    virtual void setRefreshOnResume(bool refresh) = 0;
    virtual void showLeaderboards(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    virtual void setHighScore(const std::string& leaderboardId, int score) = 0;
    // Without an amount the achievement is unlocked outright; with one, progress is added (a
    // percentage on iOS, steps on Android).
    virtual void unlockAchievement(const std::string& identifier, std::optional<double> amount) = 0;
    // The name the sign-in and restore dialogs give the service: the platform network's own name on
    // a device, the game's Arabic name for its desktop network.
    virtual std::string serviceName() const = 0;
    // Answers with the player's entry; a read that fails otherwise gets no answer.
    virtual void loadLocalPlayerScore(const std::string& leaderboardId,
                                      std::function<void(const PlayerScore&)> onLoaded) = 0;
};

}  // namespace platform
