// The achievements the game network keeps: unlocked by name or earned from counts (stars, fully
// solved levels, first-open solves by type, taps on the logo).
#pragma once

#include <string>

namespace platform {

class Achievements {
public:
    virtual ~Achievements() = default;
    virtual void unlock(const std::string& name) = 0;
    virtual void logoTapped() = 0;
    virtual void updateStars(int total) = 0;
    virtual void allQuestionsSolved(int level) = 0;
    // True when this is the first opening of the clue at the player's highest opened level.
    virtual bool questionOpened(int level, const std::string& clueId) = 0;
    virtual void firstOpenSolved(const std::string& type) = 0;
    // The game was opened on `days` consecutive days.
    virtual void aggregateOpens(int days) = 0;
    // Sends what was earned while signed out; called after each sign-in.
    virtual void submit() = 0;
};

}  // namespace platform
