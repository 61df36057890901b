/*
 * Checks which unlocks reach a fake game network and which wait in the store. Unlocks earned while
 * signed out collect under achIdToInc until submit, or a further step of the same achievement,
 * sends them signed in. Star totals, first openings and logo taps have records of their own that
 * decide what is still new. One test plays a whole level with the game's own achievements; the
 * others call the class or its star arithmetic directly. Setting fakes.connected stands for
 * signing in.
 */
#include "achievements/game_achievements.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/level_stars.h"
#include "scenes/game_world.h"
#include "storage/app_settings.h"

namespace achievements {
namespace {

using game_testing::GameWorld;
using testing_support::Calls;

// The achievements of one platform on the world's store, settings and clock, sending through
// the fake game network.
struct Fixture {
    // The table gives Android its ids by name. On iOS the id is built instead, as korba_ followed
    // by the name.
    explicit Fixture(bool ios)
        : ios(ios),
          aches(world.app->stores, world.app->settings, world.app->networkClock, *world.app->platform.gameNetwork,
                ios, {{"gen", "ANDROID_GEN_ID_0001"}, {"stars10", "A10"}, {"stars20", "A20"}, {"stars50", "A50"},
                      {"stars100", "A100"}, {"courious", "ACUR"}, {"follower", "AFOL"}, {"level1Shot", "A1SHOT"}}) {}
    // The fakes record calls of many kinds, so the unlocks are picked out by prefix, in the order
    // they were made.
    Calls sent() {
        Calls out;
        for (const auto& call : world.fakes.calls)
            if (call.rfind("unlockAchievement", 0) == 0) out.push_back(call);
        return out;
    }
    // Reads through the current app's store each time, so it shows what was saved, also after a
    // restart.
    nlohmann::json pending() { return world.app->stores.open(storeName).get("achIdToInc"); }

    bool ios;
    // Members are initialised in the order declared, and aches takes references from world.app, so
    // world must stay above it.
    GameWorld world;
    GameAchievements aches;
};

TEST(GameAchievements, EarnedWhileSignedOutArriveOnceAtTheNextSignIn) {
    for (bool ios : {true, false}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        Fixture f(ios);
        f.aches.firstOpenSolved("gen");
        f.aches.firstOpenSolved("gen");
        f.aches.unlock("level1Shot");
        // Android has no id for this name and queues nothing, while iOS can build an id from any
        // name and does queue it.
        f.aches.unlock("noSuchOnAndroid");
        EXPECT_TRUE(f.sent().empty());
        const std::string gen = ios ? "korba_gen" : "ANDROID_GEN_ID_0001";
        const std::string shot = ios ? "korba_level1Shot" : "A1SHOT";
        // iOS counts in percent, with 100/30 for each first opening, so two make about 6.67.
        // Android counts steps, so two make 2.
        EXPECT_NEAR(f.pending()[gen].get<double>(), ios ? 200.0 / 30 : 2, 1e-9);
        // A plain unlock is stored as true instead of a number, and is later sent without an
        // amount.
        EXPECT_EQ(f.pending()[shot], true);
        EXPECT_EQ(f.pending().contains("korba_noSuchOnAndroid"), ios);

        // The queue is in the store: a later launch sends it.
        f.world.restart();
        // This instance never saw the unlocks being earned, so what it sends can only come from
        // the store.
        GameAchievements again(f.world.app->stores, f.world.app->settings, f.world.app->networkClock,
                               *f.world.app->platform.gameNetwork, ios,
                               {{"gen", "ANDROID_GEN_ID_0001"}, {"level1Shot", "A1SHOT"}});
        f.world.fakes.connected = true;
        again.submit();
        // The second submit must find nothing left, since each unlock is expected once.
        again.submit();
        Calls sent = f.sent();
        // Both lists are sorted because the order in which the queue is sent does not matter here.
        std::sort(sent.begin(), sent.end());
        Calls expected{"unlockAchievement " + gen + " " + std::to_string(ios ? 200.0 / 30 : 2.0),
                       "unlockAchievement " + shot};
        if (ios) expected.push_back("unlockAchievement korba_noSuchOnAndroid");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(f.pending().empty());
    }
}

TEST(GameAchievements, ProgressEarnedWhileSignedInAddsWhatWaited) {
    Fixture f(false);
    f.aches.firstOpenSolved("gen");
    f.world.fakes.connected = true;
    f.aches.firstOpenSolved("gen");
    // The waiting step and the new one go out as a single call of 2, not as two calls of 1, and
    // the queue is emptied.
    EXPECT_EQ(f.sent(), Calls{"unlockAchievement ANDROID_GEN_ID_0001 " + std::to_string(2.0)});
    EXPECT_TRUE(f.pending().empty());
}

TEST(GameAchievements, StarMilestonesOnBothPlatforms) {
    struct Case {
        bool ios;
        int reported, total;
        std::vector<double> amounts;  // stars10 … stars500
    };
    // Android amounts are increments: from 60 to 120 stars, stars100 gets the missing 40, and the
    // next one, which had nothing reported yet, all 120. iOS amounts are percentages of the goal:
    // 25 of 50 stars give 50. A milestone gets 0 when it was already complete, when its
    // predecessor is not yet reached, or when no star is new.
    const Case cases[] = {
        {false, 0, 25, {10, 20, 25, 0, 0, 0, 0}},
        {false, 15, 25, {0, 5, 25, 0, 0, 0, 0}},  // stars50 had nothing yet: all 25
        {false, 60, 120, {0, 0, 0, 40, 120, 0, 0}},
        {true, 0, 25, {100, 100, 50, 0, 0, 0, 0}},
        {true, 15, 25, {0, 100, 50, 0, 0, 0, 0}},
        {false, 25, 25, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ios ? "iOS " : "Android ") << c.reported << " → " << c.total);
        std::vector<double> amounts;
        // Each milestone is given the one before it as its lower bound, and the first gets 0.
        for (std::size_t i = 0; i < std::size(starMilestones); ++i)
            amounts.push_back(starProgress(c.ios, starMilestones[i], i == 0 ? 0 : starMilestones[i - 1],
                                           c.reported, c.total));
        EXPECT_EQ(amounts, c.amounts);
    }
}

TEST(GameAchievements, UpdateStarsSendsOnlyNewStarsAndOnlySignedIn) {
    Fixture f(false);
    f.aches.updateStars(25);
    EXPECT_TRUE(f.sent().empty());
    // The reported total must stay 0 while signed out; otherwise these 25 stars would not count as
    // new at the next call.
    EXPECT_EQ(f.world.app->settings.getInt(AppSettings::Ach_GainedStars), 0);
    f.world.fakes.connected = true;
    f.aches.updateStars(25);
    // The order is compared too: the highest milestone that has progress goes first.
    EXPECT_EQ(f.sent(), (Calls{"unlockAchievement A50 " + std::to_string(25.0),
                               "unlockAchievement A20 " + std::to_string(20.0),
                               "unlockAchievement A10 " + std::to_string(10.0)}));
    f.world.fakes.calls.clear();
    f.aches.updateStars(25);
    EXPECT_TRUE(f.sent().empty());
}

TEST(GameAchievements, FirstOpeningsOfTheNewestLevel) {
    Fixture f(false);
    f.world.fakes.connected = true;
    EXPECT_TRUE(f.aches.questionOpened(15, "q1"));
    EXPECT_TRUE(f.aches.questionOpened(15, "q2"));
    // A repeated opening answers false and also spoils level 15 for the one-shot achievement
    // checked below.
    EXPECT_FALSE(f.aches.questionOpened(15, "q1"));
    EXPECT_FALSE(f.aches.questionOpened(14, "q9")) << "an older level is not tracked";
    f.aches.allQuestionsSolved(15);
    EXPECT_TRUE(f.sent().empty()) << "a clue of level 15 was opened twice";
    // A newer level starts a new record, so q1 counts as a first opening again and level 16 can
    // earn the unlock.
    EXPECT_TRUE(f.aches.questionOpened(16, "q1"));
    f.aches.allQuestionsSolved(16);
    EXPECT_EQ(f.sent(), Calls{"unlockAchievement A1SHOT"});
}

TEST(GameAchievements, LogoTapsCountOnlyWithNetworkTimeAndStopAtFive) {
    Fixture f(false);
    f.world.fakes.connected = true;
    f.aches.logoTapped();
    // Before the clock is synchronised a tap leaves no trace, not even a count in the store.
    EXPECT_FALSE(f.world.app->stores.open(storeName).has("logoTappedCount"));
    f.world.syncClock();
    // Six taps go one past the limit: the stored count stays at 5.
    for (int tap = 1; tap <= 6; ++tap) f.aches.logoTapped();
    EXPECT_EQ(f.sent(), (Calls{"unlockAchievement ACUR", "unlockAchievement AFOL", "unlockAchievement AFOL"}));
    EXPECT_EQ(f.world.app->stores.open(storeName).get("logoTappedCount"), 5);
}

// Fifteen copies of one board of a single general-knowledge clue, played with the game's own
// achievements over the fake network, signed in: level 12 is the first that can earn level1Shot.
constexpr const char* oneClueBoard =
    R"({"puzzleId": "c_%d", "rows": 1, "cols": 5, "clues": [)"
    R"({"q": "ابنة عمه", "a": "ام علي", "e": "أبت", "t": "معلومات عامة", "r": 1, "c": 5, "d": 1}]})";

std::string oneClueDatabase() {
    std::string text = "[";
    for (int board = 1; board <= 15; ++board) {
        // The board text is used as a format string that takes the board number, so a percent sign
        // in it would need doubling. A record must fit in 512 bytes, or snprintf cuts it and the
        // JSON breaks.
        char record[512];
        std::snprintf(record, sizeof record, oneClueBoard, board);
        text += (board > 1 ? "," : "") + std::string(record);
    }
    return text + "]";
}

TEST(GameAchievements, ALevelSolvedAtFirstOpeningsEarnsItsCategoryAndLevel1Shot) {
    for (const bool openedTwice : {false, true}) {
        SCOPED_TRACE(openedTwice ? "the clue opened twice" : "every clue at its first opening");
        // Kept in a variable because the world is handed a bare pointer into this text, which has
        // to stay valid.
        const std::string database = oneClueDatabase();
        GameWorld world({.device = "iphone-x",
                         .database = database.c_str(),
                         .services = [](platform::Services& services, const std::filesystem::path&) {
                             // Without the ready-made service the game uses its own achievements,
                             // whose calls reach the fake network.
                             services.achievements.reset();
                         }});
        world.fakes.connected = true;
        world.openLevel(12);
        world.tapCell(1, 5);
        ASSERT_EQ(world.openedClue(), "ام علي");
        if (openedTwice) {
            world.back();
            world.settle(1000);
            ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
            world.tapCell(1, 5);
            ASSERT_EQ(world.openedClue(), "ام علي");
        }
        // Five letters fill the five cells; the space in the answer has no cell and is not typed.
        world.type({"ا", "م", "ع", "ل", "ي"});
        world.settle(3000);
        // Three stars in both rounds prove that the level was solved, so missing unlocks can only
        // come from the second opening.
        ASSERT_EQ(world.app->levelStars.get(12), 3);
        Calls sent;
        // Solving a level can send other unlocks too, so the two under test are picked out. The
        // korba_gen call ends in an amount and is matched by its start.
        for (const auto& call : world.fakes.calls)
            if (call.starts_with("unlockAchievement korba_gen") || call == "unlockAchievement korba_level1Shot")
                sent.push_back(call);
        const Calls earned{"unlockAchievement korba_gen " + std::to_string(100.0 / 30),
                           "unlockAchievement korba_level1Shot"};
        EXPECT_EQ(sent, openedTwice ? Calls{} : earned);
    }
}

}  // namespace
}  // namespace achievements
