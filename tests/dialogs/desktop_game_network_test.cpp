/*
 * Drives the desktop's own game network: signing in through a prompt, scores with ranks,
 * achievements, seeding and the automatic sign-in at launch. The first tests build a network
 * beside the test world and answer its prompt by tapping; the later ones let the game create it in
 * place of the fakes. What the network knows lives in one store that outlasts a restart, which is
 * how a later launch finds the earlier sign-in. The prompt and the views appear over time, so the
 * world has to settle before a button is tapped or a text is read.
 */
#include "dialogs/desktop_game_network.h"

#include <gtest/gtest.h>

#include "config/achievement_ids.h"
#include "model/level_stars.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "scenes/scene_main_menu.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

struct Fixture {
    // The ios flag picks whose rules the achievements follow, adding steps or setting percentages.
    explicit Fixture(bool ios = false)
        : network(world.scenes(), world.app->scope, world.app->stores, world.app->eventRecorder, ios) {
        // Both listeners hold a pointer to this fixture, so it must stay where it was built.
        network.setRefuseListener([this](int times) { refusals.push_back(times); });
        network.setLoginListener([this] { ++logins; });
    }
    // Answers the sign-in prompt with its accept or cancel button.
    void answer(const char* button) {
        // The prompt needs time to come in before its button can be tapped, and time to leave
        // before the next check.
        world.settle(300);
        world.tap(world.get<engine::DisplayObject>(std::string("popup_") + button));
        world.settle(400);
    }

    // Declared before the network, whose constructor takes the world's scenes, scope, stores and
    // event recorder.
    GameWorld world;
    DesktopGameNetwork network;
    // The listener gets the running count of refusals, so a single 1 shows both the count and that
    // it was called once.
    std::vector<int> refusals;
    int logins = 0;
};

TEST(DesktopGameNetwork, SignInAcceptedOrCancelled) {
    Fixture f;
    bool completed = false;
    // True allows the prompt. With false the network signs in silently or not at all.
    f.network.login(true, [&] { completed = true; });
    ASSERT_TRUE(f.world.showsText(uiTexts::signInBody(uiTexts::gameNetworkTitle)));
    f.answer("negative");
    EXPECT_FALSE(f.network.isConnected());
    EXPECT_EQ(f.refusals, std::vector<int>{1});
    EXPECT_EQ(f.world.app->eventRecorder.timesOccured("gcWasRefused"), 1);
    // The callback is for success only; a cancelled prompt leaves it uncalled.
    EXPECT_FALSE(completed);

    f.network.login(false, [&] { completed = true; });
    f.world.settle(300);
    EXPECT_FALSE(f.world.showsText(uiTexts::signInBody(uiTexts::gameNetworkTitle))) << "an automatic sign-in asked";
    f.network.login(true, [&] { completed = true; });
    f.answer("positive");
    EXPECT_TRUE(f.network.isConnected());
    EXPECT_EQ(f.logins, 1);
    EXPECT_TRUE(completed);
    // Neither the silent attempt nor the accepted prompt adds a refusal.
    EXPECT_EQ(f.refusals, std::vector<int>{1});

    // The next launch signs in by itself.
    f.world.restart();
    // A second network on the restarted game, with nothing in common with the first but the store.
    // It can therefore know of the earlier sign-in only from there.
    DesktopGameNetwork again(f.world.scenes(), f.world.app->scope, f.world.app->stores,
                             f.world.app->eventRecorder, false);
    again.login(false, {});
    // No time is given to settle: the silent sign-in has finished when login() returns.
    EXPECT_TRUE(again.isConnected());
}

TEST(DesktopGameNetwork, TheOwnScoreNeedsASignInAndKeepsTheBestWithItsRank) {
    Fixture f;
    // The other players are put straight into the store, and the network ranks the own score among
    // them.
    f.world.app->stores.open(gameNetworkStore)
        .set("players", nlohmann::json::parse(R"([{"name": "a", "score": 50}, {"name": "b", "score": 20}])"));
    std::optional<platform::PlayerScore> got;
    f.network.loadLocalPlayerScore("board", [&](const platform::PlayerScore& s) { got = s; });
    f.world.settle(400);
    // Being signed out still brings an answer, one with an error in it, so the caller is not left
    // waiting.
    ASSERT_TRUE(got && got->errorType);
    EXPECT_EQ(*got->errorType, uiTexts::signedOutError(uiTexts::gameNetworkTitle));

    f.network.login(true, {});
    f.answer("positive");
    f.network.setHighScore("board", 30);
    f.network.setHighScore("board", 10);  // a lower score leaves the best
    // Emptied, so the earlier answer with its error cannot pass for the new one.
    got.reset();
    f.network.loadLocalPlayerScore("board", [&](const platform::PlayerScore& s) { got = s; });
    f.world.settle(400);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->errorType);
    EXPECT_EQ(got->leaderboardId, "board");
    EXPECT_EQ(got->score, 30);
    // 30 lies between the 50 and the 20 of the stored players, so one player is ahead and the rank
    // is 2.
    EXPECT_EQ(got->rank, 2);
    f.network.showLeaderboards("board");
    f.world.settle(400);
    EXPECT_TRUE(f.world.showsText(uiTexts::leaderboardLine(2, uiTexts::you, 30)));
    EXPECT_TRUE(f.world.showsText(uiTexts::leaderboardLine(1, "a", 50)));
}

TEST(DesktopGameNetwork, AchievementsCountAsTheirPlatformDoes) {
    for (bool ios : {true, false}) {
        Fixture f(ios);
        f.network.login(true, {});
        f.answer("positive");
        // Android adds the steps, 40 + 50 = 90, while iOS takes the value as the percentage
        // reached and ends at 50.
        f.network.unlockAchievement("gen", 40);
        f.network.unlockAchievement("gen", 50);
        // No amount means the achievement is earned outright, which is stored as true and not as a
        // number.
        f.network.unlockAchievement("share", std::nullopt);
        const nlohmann::json earned = f.world.app->stores.open(gameNetworkStore).get("achievements");
        EXPECT_EQ(earned["gen"], ios ? nlohmann::json(50.0) : nlohmann::json(90.0)) << ios;
        EXPECT_EQ(earned["share"], true);
    }
}

TEST(DesktopGameNetwork, SignedOutTheViewsShowNothing) {
    Fixture f;
    f.network.showLeaderboards("board");
    f.network.showAchievements();
    f.world.settle(400);
    // No overlay opens at all; the reason goes to the console only.
    EXPECT_EQ(f.world.scenes().overlayName(), "");
    EXPECT_TRUE(f.world.console.contains("not signed in, no leaderboard"));
}

TEST(DesktopGameNetwork, APromptReplacedByAnotherDialogDoesNotBlockTheNextOne) {
    Fixture f;
    f.network.login(true, {});
    f.world.settle(300);
    // Another dialog takes the prompt's place, so neither of its buttons is ever pressed. If the
    // network went on believing that its prompt was open, the next sign-in would never ask.
    popup::show(f.world.scenes(), okDialog("عنوان", "نص آخر", uiTexts::ok));
    f.world.settle(400);
    ASSERT_FALSE(f.world.showsText(uiTexts::signInBody(uiTexts::gameNetworkTitle)));
    f.network.login(true, {});
    f.answer("positive");
    EXPECT_TRUE(f.network.isConnected());
}

TEST(DesktopGameNetwork, TheAchievementsViewListsEveryAchievementWithItsState) {
    for (bool ios : {true, false}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        Fixture f(ios);
        f.network.login(true, {});
        f.answer("positive");
        // The form of the id differs by platform: a prefix before the name on iOS, the id from the
        // achievement table on Android.
        const auto id = [ios](const char* name) {
            return ios ? std::string("korba_") + name : std::string(comm::findAchievement(name)->androidId);
        };
        // Android counts steps: 10 stars complete stars10, 3 of 10 are 30%; iOS sends percentages.
        f.network.unlockAchievement(id("stars10"), ios ? 100.0 : 10.0);
        // 10 of 20 steps on Android come out as the same 50% that iOS sends directly, so one
        // expected text serves both rounds.
        f.network.unlockAchievement(id("stars20"), ios ? 50.0 : 10.0);
        f.network.unlockAchievement(id("tv"), ios ? 30.0 : 3.0);
        f.network.unlockAchievement(id("share"), std::nullopt);
        // An id the game does not know is still listed, under the id itself.
        f.network.unlockAchievement("someOtherId", std::nullopt);
        const nlohmann::json earned = f.world.app->stores.open(gameNetworkStore).get("achievements");
        // An amount that reaches the goal turns into true in the store, as if it had been earned
        // outright.
        EXPECT_EQ(earned[id("stars10")], true);
        f.network.showAchievements();
        f.world.settle(400);
        const std::string text = f.world.get<engine::Text>("popup_text").text();
        // Earned ones come first, then those under way with their percentage, then the rest on one
        // line. The no-break space keeps a number and its word together. Only this beginning is
        // compared, as the last line goes on with further names.
        const std::string expected = "10\u00A0نجوم: تم\nنشر اللعبة: تم\nsomeOtherId: تم\n20\u00A0نجمة: 50٪\nعلى الشاشة: 30٪\n"
                                     "لم تتحقق بعد: 50\u00A0نجمة، 100\u00A0نجمة، ";
        EXPECT_EQ(text.substr(0, expected.size()), expected);
        // Every achievement not begun is in the last line.
        const std::string lastLine = text.substr(text.rfind('\n') + 1);
        for (const char* name : {"stars500", "journey", "gen", "islam", "level1Shot"})
            EXPECT_NE(lastLine.find(uiTexts::keptOnOneLine(uiTexts::achievementTitle(name))), std::string::npos)
                << name;
        // An earned achievement must not be listed a second time among those not begun.
        EXPECT_EQ(lastLine.find(uiTexts::keptOnOneLine(uiTexts::achievementTitle("share"))), std::string::npos);
    }
}

TEST(DesktopGameNetwork, ASeedOfTheWrongFormIsRefusedWithWhatItWants) {
    const struct {
        const char* seed;
        // For a seed that is taken this is empty, and an empty text is found in whatever is
        // searched, so the first check below then says nothing.
        const char* wants;  // empty: taken
    } cases[] = {
        {R"({"score": 30, "players": [{"name": "سارة", "score": 45}], "signedIn": true})", ""},
        {R"({})", ""},
        {R"([30])", "a JSON object"},
        {R"({"score": -1})", "\"score\" as a whole number"},
        {R"({"score": "30"})", "\"score\" as a whole number"},
        {R"({"signedIn": 1})", "\"signedIn\" as true or false"},
        {R"({"players": {"name": "a"}})", "\"players\" as a list"},
        {R"({"players": [{"name": "a", "score": 1.5}]})", "each player as"},
        {R"({"rank": 3})", "not \"rank\""},
    };
    for (const auto& c : cases) {
        const auto error = DesktopGameNetwork::seedError(nlohmann::json::parse(c.seed));
        EXPECT_NE(error.value_or("").find(c.wants), std::string::npos) << c.seed;
        // This is the check that tells taken from refused: an error must exist exactly when a wish
        // is given.
        EXPECT_EQ(error.has_value(), *c.wants != 0) << c.seed;
    }
}

TEST(DesktopGameNetwork, ASeededPlayerIsSignedInAtOnceWithTheSeededScoreAndPlayers) {
    Fixture f;
    f.network.seed(nlohmann::json::parse(R"({"score": 120, "players": [{"name": "سارة", "score": 300},
                   {"name": "خالد", "score": 100}], "signedIn": true})"),
                   "board");
    // A refused seed must leave the earlier one whole; the rank and the lines below still rest on
    // the score of 120.
    f.network.seed(nlohmann::json::parse(R"({"score": "many"})"), "board");  // ignored, told on the console
    EXPECT_TRUE(f.world.console.contains("the seed is not used"));
    f.network.login(false, {});
    ASSERT_TRUE(f.network.isConnected());
    // 300 is ahead of 120 and 100 behind it, which makes rank 2.
    EXPECT_EQ(f.network.rankOf("board"), 2);
    f.network.showLeaderboards("board");
    f.world.settle(400);
    EXPECT_TRUE(f.world.showsText(uiTexts::leaderboardLine(1, "سارة", 300)));
    EXPECT_TRUE(f.world.showsText(uiTexts::leaderboardLine(2, uiTexts::you, 120)));
    EXPECT_TRUE(f.world.showsText(uiTexts::leaderboardLine(3, "خالد", 100)));
}

// The game with the desktop's own network and achievements in place of the fakes.
WorldOptions desktopNetwork(const char* device) {
    return {.device = device, .services = [](platform::Services& services, const std::filesystem::path&) {
                // Both slots are emptied, because the achievements have to hear of the sign-in
                // from the real network to send what has waited.
                services.gameNetwork.reset();
                services.achievements.reset();
            }};
}

TEST(DesktopGameNetwork, TheAutomaticSignInComesAfterThePlatformsWaitAndSendsTheStars) {
    const struct {
        const char* device;
        int waitMs;
    } cases[] = {{"iphone-x", 1000}, {"android-tall", 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        GameWorld world(desktopNetwork(c.device));
        world.setStars(1, 3);
        world.setStars(2, 2);
        // Only a player who signed in before is signed in automatically, so that memory is put in
        // place before the restart.
        world.app->stores.open(gameNetworkStore).set("signedInBefore", true);
        world.restart();  // restart() lets 50 ms pass
        // 50 ms passed in restart(), so with a wait of 1000 this stops at 990, just before the
        // sign-in; the 20 ms below lead to 1010.
        world.settle(c.waitMs - 60);
        EXPECT_FALSE(world.app->platform.gameNetwork->isConnected());
        world.settle(20);
        EXPECT_TRUE(world.app->platform.gameNetwork->isConnected());
        EXPECT_TRUE(world.console.contains("just logged in, submitAchievements"));
        const nlohmann::json scores = world.app->stores.open(gameNetworkStore).get("scores");
        // The score sent is the total of the stars, 3 + 2 = 5. A score that was never sent reads
        // as 0 and fails here.
        EXPECT_EQ(scores.value(world.app->configuration.getText(AppConfiguration::leaderBoardId), 0), 5);
    }
}

TEST(DesktopGameNetwork, RefusalsPauseTheAutomaticSignInForTheirSpanAndThreeStopItForGood) {
    GameWorld world(desktopNetwork("iphone-x"));
    // Fetches the network from the game on each call, because a restart between two refusals
    // brings a new one.
    const auto refuse = [&world] {
        world.app->platform.gameNetwork->login(true, {});
        world.settle(300);
        world.tap(world.get<engine::DisplayObject>("popup_negative"));
        world.settle(400);
    };
    // The clock moves first and the restart follows, since a launch decides by the time it finds
    // whether to schedule the sign-in.
    const auto later = [&world](int seconds) {
        world.clock->advance(std::chrono::seconds(seconds));
        world.restart();
        return world.app->autoLoginScheduled();
    };
    EXPECT_TRUE(world.app->autoLoginScheduled());
    refuse();
    EXPECT_EQ(world.app->eventRecorder.timesOccured("gcWasRefused"), 1);
    EXPECT_FALSE(later(200)) << "within the span";
    // The steps add up: 200 and 1 make 201 seconds since the refusal, the first point checked here
    // at which the sign-in is scheduled again.
    EXPECT_TRUE(later(1)) << "after the span";
    refuse();
    EXPECT_TRUE(later(201));
    refuse();
    // Far more than the span that ended the earlier pauses, so it is the count of refusals that
    // decides now and not the time.
    EXPECT_FALSE(later(10000)) << "after the third refusal";
}

// A sign-in from a button, not only the automatic one, sends what was earned signed out.
TEST(DesktopGameNetwork, ASignInFromAButtonSendsWhatWaited) {
    GameWorld world(desktopNetwork("iphone-x"));
    // Earned while signed out, so it is parked in the store of waiting achievements, as the next
    // check shows.
    world.app->platform.achievements->unlock("share");
    EXPECT_FALSE(world.app->stores.open("aches").get("achIdToInc").empty());
    world.app->platform.gameNetwork->login(true, {});
    world.settle(300);
    world.tap(world.get<engine::DisplayObject>("popup_positive"));
    world.settle(400);
    // The waiting list has to be emptied by the sign-in, or the same achievement would be sent
    // again at a later one.
    EXPECT_TRUE(world.app->stores.open("aches").get("achIdToInc").empty());
    // The name used in the game arrives in the network's store under its iOS id, because the world
    // is an iPhone.
    EXPECT_EQ(world.app->stores.open(gameNetworkStore).get("achievements")["korba_share"], true);
}

}  // namespace
}  // namespace dialogs
