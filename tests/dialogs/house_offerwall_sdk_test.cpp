// The desktop's house offerwall: the panel it opens over the screen, closed by its button or by
// the back key, after which the screen's own back step works again.
#include "dialogs/house_offerwall_sdk.h"

#include <gtest/gtest.h>

#include "model/ui_texts.h"
#include "scenes/game_world.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

TEST(HouseOfferwallSdk, ThePanelSaysNoOfferSuitsAndItsButtonClosesIt) {
    GameWorld world(game_testing::playOptions());
    HouseOfferwallSdk sdk(world.stage());
    sdk.setUp("Fyber", {.appId = "12345", .token = "secret", .debug = false});
    sdk.show("Fyber");
    world.settle(400);
    ASSERT_TRUE(sdk.isShowing());
    EXPECT_TRUE(world.showsText(uiTexts::houseOfferwallBody));
    sdk.show("Tapjoy");
    EXPECT_EQ(world.all("house_offerwall").size(), 1u) << "one panel at a time";
    world.tap(*world.find("house_offerwall_close"));
    world.settle(50);
    EXPECT_FALSE(sdk.isShowing());
    EXPECT_EQ(world.find("house_offerwall"), nullptr);
}

TEST(HouseOfferwallSdk, BackClosesThePanelAndThenTheScreenTakesItsOwnStep) {
    GameWorld world(game_testing::playOptions());
    world.openLevel(1);
    HouseOfferwallSdk sdk(world.stage());
    sdk.show("Fyber");
    world.settle(400);
    EXPECT_TRUE(world.back());
    world.settle(1500);
    EXPECT_FALSE(sdk.isShowing());
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board");
    world.back();
    world.settle(1500);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_levels");
}

}  // namespace
}  // namespace dialogs
