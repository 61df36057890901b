// The daily gift: the run of consecutive days over a table of starts, then whole cold starts of
// the game on a clock that serves each day in turn, with the gift panel they bring up and the
// ways it goes away.
#include "dialogs/daily_gift.h"

#include <gtest/gtest.h>

#include "app/daily_open.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "scenes/game_world.h"

namespace comm {
namespace {

using game_testing::GameWorld;

TEST(DailyOpenStep, TheRunGrowsOnConsecutiveDaysModulo365AndRestartsAfterAGap) {
    struct Case {
        const char* what;
        // Days of the year and the stored run. A last day of 0 means that no start was counted
        // yet.
        int today, last, run;
        DailyOpenStep step;
    };
    // The step holds whether the start counts, the new run and the gift level, which is the run
    // capped at 3. The day after 365 is day 1, since 1 - 365 is 1 modulo 365; after 366 the
    // difference is 0 modulo 365 and the run restarts. A gap restarts at 1, which still brings a
    // gift, while the very first start gives 0. Only the day of the year is kept, so the same date
    // a year later looks like the same day.
    const std::vector<Case> cases{
        {"first counted start", 100, 0, 0, {true, 0, 0}},
        {"first start, a stray run", 100, 0, 7, {true, 0, 0}},
        {"the next day", 101, 100, 0, {true, 1, 1}},
        {"second day of a run", 102, 101, 1, {true, 2, 2}},
        {"third day", 103, 102, 2, {true, 3, 3}},
        {"fifth day stays at level 3", 105, 104, 4, {true, 5, 3}},
        {"two days missed", 105, 102, 3, {true, 1, 1}},
        {"same day", 100, 100, 3, {false, 0, 0}},
        {"31 December of a common year, then 1 January", 1, 365, 2, {true, 3, 3}},
        {"31 December of a leap year, then 1 January", 1, 366, 2, {true, 1, 1}},
        {"a year later to the day", 100, 100, 5, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        const DailyOpenStep step = dailyOpenStep(c.today, c.last, c.run);
        EXPECT_EQ(step.counted, c.step.counted) << c.what;
        EXPECT_EQ(step.run, c.step.run) << c.what;
        EXPECT_EQ(step.level, c.step.level) << c.what;
    }
    // The coins double from level to level, 1, 2, 4, and a level outside 1 to 3 gives none.
    EXPECT_EQ(dialogs::DailyGift::coinsOf(0), 0);
    EXPECT_EQ(dialogs::DailyGift::coinsOf(1), 1);
    EXPECT_EQ(dialogs::DailyGift::coinsOf(2), 2);
    EXPECT_EQ(dialogs::DailyGift::coinsOf(3), 4);
    EXPECT_EQ(dialogs::DailyGift::coinsOf(4), 0);
}

TEST(DailyOpenStep, DaysOfTheYearCountFromTheFirstOfJanuary) {
    using namespace date;
    // An hour before midnight, so a time late in the day must not round up into the next one.
    const auto at = [](year_month_day d) { return LocalDateTime{local_days{d}} + std::chrono::hours{23}; };
    EXPECT_EQ(dayOfYear(at(2023_y / January / 1)), 1);
    EXPECT_EQ(dayOfYear(at(2023_y / December / 31)), 365);
    EXPECT_EQ(dayOfYear(at(2024_y / December / 31)), 366);
    // In a leap year 31 days of January and 29 of February come first, so 1 March is day 61.
    EXPECT_EQ(dayOfYear(at(2024_y / March / 1)), 61);
}

// Cold starts of the game whose network clock answers with the date of the test's choosing.
struct GiftWorld : GameWorld {
    GiftWorld() : GameWorld(game_testing::playOptions()) {}

    // A launch on `day` (a web date without its time, "Wed, 16 Nov 2022") with `coins` held;
    // the clock answers at once unless told to wait.
    void coldStart(const std::string& day, int coins = 5, bool clockAnswers = true) {
        // Written before the restart, so the new start finds the balance in its settings. Setting
        // it for each start also lets the tests read a day's grant straight off the balance.
        app->settings.set(AppSettings::coinsKey, coins);
        restart();
        engine().launch();
        if (clockAnswers) answerClock(day);
        // Together with the 10 ms in answerClock(), 110 ms have passed since the clock's answer
        // when this returns. The delayed reports below are timed from there.
        settle(100);
    }
    void answerClock(const std::string& day) {
        engine::net::HttpResponse response;
        response.status = 200;
        // Noon keeps the date the same for time zones less than twelve hours away from GMT.
        response.headers = {{"Date", day + " 12:00:00 GMT"}};
        // Fails when no clock request is waiting, so a start that never asked for the time does
        // not go unnoticed.
        ASSERT_TRUE(http().answer(response));
        http().deliver();
        settle(10);
    }
    int setting(std::string_view key) { return static_cast<int>(app->settings.getInt(key)); }
    int coins() { return app->coinsManager.coins(); }
    bool panelShows() { return find("dailygift_panel") != nullptr; }
    // The day whose tile has the bright face.
    int highlightedDay() {
        // 0 stands for no bright tile, -1 for a missing tile or more than one bright face. With
        // days 1 and 3 both bright, found goes from 1 to -1, and since -1 is not zero a further
        // match leaves it there.
        int found = 0;
        for (int day = 1; day <= 3; ++day) {
            auto* tile = dynamic_cast<engine::Group*>(find("dailygift_day" + std::to_string(day)));
            if (!tile) return -1;
            std::vector<const engine::Image*> images;
            collectImages(*tile, images);
            for (const auto* image : images)
                if (image->path() == "res/ui/dialog_gift_button.png") found = found ? -1 : day;
        }
        return found;
    }
    // Walks down through nested groups, because the face may lie deeper than the tile's own
    // children. The pointers it gathers are borrowed from the panel.
    static void collectImages(const engine::Group& group, std::vector<const engine::Image*>& out) {
        for (const auto& child : group.children()) {
            if (auto* image = dynamic_cast<const engine::Image*>(child.get())) out.push_back(image);
            if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) collectImages(*inner, out);
        }
    }
    std::string footer() { return get<engine::Text>("dailygift_footer").text(); }
    // The panel has to be up, because the button is followed without a check. The wait covers the
    // closing movement, after which the panel is gone.
    void confirm() {
        tap(*find("dailygift_confirm"));
        settle(600);
    }
};

TEST(DailyGiftTest, ConsecutiveColdStartsPayOneTwoThenFourCoinsAndTheLongRunsReachTheAchievements) {
    GiftWorld world;
    // The ten months before November have 304 days in 2022, and 304 + 15 = 319.
    world.coldStart("Tue, 15 Nov 2022");  // day 319
    EXPECT_EQ(world.setting(AppSettings::lastOpenedDay), 319);
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 0);
    EXPECT_EQ(world.coins(), 5) << "the first counted start grants nothing";
    EXPECT_FALSE(world.panelShows());

    world.coldStart("Wed, 16 Nov 2022");
    // Every start begins with 5 coins, so 6, 7 and 9 over the three days mean grants of 1, 2 and
    // 4.
    EXPECT_EQ(world.coins(), 6);
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 1);
    ASSERT_TRUE(world.panelShows());
    EXPECT_EQ(world.highlightedDay(), 1);
    // The footer promises the gift of the next day, two helps here and four on the day after.
    EXPECT_EQ(world.footer(), "عُد غدًا لتحصل على المزيد (مساعدتان)");
    world.confirm();
    EXPECT_FALSE(world.panelShows());

    world.coldStart("Thu, 17 Nov 2022");
    EXPECT_EQ(world.coins(), 7);
    EXPECT_EQ(world.highlightedDay(), 2);
    EXPECT_EQ(world.footer(), "عُد غدًا لتحصل على المزيد (4 مساعدات)");

    world.coldStart("Fri, 18 Nov 2022");
    EXPECT_EQ(world.coins(), 9);
    EXPECT_EQ(world.highlightedDay(), 3);
    EXPECT_FALSE(world.fakes.called("aggregateOpens 3"));
    // The report comes 3000 ms after the clock's answer: 110 + 2880 = 2990 is just short of it,
    // and 20 ms more pass it.
    world.settle(2880);  // the clock answered 110 ms ago
    EXPECT_FALSE(world.fakes.called("aggregateOpens 3"));
    world.settle(20);
    EXPECT_TRUE(world.fakes.called("aggregateOpens 3"));

    // The fourth and fifth day of the run. The gift stays at level 3, so the balance is again 5 +
    // 4 = 9 while the stored run goes on to 5.
    world.coldStart("Sat, 19 Nov 2022");
    world.coldStart("Sun, 20 Nov 2022");
    EXPECT_EQ(world.coins(), 9);
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 5);
    world.settle(3000);
    // Exactly once: the fourth and fifth start must not both report the run of five.
    EXPECT_EQ(world.fakes.count("aggregateOpens 5"), 1);

    world.coldStart("Sun, 20 Nov 2022");
    EXPECT_EQ(world.coins(), 5) << "a second start on the same day";
    EXPECT_FALSE(world.panelShows());
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 5);

    world.coldStart("Wed, 23 Nov 2022");  // two days missed
    // From day 324 to day 327 the run breaks and starts again at 1, with the gift of the first
    // level.
    EXPECT_EQ(world.coins(), 6);
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 1);
    EXPECT_EQ(world.setting(AppSettings::lastOpenedDay), 327);
}

TEST(DailyGiftTest, FromTheCoinThresholdUpNothingIsCountedAndTheOldDayStays) {
    GiftWorld world;
    world.coldStart("Tue, 15 Nov 2022");
    // 20 coins already reach the threshold, so this start neither pays nor moves the stored day on
    // from 319.
    world.coldStart("Wed, 16 Nov 2022", 20);
    EXPECT_EQ(world.coins(), 20);
    EXPECT_EQ(world.setting(AppSettings::lastOpenedDay), 319);
    EXPECT_FALSE(world.panelShows());
    // 19 is the highest balance that still counts. The stored day is 319 and today is 321, so the
    // run starts at 1; had the day between been counted, it would be 2.
    world.coldStart("Thu, 17 Nov 2022", 19);
    EXPECT_EQ(world.coins(), 19 + 1) << "the missed count breaks the run";
    EXPECT_EQ(world.setting(AppSettings::aggregateOpens), 1);
}

TEST(DailyGiftTest, AClockThatSyncsLateBringsTheGiftOnceAndAResumeBringsNone) {
    GiftWorld world;
    world.coldStart("Tue, 15 Nov 2022");
    // The clock stays silent, so the start runs through without a date and no gift may come yet.
    world.coldStart("Wed, 16 Nov 2022", 5, false);
    EXPECT_EQ(world.coins(), 5);
    EXPECT_FALSE(world.panelShows());
    world.answerClock("Wed, 16 Nov 2022");
    EXPECT_EQ(world.coins(), 6);
    EXPECT_TRUE(world.panelShows());
    // A second sync, dated the following day on purpose: a listener still in place would see a run
    // of two and raise the balance from 6 to 8.
    world.stage().events().dispatch(OnClockSynced{date::local_days{date::year{2022} / 11 / 17}});
    world.settle(50);
    EXPECT_EQ(world.coins(), 6) << "it listened for the first sync only";
    world.stage().appEvent({engine::AppEventType::suspend});
    world.stage().appEvent({engine::AppEventType::resume});
    world.settle(50);
    EXPECT_EQ(world.coins(), 6);
}

TEST(DailyGiftTest, BackClosesThePanelAndGivesTheScreenItsOwnBackStepAgain) {
    GiftWorld world;
    world.openLevel(1);
    ASSERT_EQ(world.scenes().currentSceneName(), "scene_board");
    // Shows the panel for level 2 directly, without a counted start behind it.
    world.app->dailyGift.showGift(2);
    world.settle(500);
    ASSERT_TRUE(world.panelShows());
    // True means the press was used up. The scene stays the board, so the panel took the press
    // before the scene could.
    EXPECT_TRUE(world.back());
    world.settle(600);
    EXPECT_FALSE(world.panelShows());
    // A veil left behind would go on taking the touches meant for the board.
    EXPECT_EQ(world.find("dailygift_veil"), nullptr);
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_board") << "the press was the panel's";
    // With the panel gone the same button reaches the board's own handler again.
    world.back();
    world.settle(1500);  // the board's own leaving, with its fly-out
    EXPECT_EQ(world.scenes().currentSceneName(), "scene_levels");
}

TEST(DailyGiftTest, TheConfirmButtonClosesWhereverThePressEndsAndTheVeilTakesEveryTouchMeanwhile) {
    GiftWorld world;
    world.app->dailyGift.showGift(3);
    world.settle(500);
    auto* confirm = world.find("dailygift_confirm");
    ASSERT_NE(confirm, nullptr);
    const engine::Bounds box = confirm->contentBounds();
    world.stage().touch({engine::TouchPhase::began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 0});
    world.settle(50);
    // The finger went down in the middle of the button and comes up in a far corner; the press
    // still counts as a confirmation.
    world.stage().touch({engine::TouchPhase::ended, 10, 10, 0});
    world.settle(600);
    EXPECT_FALSE(world.panelShows());
    world.app->dailyGift.showGift(1);
    world.settle(500);
    // touch() returns true when something took the event, and this point is well away from the
    // panel's button.
    EXPECT_TRUE(world.stage().touch({engine::TouchPhase::began, 10, 10, 0})) << "the veil swallows it";
    world.stage().touch({engine::TouchPhase::ended, 10, 10, 0});
    // The veil only swallows the tap. It does not close the panel, so the gift stays until it is
    // confirmed or the back button is pressed.
    EXPECT_TRUE(world.panelShows());
}

}  // namespace
}  // namespace comm
