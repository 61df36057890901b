/*
 * Stands in for a game network by printing what each achievement call would have done. No count or
 * name is kept between calls, so nothing is ever earned here.
 */
#include "platform/achievements.h"

#include "engine/base/console.h"

namespace platform {

using engine::debug;

void ConsoleAchievements::unlock(const std::string& name) { debug("achievements: would unlock " + name); }

void ConsoleAchievements::logoTapped() { debug("achievements: would count a tap on the logo"); }

void ConsoleAchievements::updateStars(int total) {
    debug("achievements: would count " + std::to_string(total) + " stars");
}

void ConsoleAchievements::allQuestionsSolved(int level) {
    debug("achievements: would count level " + std::to_string(level) + " as fully solved");
}

bool ConsoleAchievements::questionOpened(int level, const std::string& clueId) {
    debug("achievements: would count the opening of " + clueId + " on level " + std::to_string(level));
    // With no record of openings, the answer is a constant false: the caller is never told that an
    // opening was the first.
    return false;
}

void ConsoleAchievements::firstOpenSolved(const std::string& type) {
    debug("achievements: would credit a first-open solve of the type " + type);
}

}  // namespace platform
