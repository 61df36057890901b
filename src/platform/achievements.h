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
};

// Desktop stand-in until the achievements are built: says on the console what it would have
// counted and counts nothing.
class ConsoleAchievements final : public Achievements {
public:
    void unlock(const std::string& name) override;
    void logoTapped() override;
    void updateStars(int total) override;
    void allQuestionsSolved(int level) override;
    bool questionOpened(int level, const std::string& clueId) override;
    void firstOpenSolved(const std::string& type) override;
};

}  // namespace platform
