// Progress restore: turns the player's best score on the game network (their total stars when
// it was sent) back into solved levels, after an intro dialog and under a waiting dialog, and
// tells the outcome in one of the result dialogs.
#pragma once

#include <string>

#include "scenes/game_context.h"

namespace platform {
struct PlayerScore;
}

namespace nav {

class ProgressRestore {
public:
    explicit ProgressRestore(GameContext& context) : context_(context) {}

    // Shows the intro dialog; its button goes on with the restore.
    void start();

    // A score read the network never answers ends in the error dialog after this long.
    static constexpr int answerTimeoutMs = 15000;

    // What a stored score does to local progress.
    enum class Outcome { restored, unchanged, notFound, failed };
    struct Result {
        Outcome outcome = Outcome::notFound;
        int stars = 0;  // restored: the stars put back, a multiple of 3
    };
    // Pure rule: the answer for `leaderboardId` against the local total of stars.
    static Result judge(const platform::PlayerScore& answer, const std::string& leaderboardId, int localTotal);

private:
    void waitAndSignIn();
    void readScore();
    void answered(const platform::PlayerScore& answer, int localTotal);

    GameContext& context_;
    // iOS: a sign-in started here is still being waited for.
    bool signInPending_ = false;
};

}  // namespace nav
