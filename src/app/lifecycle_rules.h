// The decisions the app shell takes at start-up and on app events, as plain functions of the
// values they read, so the rules can be checked without building the modules behind them.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace comm {

struct AutoLoginFacts {
    bool reviewWindowOpen = false;                    // the review window of mode 2 (iOS only)
    int maxSolvedLevel = 0;                           // setting maxSolvedLevelKey
    int gcAutoLoginLevel = 0;                         // config
    std::optional<std::int64_t> secondsSinceRefused;  // the last "gcWasRefused", if any
    int gcRefuseMemorySec = 0;                        // config
    int refusedCount = 0;                             // "gcWasRefused" in all
};

// Whether start-up schedules the automatic game-network login.
bool shouldAutoLogin(const AutoLoginFacts& facts);

// An event "occurred within the last n seconds" when it happened n seconds ago or less.
bool occurredWithin(std::optional<std::int64_t> secondsAgo, std::int64_t seconds);

// A resume starts a new play session unless the app was suspended within sessionLength
// seconds.
bool resumeStartsNewSession(std::optional<std::int64_t> secondsSinceSuspended, int sessionLength);

// Start-up sets up notifications for "open" once the level being played reaches the
// configured one.
bool shouldSetUpOpenNotifications(int maxSolvedLevel, int showOpenNotiLevel);

// The launch check of the daily gift runs only below the configured number of coins.
bool dailyGiftConsidered(int coins, int dailyGiftEnabled);

// The `custom` record of the notification that launched the app, when it is one of the app's
// own ("remote" or "local" with a `custom` record); anything else is ignored.
std::optional<nlohmann::json> launchNotificationMessage(const nlohmann::json& launchArguments);

}  // namespace comm
