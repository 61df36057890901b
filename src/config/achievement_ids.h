// The game's achievements as the game-service accounts define them: each one's short name, its
// identifier on Android (the account's value) and the steps it takes to complete there (1 for
// a one-off). On iOS the identifier is "korba_" and the name, and progress is a percentage.
// The Android identifiers are those the desktop's own network answers to; a device build takes
// its account's values in their place.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace comm {

struct AchievementDefinition {
    const char* name;
    const char* androidId;
    int steps;
};

inline constexpr AchievementDefinition achievementDefinitions[] = {
    {"stars10", "CgkIqPb5tL4NEAIQAQ", 10},    {"stars20", "CgkIqPb5tL4NEAIQAg", 20},
    {"stars50", "CgkIqPb5tL4NEAIQAw", 50},    {"stars100", "CgkIqPb5tL4NEAIQBA", 100},
    {"stars200", "CgkIqPb5tL4NEAIQBQ", 200},  {"stars300", "CgkIqPb5tL4NEAIQBg", 300},
    {"stars500", "CgkIqPb5tL4NEAIQBw", 500},  {"journey", "CgkIqPb5tL4NEAIQCA", 1},
    {"packClear", "CgkIqPb5tL4NEAIQCQ", 1},   {"share", "CgkIqPb5tL4NEAIQCg", 1},
    {"askHelp", "CgkIqPb5tL4NEAIQCw", 1},     {"manyHints", "CgkIqPb5tL4NEAIQDA", 1},
    {"level1Shot", "CgkIqPb5tL4NEAIQDQ", 1},  {"addicted", "CgkIqPb5tL4NEAIQDg", 1},
    {"courious", "CgkIqPb5tL4NEAIQDw", 1},    {"follower", "CgkIqPb5tL4NEAIQEA", 1},
    {"gen", "CgkIqPb5tL4NEAIQEQ", 30},        {"adb", "CgkIqPb5tL4NEAIQEg", 30},
    {"tv", "CgkIqPb5tL4NEAIQEw", 10},         {"cam", "CgkIqPb5tL4NEAIQFA", 10},
    {"map", "CgkIqPb5tL4NEAIQFQ", 10},        {"sport", "CgkIqPb5tL4NEAIQFg", 10},
    {"logo", "CgkIqPb5tL4NEAIQFw", 10},       {"islam", "CgkIqPb5tL4NEAIQGA", 10},
};

inline constexpr std::string_view iosAchievementPrefix = "korba_";

// The definition of a short name; null when none has it.
const AchievementDefinition* findAchievement(std::string_view name);
// The definition an identifier of the platform stands for; null when none.
const AchievementDefinition* achievementWithId(std::string_view identifier, bool ios);

// Name → Android identifier, for every achievement.
std::map<std::string, std::string> androidAchievementIds();

}  // namespace comm
