/*
 * Checks when the game asks for a rating and what an answer leads to. Two tables cover the plain
 * rules, whether a level is a moment to ask and whether the player may still be asked; the fixture
 * then drives the real question through the levels scene. A visit sets the highest solved level,
 * enters the scene and reports whether the question showed, and an answer is judged by the
 * recorded events and the opened pages. Settings and recorded events carry over between visits and
 * restarts, so the order of the visits within a test matters.
 */
#include "dialogs/app_rater.h"

#include <gtest/gtest.h>

#include "config/app_configuration.h"
#include "dialogs/image_button.h"
#include "model/ui_texts.h"
#include "scenes/game_world.h"
#include "scenes/scene_levels.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;

TEST(AppRater, RatingMomentsAndEligibility) {
    // A moment in these rows is a positive multiple of five above the level last asked on. So 10
    // after 5 asks, 10 after 10 does not, 12 after 10 is no multiple, and 20 after 25 lies below
    // the last ask.
    const struct {
        std::int64_t maxSolved, askedOn;
        bool moment;
    } moments[] = {{0, 0, false}, {5, 0, true}, {10, 5, true}, {10, 10, false},
                   {12, 10, false}, {15, 10, true}, {100, 0, true}, {20, 25, false}};
    for (const auto& c : moments)
        EXPECT_EQ(isRatingMoment(c.maxSolved, c.askedOn), c.moment) << c.maxSolved << " after " << c.askedOn;

    // One like ends the asking at once, and so does the third later: two laters still leave the
    // player eligible, three do not.
    const struct {
        std::int64_t accepted, rejected;
        bool eligible;
    } records[] = {{0, 0, true}, {0, 2, true}, {0, 3, false}, {0, 7, false}, {1, 0, false}, {2, 1, false}};
    for (const auto& c : records)
        EXPECT_EQ(isStillEligible(c.accepted, c.rejected), c.eligible) << c.accepted << " likes, " << c.rejected
                                                                       << " laters";
}

// The real question in the levels scene, on a game whose highest solved level the test sets.
class RatingTest : public ::testing::Test {
protected:
    RatingTest() : world(std::make_unique<GameWorld>(withRealRater())) {}

    // Static because the constructor calls it while the world is still being built. Emptying the
    // rating slot makes the game use its own rater.
    static game_testing::WorldOptions withRealRater() {
        return {.services = [](platform::Services& services, const std::filesystem::path&) {
            services.rating.reset();
        }};
    }
    // The levels scene shown with `maxSolved` as the highest solved level; true when the
    // question came up.
    bool visitLevels(int maxSolved) {
        // Set before the scene is entered, because the question is decided on entry.
        world->app->settings.set(AppSettings::maxSolvedLevelKey, maxSolved);
        // The detour through the main menu makes the next step a real entry, even when the levels
        // scene is already showing.
        world->go("scene_main_menu");
        world->go(nav::levelsSceneName);
        world->settle(300);
        return world->showsText(uiTexts::ratingTitle);
    }
    // Takes "positive" or "negative" and needs the question on screen. The wait afterwards lets
    // the dialog finish closing, so the next check does not see its text.
    void answer(const char* button) {
        world->tap(world->get<engine::DisplayObject>(std::string("popup_") + button));
        world->settle(400);
    }
    std::int64_t times(const char* event) { return world->app->eventRecorder.timesOccured(event); }

    std::unique_ptr<GameWorld> world;
};

TEST_F(RatingTest, ThreeLatersAndTheQuestionIsNotAskedAgain) {
    // Marks the one-time sign-in message as already shown, so it cannot come up in the later
    // visits of this test.
    world->app->settings.set(AppSettings::popedShouldLogin, true);
    ASSERT_TRUE(visitLevels(5));
    EXPECT_TRUE(world->showsText(uiTexts::ratingBody));
    auto& like = world->get<ImageButton>("popup_positive");
    auto& later = world->get<ImageButton>("popup_negative");
    EXPECT_EQ(like.normalFace().path(), "res/ui/dialog_answer_likev2.png");
    EXPECT_EQ(later.pressedFace().path(), "res/ui/dialog_answer_later_down.png");
    // The like and later faces are whole pictures, so the button carries no text of its own.
    EXPECT_EQ(like.label(), nullptr);
    // Only an answer closes it.
    world->back();
    world->settle(300);
    EXPECT_TRUE(world->showsText(uiTexts::ratingTitle));
    answer("negative");
    EXPECT_FALSE(world->showsText(uiTexts::ratingTitle));
    EXPECT_EQ(times("reject rating"), 1);

    // The first question was recorded at level 5, and 5 is not above 5.
    EXPECT_FALSE(visitLevels(5)) << "the same moment twice";
    EXPECT_FALSE(visitLevels(12));
    for (int level : {10, 15}) {
        ASSERT_TRUE(visitLevels(level)) << level;
        answer("negative");
    }
    EXPECT_EQ(times("reject rating"), 3);
    // Level 20 after 15 would be a moment, but the three laters have used up the player's
    // eligibility.
    EXPECT_FALSE(visitLevels(20));
    // The moment is recorded even though no question came up.
    EXPECT_EQ(world->app->settings.getInt(AppSettings::appRatingAskedOn), 20);
    EXPECT_TRUE(world->urls->opened.empty());

    // A restart remembers the answers.
    world->restart();
    // 25 lies above the recorded 20 and is a multiple of five, so only the remembered answers keep
    // the question away.
    EXPECT_FALSE(visitLevels(25));
}

TEST_F(RatingTest, ALikeOpensTheReviewPageAndIsTheLastAsk) {
    for (const bool opens : {true, false}) {
        // A new world per round, because the like from the first round would silence the question
        // in the second.
        world = std::make_unique<GameWorld>(withRealRater());
        world->urls->failing = !opens;
        ASSERT_TRUE(visitLevels(5)) << opens;
        answer("positive");
        EXPECT_EQ(times("accept rating"), 1) << opens;
        EXPECT_EQ(times("reject rating"), 0) << opens;
        // The address is noted even when opening fails, so both rounds expect the same single
        // entry.
        EXPECT_EQ(world->urls->opened,
                  std::vector<std::string>{world->app->configuration.getText(AppConfiguration::appRatingPageKey)});
        // Level 10 after 5 is a moment; the recorded like alone stops it, whether or not the page
        // opened.
        EXPECT_FALSE(visitLevels(10)) << "asked again after a like, page opened: " << opens;
    }
}

TEST_F(RatingTest, TheLevelsOneTimeMessagesWaitWhileTheQuestionShows) {
    // Makes the message about hints for stars due, so it competes with the rating question for the
    // same visit.
    world->app->settings.set(AppSettings::Ach_3Stars, 1);
    ASSERT_TRUE(visitLevels(5));
    // The flags have to stay unset while the question shows. A flag set now would count the
    // message as seen and the player would never get it.
    EXPECT_FALSE(world->app->settings.getBool(AppSettings::popHintsForStars));
    EXPECT_FALSE(world->app->settings.getBool(AppSettings::popedShouldLogin));
    answer("negative");
    // 6 is no rating moment, so this visit is free for the message that waited.
    EXPECT_FALSE(visitLevels(6));
    EXPECT_TRUE(world->showsText(uiTexts::hintsForStarsTitle));
    EXPECT_TRUE(world->app->settings.getBool(AppSettings::popHintsForStars));
}

}  // namespace
}  // namespace dialogs
