// The game's achievements on the game network: one-off unlocks, progress by clue category and
// by total stars, and the taps on the maker's logo. What is earned while the player is signed
// out waits in the store "aches" and is sent at the next sign-in (`submit`). It also remembers
// which clues of the newest level were opened, for the first-open credit.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/achievements.h"

class AppSettings;
class NetworkClock;

namespace comm {
class DataSaver;
class DataSavers;
}  // namespace comm

namespace platform {
class GameNetwork;
}

namespace achievements {

inline constexpr const char* storeName = "aches";

// The seven star milestones, lowest first.
inline constexpr int starMilestones[] = {10, 20, 50, 100, 200, 300, 500};

// What `updateStars` sends to one milestone: a percentage of it on iOS, the stars gained since
// the last report (capped at the milestone) on Android; 0 sends nothing.
double starProgress(bool ios, int milestone, int lowerMilestone, int reported, int total);

class GameAchievements final : public platform::Achievements {
public:
    // `androidIds`: achievement name → the game service's identifier on Android; names not in
    // it are not sent there. On iOS an achievement's identifier is "korba_" and its name.
    GameAchievements(comm::DataSavers& stores, AppSettings& settings, const NetworkClock& clock,
                     platform::GameNetwork& network, bool ios, std::map<std::string, std::string> androidIds);

    void unlock(const std::string& name) override { unlock(name, std::nullopt); }
    // With an amount: progress added to what waits for the same achievement.
    void unlock(const std::string& name, std::optional<double> amount);
    void logoTapped() override;
    void updateStars(int total) override;
    void allQuestionsSolved(int level) override;
    bool questionOpened(int level, const std::string& clueId) override;
    void firstOpenSolved(const std::string& type) override;
    void aggregateOpens(int days) override;
    void submit() override;

private:
    std::optional<std::string> identifier(const std::string& name) const;

    comm::DataSaver& store_;
    AppSettings& settings_;
    const NetworkClock& clock_;
    platform::GameNetwork& network_;
    bool ios_;
    std::map<std::string, std::string> androidIds_;
};

}  // namespace achievements
