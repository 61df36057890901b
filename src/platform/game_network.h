// The game-network service: sign-in (asked for by the player or automatic), the leaderboard of
// total stars and the platform's own leaderboard and achievement views.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    virtual bool isConnected() = 0;
    virtual void login(bool startedByUser) = 0;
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
    // Answers with the player's rank and score when the network knows them.
    virtual void loadLocalPlayerScore(const std::string& leaderboardId,
                                      std::function<void(std::optional<int> rank, int score)> onLoaded) = 0;
};

// Desktop stand-in until the desktop game network is built: says on the console what it would
// have done; it never signs in, so no listener is ever called.
class ConsoleGameNetwork final : public GameNetwork {
public:
    bool isConnected() override { return false; }
    void login(bool startedByUser) override;
    void setLoginListener(std::function<void()>) override {}
    void setRefuseListener(std::function<void(int)>) override {}
    void setRefreshOnResume(bool refresh) override;
    void showLeaderboards(const std::string& leaderboardId) override;
    void showAchievements() override;
    void setHighScore(const std::string& leaderboardId, int score) override;
    void loadLocalPlayerScore(const std::string& leaderboardId,
                              std::function<void(std::optional<int>, int)>) override;
};

}  // namespace platform
