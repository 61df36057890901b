/*
 * Holds the start-up and resume decisions as functions without state: the caller gathers ages,
 * counts and settings, and the answer depends on those alone. The login and session rules both
 * rest on occurredWithin, so they treat the boundary second and a missing event alike.
 */
#include "app/lifecycle_rules.h"

namespace comm {

bool occurredWithin(std::optional<std::int64_t> secondsAgo, std::int64_t seconds) {
    return secondsAgo && *secondsAgo <= seconds;
}

// An open review window skips the other tests. Otherwise a memory of 200 seconds blocks a refusal
// 200 seconds old but not one of 201, and a third refusal blocks at any age.
bool shouldAutoLogin(const AutoLoginFacts& facts) {
    if (facts.reviewWindowOpen) return true;
    return facts.maxSolvedLevel >= facts.gcAutoLoginLevel &&
           !occurredWithin(facts.secondsSinceRefused, facts.gcRefuseMemorySec) && facts.refusedCount < 3;
}

// With no recorded suspension the answer is true.
bool resumeStartsNewSession(std::optional<std::int64_t> secondsSinceSuspended, int sessionLength) {
    return !occurredWithin(secondsSinceSuspended, sessionLength);
}

// The level being played is one past the last solved, so a setting of 4 is met once level 3 is
// solved.
bool shouldSetUpOpenNotifications(int maxSolvedLevel, int showOpenNotiLevel) {
    return maxSolvedLevel + 1 >= showOpenNotiLevel;
}

bool dailyGiftConsidered(int coins, int dailyGiftEnabled) { return coins < dailyGiftEnabled; }

std::optional<nlohmann::json> launchNotificationMessage(const nlohmann::json& launchArguments) {
    if (!launchArguments.is_object()) return std::nullopt;
    auto notification = launchArguments.find("notification");
    if (notification == launchArguments.end() || !notification->is_object()) return std::nullopt;
    auto type = notification->find("type");
    if (type == notification->end() || !type->is_string()) return std::nullopt;
    if (*type != "remote" && *type != "local") return std::nullopt;
    auto custom = notification->find("custom");
    if (custom == notification->end() || !custom->is_object()) return std::nullopt;
    return *custom;
}

}  // namespace comm
