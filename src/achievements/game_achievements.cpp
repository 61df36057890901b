/*
 * Reports achievements to the game network and remembers what could not be sent. One-off and
 * stepwise achievements end in `unlock`, which sends at once or leaves the entry in a pending
 * object that `submit` empties. Stars go another way: `updateStars` compares the new total with
 * the one last reported in the settings, so stars earned while disconnected show up as a larger
 * difference later. `questionOpened` must run for a level before `allQuestionsSolved`, which reads
 * the state it stores.
 */
#include "achievements/game_achievements.h"

#include <algorithm>
#include <iterator>

#include "config/achievement_ids.h"
#include "config/network_clock.h"
#include "platform/game_network.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"

namespace achievements {
namespace {

constexpr const char* openedLevelKey = "openedLevel";
constexpr const char* openedQsKey = "openedQs";
constexpr const char* allQsFirstOpenKey = "allQsFirstOpen";
constexpr const char* pendingKey = "achIdToInc";
constexpr const char* logoTapsKey = "logoTappedCount";
constexpr int countedLogoTaps = 5;
constexpr int level1ShotFrom = 12;

// An entry of `true` waits for a plain unlock and has no amount, so it comes back empty and is
// sent without one.
std::optional<double> pendingAmount(const nlohmann::json& entry) {
    if (entry.is_number()) return entry.get<double>();
    return std::nullopt;
}

}  // namespace

// With 15 stars reported and 25 now, Android sends nothing to milestone 10, 5 to 20 and 25 to 50.
// The 50 gets the whole total because 15 is below its lower neighbour 20, so no earlier report
// counted towards it; 100 gets nothing until the total reaches 50. On iOS the 20 is capped at 100
// and the 50 gets 50.
double starProgress(bool ios, int milestone, int lowerMilestone, int reported, int total) {
    if (reported >= milestone || total < lowerMilestone) return 0;
    if (ios) return std::min(total * 100.0 / milestone, 100.0);
    if (lowerMilestone <= reported) return std::min(total - reported, milestone - reported);
    return std::min(total, milestone);
}

GameAchievements::GameAchievements(comm::DataSavers& stores, AppSettings& settings, const NetworkClock& clock,
                                   platform::GameNetwork& network, bool ios,
                                   std::map<std::string, std::string> androidIds)
    : store_(stores.open(storeName)),
      settings_(settings),
      clock_(clock),
      network_(network),
      ios_(ios),
      androidIds_(std::move(androidIds)) {}

std::optional<std::string> GameAchievements::identifier(const std::string& name) const {
    if (ios_) return std::string(comm::iosAchievementPrefix) + name;
    const auto found = androidIds_.find(name);
    if (found == androidIds_.end()) return std::nullopt;
    return found->second;
}

// Amounts add up while disconnected: 25 after a waiting 20 is stored as 45, and the next connected
// call for that achievement sends its own amount plus 45 and removes the entry.
void GameAchievements::unlock(const std::string& name, std::optional<double> amount) {
    const auto id = identifier(name);
    if (!id) return;
    nlohmann::json pending = store_.get(pendingKey, nlohmann::json::object());
    // Looking up a key in a stored value that is not an object would throw, so such a value is
    // replaced.
    if (!pending.is_object()) pending = nlohmann::json::object();
    if (amount) *amount += pendingAmount(pending.value(*id, nlohmann::json())).value_or(0);
    if (network_.isConnected()) {
        network_.unlockAchievement(*id, amount);
        if (pending.erase(*id) > 0) store_.set(pendingKey, pending);
        return;
    }
    pending[*id] = amount ? nlohmann::json(*amount) : nlohmann::json(true);
    store_.set(pendingKey, pending);
}

// The connection is not checked here and the pending object is emptied after the loop, so call it
// only once the player is signed in.
void GameAchievements::submit() {
    const nlohmann::json pending = store_.get(pendingKey, nlohmann::json::object());
    if (!pending.is_object() || pending.empty()) return;
    for (const auto& [id, entry] : pending.items()) network_.unlockAchievement(id, pendingAmount(entry));
    store_.set(pendingKey, nlohmann::json::object());
}

// Taps count only while the clock is synced, and only up to the fifth. The second unlocks one
// achievement; the fourth and fifth both send the other.
void GameAchievements::logoTapped() {
    if (!clock_.isSynced()) return;
    const auto taps = store_.get(logoTapsKey, 0);
    const int count = taps.is_number_integer() ? taps.get<int>() : 0;
    if (count >= countedLogoTaps) return;
    store_.set(logoTapsKey, count + 1);
    if (count + 1 == 2) unlock("courious");
    if (count + 1 >= 4) unlock("follower");
}

void GameAchievements::updateStars(int total) {
    // Leaving before the total is saved keeps these stars unreported, so a later connected call
    // still includes them.
    if (!network_.isConnected()) return;
    const int reported = static_cast<int>(settings_.getInt(AppSettings::Ach_GainedStars));
    if (total <= reported) return;
    for (auto it = std::rbegin(starMilestones); it != std::rend(starMilestones); ++it) {
        const int lower = std::next(it) == std::rend(starMilestones) ? 0 : *std::next(it);
        const double amount = starProgress(ios_, *it, lower, reported, total);
        if (amount > 0) {
            if (const auto id = identifier("stars" + std::to_string(*it))) network_.unlockAchievement(*id, amount);
        }
    }
    // Saved after the loop, since each milestone is measured against the previous report.
    settings_.set(AppSettings::Ach_GainedStars, total);
}

// True means the clue is opened for the first time on the newest level. With level 3 stored, a
// clue of level 2 gives false and changes nothing, while one of level 4 starts an empty record.
bool GameAchievements::questionOpened(int level, const std::string& clueId) {
    const auto stored = store_.get(openedLevelKey, 1);
    int openedLevel = stored.is_number_integer() ? stored.get<int>() : 1;
    if (level < openedLevel) return false;
    nlohmann::json opened = store_.get(openedQsKey, nlohmann::json::object());
    bool allFirst = store_.get(allQsFirstOpenKey, true) == true;
    if (level > openedLevel || !opened.is_object()) {
        openedLevel = level;
        opened = nlohmann::json::object();
        allFirst = true;
    }
    const bool repeat = opened.contains(clueId);
    // One repeated clue spoils the flag for the whole level; only a newer level, or an unreadable
    // record, sets it again.
    if (repeat) allFirst = false;
    opened[clueId] = 1;
    store_.set(openedLevelKey, openedLevel, true);
    store_.set(allQsFirstOpenKey, allFirst, true);
    store_.set(openedQsKey, opened);
    return !repeat;
}

void GameAchievements::allQuestionsSolved(int level) {
    // The default of 1 cannot match here, because the level is already at least 12.
    if (level < level1ShotFrom || store_.get(openedLevelKey, 1) != level) return;
    if (store_.get(allQsFirstOpenKey, true) == true) unlock("level1Shot");
}

void GameAchievements::firstOpenSolved(const std::string& type) {
    const comm::AchievementDefinition* definition = comm::findAchievement(type);
    if (!definition) return;
    // A definition with 4 steps adds 25 percent per call on iOS and one step on Android.
    unlock(type, ios_ ? 100.0 / definition->steps : 1.0);
}

void GameAchievements::aggregateOpens(int days) {
    if (days >= 5) unlock("addicted");
}

}  // namespace achievements
