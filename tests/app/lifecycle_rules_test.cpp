/*
 * Pins down the decisions taken at launch and resume: automatic login, starting a new session,
 * setting up notifications, considering the daily gift and handing over a notification's message.
 * The rules take all their facts as arguments, so the tests need no app, store or clock. Most of
 * the values sit right at a threshold, to show on which side equality falls.
 */
#include "app/lifecycle_rules.h"

#include <gtest/gtest.h>

namespace comm {
namespace {

TEST(LifecycleRulesTest, AutomaticLoginNeedsLevelAndNoRecentOrRepeatedRefusal) {
    // The defaults of a first launch: level 100, login level 3, nothing refused.
    const AutoLoginFacts fresh{false, 100, 3, std::nullopt, 200, 0};
    EXPECT_TRUE(shouldAutoLogin(fresh));

    // The facts are positional: the override flag, the level, the login level, the seconds since
    // the last refusal, the seconds to wait and the number of refusals. The wait must be exceeded,
    // so 200 still blocks and 201 does not. Three refusals block even after 5000 s. In the last
    // row the flag alone outweighs a low level, a fresh refusal and nine refusals.
    struct Case {
        const char* what;
        AutoLoginFacts facts;
        bool login;
    } cases[] = {
        {"below the login level", {false, 2, 3, std::nullopt, 200, 0}, false},
        {"at the login level", {false, 3, 3, std::nullopt, 200, 0}, true},
        {"refused just now", {false, 100, 3, 0, 200, 1}, false},
        {"refused 200 s ago", {false, 100, 3, 200, 200, 1}, false},
        {"refused 201 s ago", {false, 100, 3, 201, 200, 1}, true},
        {"refused three times", {false, 100, 3, 5000, 200, 3}, false},
        {"review window open", {true, 0, 3, 0, 200, 9}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(shouldAutoLogin(c.facts), c.login) << c.what;
}

TEST(LifecycleRulesTest, ResumeAfterMoreThanTheSessionLengthStartsANewSession) {
    EXPECT_FALSE(resumeStartsNewSession(0, 40));
    // A pause of exactly the session length still continues the session.
    EXPECT_FALSE(resumeStartsNewSession(40, 40));
    EXPECT_TRUE(resumeStartsNewSession(41, 40));
    EXPECT_TRUE(resumeStartsNewSession(std::nullopt, 40));  // never suspended
}

TEST(LifecycleRulesTest, OpenNotificationsAndDailyGiftThresholds) {
    EXPECT_TRUE(shouldSetUpOpenNotifications(100, 4));  // a first launch: 101 ≥ 4
    // One is added to the first number before comparing: 3 + 1 reaches 4, but 2 + 1 does not.
    EXPECT_TRUE(shouldSetUpOpenNotifications(3, 4));
    EXPECT_FALSE(shouldSetUpOpenNotifications(2, 4));
    EXPECT_TRUE(dailyGiftConsidered(19, 20));
    // The limit itself is already too much, unlike in the rule above.
    EXPECT_FALSE(dailyGiftConsidered(20, 20));
}

TEST(LifecycleRulesTest, OnlyTheAppsOwnNotificationsAreHandedOver) {
    using nlohmann::json;
    const json custom = {{"msgType", "news"}};
    EXPECT_EQ(launchNotificationMessage({{"notification", {{"type", "remote"}, {"custom", custom}}}}),
              custom);
    EXPECT_EQ(launchNotificationMessage({{"notification", {{"type", "local"}, {"custom", custom}}}}), custom);
    // A message needs an object with a "notification" object, a type of "remote" or "local", and a
    // "custom" that is itself an object. Anything else gives an empty result rather than an
    // exception.
    const json ignored[] = {
        json::object(),
        {{"notification", {{"type", "remote"}}}},
        {{"notification", {{"type", "remote"}, {"custom", "text"}}}},
        {{"notification", {{"type", "other"}, {"custom", custom}}}},
        {{"notification", "remote"}},
        json::array(),
    };
    for (const json& arguments : ignored)
        EXPECT_FALSE(launchNotificationMessage(arguments)) << arguments.dump();
}

}  // namespace
}  // namespace comm
