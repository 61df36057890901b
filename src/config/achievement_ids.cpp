/*
 * Looks achievements up in the constant definition table by linear search, by short name or by
 * platform identifier, and returned pointers stay valid for the whole run.
 */
#include "config/achievement_ids.h"

namespace comm {

const AchievementDefinition* findAchievement(std::string_view name) {
    for (const AchievementDefinition& definition : achievementDefinitions) {
        if (name == definition.name) return &definition;
    }
    return nullptr;
}

const AchievementDefinition* achievementWithId(std::string_view identifier, bool ios) {
    if (ios) {
        // The prefix must be checked before it is cut off: "korba_stars10" becomes "stars10",
        // while a bare "stars10" is no identifier and gives null.
        if (!identifier.starts_with(iosAchievementPrefix)) return nullptr;
        return findAchievement(identifier.substr(iosAchievementPrefix.size()));
    }
    for (const AchievementDefinition& definition : achievementDefinitions) {
        if (identifier == definition.androidId) return &definition;
    }
    return nullptr;
}

std::map<std::string, std::string> androidAchievementIds() {
    std::map<std::string, std::string> ids;
    for (const AchievementDefinition& definition : achievementDefinitions) ids[definition.name] = definition.androidId;
    return ids;
}

}  // namespace comm
