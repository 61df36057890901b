// The game network of the desktop: it asks the player to sign in with a dialog of the game
// (accept or cancel, a cancel remembered as "gcWasRefused"), keeps the leaderboard scores and
// the achievements in the documents folder (store "gameNetwork") and shows both as dialogs.
// Once the player has accepted, later sign-ins, automatic ones too, succeed at once. The
// other players of the leaderboard are those of the store's "players" list. Signed out, the
// views show nothing: the game asks for the sign-in itself.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/game_network.h"

namespace comm {
class DataSaver;
class DataSavers;
class EventRecorder;
}  // namespace comm

namespace engine {
class SceneManager;
class Scope;
}  // namespace engine

namespace dialogs {

inline constexpr const char* gameNetworkStore = "gameNetwork";

class DesktopGameNetwork final : public platform::GameNetwork {
public:
    // `ios` picks the service the device would have: its name and how achievements count.
    DesktopGameNetwork(engine::SceneManager& scenes, engine::Scope& appScope, comm::DataSavers& stores,
                       comm::EventRecorder& recorder, bool ios);

    bool isConnected() override { return connected_; }
    void login(bool startedByUser, std::function<void()> onSignedIn) override;
    void setLoginListener(std::function<void()> onLoggedIn) override { loginListener_ = std::move(onLoggedIn); }
    void setRefuseListener(std::function<void(int)> onRefused) override { refuseListener_ = std::move(onRefused); }
    void setRefreshOnResume(bool) override {}
    // The desktop keeps its own network, so it names it as the game does, not as a device would.
    std::string serviceName() const override;
    void showLeaderboards(const std::string& leaderboardId) override;
    void showAchievements() override;
    void setHighScore(const std::string& leaderboardId, int score) override;
    void unlockAchievement(const std::string& identifier, std::optional<double> amount) override;
    void loadLocalPlayerScore(const std::string& leaderboardId,
                              std::function<void(const platform::PlayerScore&)> onLoaded) override;

    // The player's rank on the board: 1 + the players with a higher score.
    int rankOf(const std::string& leaderboardId) const;

    // A seed of the store, to play a given leaderboard: {"score": the player's score on the
    // game's board, "players": [{"name": text, "score": n}, ...], "signedIn": whether the player
    // signed in before}, each part optional. What is wrong with one, or nothing.
    static std::optional<std::string> seedError(const nlohmann::json& seed);
    // Writes a seed that has no error over what the store holds.
    void seed(const nlohmann::json& seed, const std::string& leaderboardId);

private:
    void answered(bool accepted, std::function<void()> onSignedIn);
    int scoreOf(const std::string& leaderboardId) const;
    // Steps an achievement takes to complete: a percentage on iOS, its own steps on Android.
    double completeAt(const std::string& identifier) const;
    std::string identifierOf(const char* name) const;

    engine::SceneManager& scenes_;
    engine::Scope& appScope_;
    comm::DataSaver& store_;
    comm::EventRecorder& recorder_;
    bool ios_;
    bool connected_ = false;
    // Alive while the prompt can still be answered: a prompt that another overlay replaced is
    // gone with it, and the next request asks again.
    std::weak_ptr<int> prompt_;
    std::function<void()> loginListener_;
    std::function<void(int)> refuseListener_;
};

}  // namespace dialogs
