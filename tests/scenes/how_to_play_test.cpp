/*
 * Checks the finger that guides a player over the words of level 1. The fixture shows the board
 * without a transition and runs one frame of no length, so the waits that follow count from that
 * moment. The tests then step time and compare the finger's place and visibility with the passes
 * howToPlay still has pending. The stored count of returns from a question is set before the board
 * is shown, as it decides which word is pointed out and whether there is a pass at all.
 */
#include "scenes/how_to_play.h"

#include <gtest/gtest.h>

#include "scenes/game_world.h"
#include "storage/app_settings.h"

namespace play {
namespace {

using game_testing::GameWorld;

class GuideTest : public ::testing::Test {
protected:
    // Level 1 shown without the fly-in wait: the guide counts from the board's showing.
    void show() {
        engine::SceneParams params;
        params.set("levelNum", 1);
        world.scenes().gotoScene("scene_board", {engine::SceneEffect::none, 0, std::move(params)});
        world.engine().frame(0);
    }
    engine::Image& finger() { return world.get<engine::Image>("guide_finger"); }
    GameWorld world{game_testing::playOptions()};
};

// The checks fall at 990, 1010, 3010, 4510 and 8010 ms, around passes that start at 1000, 4500 and
// 8000.
TEST_F(GuideTest, ThreePassesOverTheAcrossWord3500MsApart) {
    show();
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 3);
    world.settle(990);
    EXPECT_FALSE(finger().isVisible);
    world.settle(20);
    EXPECT_TRUE(finger().isVisible);
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 2);
    EXPECT_NEAR(finger().x, world.tile(2, 7).x, 30);
    world.settle(2000);
    EXPECT_FALSE(finger().isVisible);
    EXPECT_NEAR(finger().x, world.tile(2, 3).x, 1);
    world.settle(1500);  // 4510
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 1);
    world.settle(3500);  // 8000
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 0);
    EXPECT_TRUE(finger().isVisible);
}

TEST_F(GuideTest, ATapThatOpensAWordStopsTheFinger) {
    show();
    world.settle(1500);
    ASSERT_TRUE(finger().isVisible);
    world.tapCell(4, 8);
    EXPECT_FALSE(finger().isVisible);
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 0);
    EXPECT_TRUE(world.app->howToPlay.stopped());
}

TEST_F(GuideTest, TheDownWordAfterTheFirstReturnAndNoneAfterTheSecond) {
    world.app->settings.set(AppSettings::backFromQuesCountKey, 1);
    show();
    world.settle(3010);
    EXPECT_NEAR(finger().x, world.tile(4, 7).x, 1);
    EXPECT_NEAR(finger().y, world.tile(4, 7).y + world.board().grid()->getCellHight() / 2, 1);

    world.go("scene_levels");
    world.app->settings.set(AppSettings::backFromQuesCountKey, 2);
    show();
    EXPECT_EQ(world.app->howToPlay.pendingPasses(), 0);
    world.settle(1500);
    EXPECT_FALSE(finger().isVisible);
}

}  // namespace
}  // namespace play
