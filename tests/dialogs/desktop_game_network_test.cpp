#include "dialogs/desktop_game_network.h"

#include <gtest/gtest.h>

#include "model/ui_texts.h"
#include "scenes/game_world.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

struct Fixture {
    explicit Fixture(bool ios = false)
        : network(world.scenes(), world.app->scope, world.app->stores, world.app->eventRecorder, ios) {
        network.setRefuseListener([this](int times) { refusals.push_back(times); });
        network.setLoginListener([this] { ++logins; });
    }
    // Answers the sign-in prompt with its accept or cancel button.
    void answer(const char* button) {
        // The prompt gets time to open before the tap and time to close and report its answer
        // after it.
        world.settle(300);
        world.tap(world.get<engine::DisplayObject>(std::string("popup_") + button));
        world.settle(400);
    }

    // Declared before network, which is built from its scenes and stores, so it is constructed
    // first and destroyed last.
    GameWorld world;
    DesktopGameNetwork network;
    std::vector<int> refusals;
    int logins = 0;
};

TEST(DesktopGameNetwork, SignInAcceptedOrCancelled) {
    Fixture f;
    bool completed = false;
    f.network.login(true, [&] { completed = true; });
    ASSERT_TRUE(f.world.showsText(uiTexts::signInBody(uiTexts::gameNetworkTitle)));
    f.answer("negative");
    EXPECT_FALSE(f.network.isConnected());
    EXPECT_EQ(f.refusals, std::vector<int>{1});
    EXPECT_EQ(f.world.app->eventRecorder.timesOccured("gcWasRefused"), 1);
    EXPECT_FALSE(completed);

    // After the refusal, a login with false shows no prompt and connects nobody; only the login
    // with true asks again.
    f.network.login(false, [&] { completed = true; });
    f.world.settle(300);
    EXPECT_FALSE(f.world.showsText(uiTexts::signInBody(uiTexts::gameNetworkTitle))) << "an automatic sign-in asked";
    f.network.login(true, [&] { completed = true; });
    f.answer("positive");
    EXPECT_TRUE(f.network.isConnected());
    EXPECT_EQ(f.logins, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(f.refusals, std::vector<int>{1});

    // The next launch signs in by itself.
    f.world.restart();
    // A second network object on the restarted world. It connects without a prompt, so the
    // accepted sign-in must have been read back from the stores.
    DesktopGameNetwork again(f.world.scenes(), f.world.app->scope, f.world.app->stores,
                             f.world.app->eventRecorder, false);
    again.login(false, {});
    EXPECT_TRUE(again.isConnected());
}

TEST(DesktopGameNetwork, TheOwnScoreNeedsASignInAndKeepsTheBestWithItsRank) {
    Fixture f;
    // The two stored rivals fix the expected rank: 50 is above the player's 30 and 20 below it,
    // which makes the player second.
    f.world.app->stores.open(gameNetworkStore)
        .set("players", nlohmann::json::parse(R"([{"name": "a", "score": 50}, {"name": "b", "score": 20}])"));
    std::optional<platform::PlayerScore> got;
    f.network.loadLocalPlayerScore("board", [&](const platform::PlayerScore& s) { got = s; });
    f.world.settle(400);
    ASSERT_TRUE(got && got->errorType);
    EXPECT_EQ(*got->errorType, uiTexts::signedOutError(uiTexts::gameNetworkTitle));

    f.network.login(true, {});
    f.answer("positive");
    f.network.setHighScore("board", 30);
    f.network.setHighScore("board", 10);  // a lower score leaves the best
    // Cleared so that the checks below cannot pass on the earlier signed-out answer.
    got.reset();
    f.network.loadLocalPlayerScore("board", [&](const platform::PlayerScore& s) { got = s; });
    f.world.settle(400);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->errorType);
    EXPECT_EQ(got->leaderboardId, "board");
    EXPECT_EQ(got->score, 30);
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
        f.network.unlockAchievement("gen", 40);
        f.network.unlockAchievement("gen", 50);
        f.network.unlockAchievement("share", std::nullopt);
        const nlohmann::json earned = f.world.app->stores.open(gameNetworkStore).get("achievements");
        // Reports of 40 and then 50 leave 50 on iOS but add up to 90 elsewhere. A report without a
        // number is stored as plain true.
        EXPECT_EQ(earned["gen"], ios ? nlohmann::json(50.0) : nlohmann::json(90.0)) << ios;
        EXPECT_EQ(earned["share"], true);
    }
}

}  // namespace
}  // namespace dialogs
