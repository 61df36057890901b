// What a board's stars going up brings: the progress markers and their reports before the
// board shows, then the stars flying into the header and the completion card, the new-pack or
// the new-level banner. Also the reminders set when a clue is left unsolved.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/group.h"
#include "engine/display/image.h"

class Clue;
class Crossword;
struct GameContext;

namespace engine {
class Scope;
}
namespace platform {
class Notifications;
}

namespace play {

// The first 3 (step 1), 5 (step 2) or all characters of the answer, "__" when cut short.
std::string answerPreview(const std::string& answer, int step);
// Whether the card shows the player's rank: only a fresh rank, close to the current total.
bool showRankLine(bool starsWentUp, bool showRankInGame, int totalStars, int rankOnLevel);
// Replaces the pending reminders by three about this clue, after 3, 7 and 14 days.
void makeLocalNotification(platform::Notifications& notifications, const Clue& clue);

class LevelCompletion {
public:
    // `scope` and `view` are the board screen's.
    LevelCompletion(GameContext& context, engine::Scope& scope, engine::Group& view, int level,
                    Crossword& board, float scaleRatio, std::function<void()> leaveToLevels);

    // Before the board shows: the progress markers, the reports and the scores of a gain.
    void updateProgress();
    // Once it shows (only while `visible` says so): stars into the header, then the card or a
    // banner. `headerStars` are the header's star images 1 to 3.
    void newSolvedEffects(const std::array<engine::Ref<engine::Image>, 3>& headerStars);

    const std::optional<int>& oldStars() const { return oldStars_; }
    const std::optional<int>& newStars() const { return newStars_; }

    void grantStar(int oldStars, int newStars, const std::array<engine::Ref<engine::Image>, 3>& headerStars);
    void showLevelCompleted(std::optional<int> openedPack);
    void showNewGroupOpened();
    void showNewLevelOpened();

private:
    void refreshRank(int total);

    GameContext& context_;
    engine::Scope& scope_;
    engine::Group& view_;
    int level_;
    Crossword& board_;
    float scaleRatio_;
    std::function<void()> leaveToLevels_;
    std::optional<int> oldStars_, newStars_, newGroupOpened_;
};

}  // namespace play
