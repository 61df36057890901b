/*
 * Checks the settings panel opened from the main menu, and the restore of progress that starts
 * from one of its rows. The first fixture opens the panel and tests its rows, captions, sound
 * switch and links. The second builds on it: it taps the restore row, confirms the intro and
 * reaches the waiting dialog, where a test plays the game network by calling the stored answer
 * function itself. Time moves only by the tests' waits, so these must cover dialog changes and
 * timeouts. Stars, remote values and the sign-in state are set before the step that reads them.
 */
#include "scenes/settings_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/image_button.h"
#include "dialogs/popup.h"
#include "engine/display/image.h"
#include "scenes/game_world.h"
#include "scenes/progress_restore.h"
#include "scenes/scene_main_menu.h"
#include "storage/app_settings.h"

namespace nav {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Quoted: a remote text that starts like a number is read as JSON.
constexpr const char* openReviewWindow = "\"15 Feb 2030 15:59:00\"";
constexpr const char* tapSound = "res/sounds/tap1.mp3";

class SettingsPanelTest : public ::testing::Test {
protected:
    // Kept apart from openPanel() so that a test can prepare its own world, or restart one, and
    // then open the panel in it.
    void start(WorldOptions options = {}) {
        world = std::make_unique<GameWorld>(options);
        openPanel();
    }
    // Needs a world. A failed ASSERT leaves only this helper, not the test that called it, so the
    // first failure reported is the one to look at.
    void openPanel() {
        world->go(mainMenuSceneName);
        world->settle(3000);
        world->tap(world->get<engine::DisplayObject>("button_settings"));
        world->settle(600);
        ASSERT_EQ(world->scenes().overlayName(), settingsSceneName);
    }
    // An object counts as shown when it exists and neither it nor a parent is hidden. Finding it
    // is not enough for the sound switch, which has one object for each state.
    bool shown(const char* name) {
        engine::DisplayObject* object = world->find(name);
        return object && object->worldVisible();
    }
    // Counts since the sound record was last cleared, so clear it before the step under test.
    int tapsPlayed() {
        const auto& played = world->played();
        return static_cast<int>(std::count(played.begin(), played.end(), tapSound));
    }

    std::unique_ptr<GameWorld> world;
};

TEST_F(SettingsPanelTest, RowsAndHeightFollowRestoreAndTheReviewWindow) {
    struct Case {
        // The two flags work independently: restore adds its own row, and an open review window
        // takes away the row that sends the game.
        bool restore, reviewOpen;
        float height;
        std::vector<const char*> rows;
    };
    const Case cases[] = {
        {false, false, 665, {"settings_moregames", "settings_follow", "settings_sendgame"}},
        {true, false, 790, {"settings_moregames", "settings_follow", "settings_sendgame", "settings_restore"}},
        {false, true, 540, {"settings_moregames", "settings_follow"}},
        {true, true, 665, {"settings_moregames", "settings_follow", "settings_restore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "restore " << c.restore << ", review window " << c.reviewOpen);
        WorldOptions options{.device = "iphone-x"};  // the review window is an iOS one
        if (c.restore) options.remote["enableRestore"] = "true";
        if (c.reviewOpen) options.remote["ReviewDate14"] = openReviewWindow;
        start(options);
        // A row is worth 125 of height: 540 for two rows, 665 for three and 790 for four.
        EXPECT_FLOAT_EQ(world->get<engine::Image>("settings_body").height(), c.height);
        // The rows stand one pitch apart from the switch down, whichever are left out.
        const float switchY = world->get<engine::DisplayObject>("settings_sound_on").y;
        float y = switchY;
        for (const char* row : c.rows) {
            // y advances inside the assertion, which evaluates its arguments once. The first row
            // is thus expected 136 below the switch and the next at 272, so the names in the table
            // must stand in the order of the panel.
            EXPECT_FLOAT_EQ(world->get<engine::DisplayObject>(row).y, y += 136) << row;
        }
        for (const char* row : {"settings_sendgame", "settings_restore"}) {
            // The string_view makes std::find compare the characters; two const char pointers
            // would be compared by address.
            if (std::find(c.rows.begin(), c.rows.end(), std::string_view(row)) == c.rows.end()) {
                EXPECT_EQ(world->find(row), nullptr) << row;
            }
        }
        // The panel's top stays where the full one's would be.
        EXPECT_FLOAT_EQ(world->get<engine::DisplayObject>("settings_panel").y, world->height() / 2 - 395);
    }
}

TEST_F(SettingsPanelTest, RowCaptionsStayOnTheirFaceClearOfTheIconAtAReadableSize) {
    for (const char* device : {"iphone-x", "iphone-4", "android-tall", "android-small"}) {
        SCOPED_TRACE(device);
        // With restore on and no review window set, the panel has all four rows, so each caption
        // can be checked on each device.
        start({.device = device, .remote = {{"enableRestore", "true"}}});
        for (const char* name : {"settings_moregames", "settings_follow", "settings_sendgame", "settings_restore"}) {
            SCOPED_TRACE(name);
            auto& row = world->get<dialogs::ImageButton>(name);
            // Stops the test here, as the label is dereferenced below.
            ASSERT_NE(row.label(), nullptr);
            const engine::Bounds face = row.normalFace().contentBounds();
            const engine::Bounds caption = row.label()->contentBounds();
            const engine::Bounds icon = world->get<engine::DisplayObject>(std::string(name) + "_icon").contentBounds();
            EXPECT_GE(caption.xMin, face.xMin);
            // The icon stands to the right of the caption, so its left edge, not the edge of the
            // face, is the caption's limit.
            EXPECT_LE(caption.xMax, icon.xMin);
            EXPECT_GE(caption.yMin, face.yMin - 1);
            EXPECT_LE(caption.yMax, face.yMax + 1);
            // A caption could meet the limits above just by shrinking; this floor on the text size
            // rules that out.
            EXPECT_GE(row.label()->style().size, 30) << "shrunk past reading";
        }
    }
}

TEST_F(SettingsPanelTest, TheSoundSwitchSilencesAtOnceAndIsRememberedAcrossALaunch) {
    start();
    ASSERT_TRUE(shown("settings_sound_on"));
    world->tap(world->get<engine::DisplayObject>("settings_sound_on"));
    world->settle(50);
    EXPECT_FALSE(world->app->settings.getBool(AppSettings::soundOn));
    EXPECT_TRUE(shown("settings_sound_off"));
    EXPECT_FALSE(shown("settings_sound_on"));
    // Earlier sounds, the menu's own among them, are dropped so that only the direct play() below
    // can be counted.
    world->audio->clear();
    world->context().sounds.play(world->context().sounds.tap);
    EXPECT_EQ(tapsPlayed(), 0) << "a sound played with sound off";

    // The restart closes the panel, so it is opened again. The switch can then stand at off only
    // if the choice was stored.
    world->restart();
    openPanel();
    EXPECT_TRUE(shown("settings_sound_off"));
    EXPECT_FALSE(shown("settings_sound_on"));
    world->audio->clear();
    world->tap(world->get<engine::DisplayObject>("settings_sound_off"));
    world->settle(50);
    EXPECT_TRUE(world->app->settings.getBool(AppSettings::soundOn));
    EXPECT_TRUE(shown("settings_sound_on"));
    // The tap that turns the sound on is itself heard, so the setting must change before the tap
    // sound is played.
    EXPECT_EQ(tapsPlayed(), 1);
}

TEST_F(SettingsPanelTest, RowsOpenTheirLinksAndTheBackKeyCloses) {
    start({.remote = {{"privacyUrl", "https://example.test/privacy"}, {"developerURL", "https://example.test/dev"}}});
    world->tap(world->get<engine::DisplayObject>("settings_moregames"));
    world->tap(world->get<engine::DisplayObject>("settings_privacy"));
    world->tap(world->get<engine::DisplayObject>("settings_follow"));
    world->settle(50);
    // The three taps leave two addresses, in tapping order. The follow row adds none here and is
    // counted as logoTapped instead.
    EXPECT_EQ(world->urls->opened, (std::vector<std::string>{"https://example.test/dev", "https://example.test/privacy"}));
    EXPECT_EQ(world->fakes.count("logoTapped"), 1);
    world->tap(world->get<engine::DisplayObject>("settings_sendgame"));
    // The invitation ends with the two store pages.
    ASSERT_FALSE(world->fakes.starting("share ").empty());
    const std::string sent = world->fakes.starting("share ").back();
    EXPECT_TRUE(sent.starts_with("انضم إلى #")) << sent;
    EXPECT_NE(sent.find("\nآيفون: https://"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\nأندرويد: https://"), std::string::npos) << sent;
    // The unlock comes some time after the share, as it does from the main menu's button; 5100 ms
    // is enough for it.
    world->settle(5100);
    EXPECT_EQ(world->fakes.count("unlock share"), 1);
    EXPECT_TRUE(world->back());
    world->settle(300);
    EXPECT_EQ(world->scenes().overlayName(), "");
}

TEST_F(SettingsPanelTest, FollowOpensTheFollowLinkByTheLinkRules) {
    start();
    // What is installed decides where the link leads, so it is set before the tap.
    world->fakes.installed = {"twitter"};
    world->tap(world->get<engine::DisplayObject>("settings_follow"));
    world->settle(50);
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://twitter.com/tilwangame"});

    // On Android an Instagram link goes to the Instagram app.
    world = std::make_unique<GameWorld>(WorldOptions{.device = "android-tall"});
    world->fakes.installed = {"instagram"};
    openPanel();
    world->tap(world->get<engine::DisplayObject>("settings_follow"));
    world->settle(50);
    // The link goes either to the app or to the browser side, never to both: here openInApp has it
    // and the opened addresses stay empty.
    EXPECT_TRUE(world->urls->opened.empty());
    EXPECT_TRUE(world->fakes.called("openInApp https://www.instagram.com/tilwan.game"));
    EXPECT_EQ(world->fakes.count("logoTapped"), 1);
}

// The restore, on an Android phone already signed in: the row, the intro, the waiting dialog,
// then the answer of the game network.
class RestoreTest : public SettingsPanelTest {
protected:
    // Leaves the restore waiting for its answer, with localStars spread over the first levels. The
    // player is signed in already, so the score is asked for at once. Each call builds a new
    // world.
    void startRestore(int localStars) {
        world = std::make_unique<GameWorld>(WorldOptions{
            .device = "android-tall", .remote = {{"enableRestore", "true"}, {"leaderBoardId", "board"}}});
        // Hands out three stars a level until none are left: 10 becomes 3, 3, 3 and 1, and 0 sets
        // no level.
        for (int level = 1; localStars > 0; ++level, localStars -= 3) world->setStars(level, std::min(3, localStars));
        // A value of 10 in each case lets a test see whether a restore has moved the marker.
        world->app->settings.set(AppSettings::maxSolvedLevelKey, 10);
        world->fakes.connected = true;
        openPanel();
        world->tap(world->get<engine::DisplayObject>("settings_restore"));
        world->settle(800);
        ASSERT_TRUE(world->showsText("استعد تقدمك"));
        world->tap(world->get<engine::DisplayObject>("popup_positive"));
        world->settle(600);
        ASSERT_TRUE(world->showsText("يرجى الانتظار"));
        // The function is set once the score has been asked for. Calling it is how answer()
        // replies, so it must be there first.
        ASSERT_TRUE(world->fakes.scoreAnswer);
    }
    // Call after startRestore(). The wait gives the waiting dialog time to go and the result time
    // to appear.
    void answer(platform::PlayerScore score) {
        world->fakes.scoreAnswer(score);
        world->settle(600);
    }
};

TEST_F(RestoreTest, TheStoredScoreAgainstTheLocalTotal) {
    struct Case {
        int local;
        platform::PlayerScore answer;
        const char* title;
        const char* text;
        int maxSolved;
    };
    // A saved score must lead the local total by more than 3: against 10, 14 restores and 13 does
    // not. Only full levels count, so 14 gives 14 / 3 = 4 levels and 12 stars, and the marker goes
    // down from 10 to 4. A score from another board is turned down even at 30, and an error wins
    // over a good score.
    const Case cases[] = {
        {10, {.leaderboardId = "board", .score = 14}, "مبروك!", "12 نجمة ونقلك إلى المرحلة 4", 4},
        {10, {.leaderboardId = "board", .score = 13}, "تقدمك لم يتغير!", "المرحلة المناسبة", 10},
        {0, {.leaderboardId = "board", .score = 3}, "للأسف!", "Google Play", 10},
        {0, {.leaderboardId = "another board", .score = 30}, "للأسف!", "Google Play", 10},
        {0, {.leaderboardId = "board", .score = 30, .errorType = "فشل في تسجيل الدخول"}, "حدث خطأ!", "فشل في تسجيل الدخول", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local " << c.local << ", saved " << c.answer.score << " on "
                                        << c.answer.leaderboardId);
        startRestore(c.local);
        answer(c.answer);
        EXPECT_TRUE(world->showsText(c.title));
        EXPECT_TRUE(world->showsText(c.text));
        // The result has to replace the waiting dialog, not open over it.
        EXPECT_FALSE(world->showsText("يرجى الانتظار")) << "the waiting dialog stays";
        EXPECT_EQ(world->app->settings.getInt(AppSettings::maxSolvedLevelKey), c.maxSolved);
    }
}

TEST_F(RestoreTest, ARestoreFillsTheLevelsAndStillAnswersAfterTheWaitingDialogIsClosed) {
    startRestore(10);
    world->tap(world->get<engine::DisplayObject>("popup_positive"));  // "cancel" only closes it
    world->settle(600);
    EXPECT_FALSE(world->showsText("يرجى الانتظار"));
    answer({.leaderboardId = "board", .score = 14});
    EXPECT_TRUE(world->showsText("مبروك!"));
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(world->app->levelStars.get(level), 3) << level;
    // The local 3, 3, 3 and 1 become four times 3: only level 4 gains, and the total goes from 10
    // to 12.
    EXPECT_EQ(world->app->levelStars.total(), 12);
}

TEST_F(RestoreTest, TheWaitingTextStandsAboveTheSpinner) {
    startRestore(10);
    // The waiting text is an object of its own, so the dialog's standard body text has to stay
    // empty.
    const auto& text = world->get<engine::DisplayObject>("restore_waiting_text");
    const auto& spinner = world->get<engine::DisplayObject>("restore_spinner");
    EXPECT_TRUE(world->showsText("يتم استرجاع تقدمك"));
    // The test world measures texts by an estimate: the line's middle is what is checked.
    const auto middle = [](const engine::DisplayObject& object) {
        return (object.contentBounds().yMin + object.contentBounds().yMax) / 2;
    };
    EXPECT_LT(middle(text), spinner.contentBounds().yMin);
    EXPECT_GT(middle(text), world->get<engine::DisplayObject>("popup_title").contentBounds().yMax);
    EXPECT_EQ(world->get<engine::Text>("popup_text").text(), "") << "the body would cover the spinner";
}

TEST_F(RestoreTest, AScoreReadLeftUnansweredEndsInTheErrorDialogAndALateAnswerIsIgnored) {
    startRestore(10);
    // startRestore() has already waited 600 ms since the button, so this stops about 400 ms or
    // more before the limit. The next 1200 ms go past it.
    world->settle(ProgressRestore::answerTimeoutMs - 1000);
    EXPECT_TRUE(world->showsText("يرجى الانتظار"));
    world->settle(1200);
    EXPECT_TRUE(world->showsText("حدث خطأ!"));
    EXPECT_TRUE(world->showsText("لم يصلنا رد من Google Play"));
    world->tap(world->get<engine::DisplayObject>("popup_positive"));
    world->settle(600);
    // The same answer restores 12 stars when it comes in time; here the total stays at 10 and no
    // dialog opens.
    answer({.leaderboardId = "board", .score = 14});
    EXPECT_EQ(world->scenes().overlayName(), "");
    EXPECT_EQ(world->app->levelStars.total(), 10);
}

TEST_F(RestoreTest, AnAndroidPlayerSignedOutIsAskedToSignInFirst) {
    // startRestore() cannot be used here, as it signs the player in.
    world = std::make_unique<GameWorld>(WorldOptions{.device = "android-tall", .remote = {{"enableRestore", "true"}}});
    openPanel();
    world->tap(world->get<engine::DisplayObject>("settings_restore"));
    world->settle(800);
    world->tap(world->get<engine::DisplayObject>("popup_positive"));
    world->settle(600);
    EXPECT_EQ(world->fakes.count("login user"), 1);
    EXPECT_FALSE(world->fakes.scoreAnswer) << "read before the sign-in";
    ASSERT_TRUE(world->fakes.loginCompletion);
    // Plays the end of the sign-in. The score is asked for within this very call, so no wait is
    // needed before the check.
    world->fakes.loginCompletion();
    EXPECT_TRUE(world->fakes.scoreAnswer);
}

TEST_F(RestoreTest, OnIosTheScoreIsReadTwoSecondsAfterTheSignInWhateverCameOfIt) {
    world = std::make_unique<GameWorld>(WorldOptions{.device = "iphone-x", .remote = {{"enableRestore", "true"}}});
    // On iOS the restore stops at the connection dialog unless the clock has been synced. The
    // Android test above does without this.
    world->syncClock();
    openPanel();
    world->tap(world->get<engine::DisplayObject>("settings_restore"));
    world->settle(800);
    world->tap(world->get<engine::DisplayObject>("popup_positive"));
    world->settle(1500);
    // The sign-in is asked for but its completion is never called in this test, so the read below
    // can come only from the passing of time.
    EXPECT_EQ(world->fakes.count("login user"), 1);
    EXPECT_FALSE(world->fakes.scoreAnswer);
    // In all 2300 ms have passed since the button, against the 200 + 2000 = 2200 needed; at 1500
    // the read was not yet due.
    world->settle(800);  // the dialog answers 200 ms after its button, then the 2000 ms wait
    EXPECT_TRUE(world->fakes.scoreAnswer);
}

TEST_F(RestoreTest, OnIosWithoutNetworkTimeTheRestoreStopsAtTheConnectionDialog) {
    world = std::make_unique<GameWorld>(WorldOptions{.device = "iphone-x", .remote = {{"enableRestore", "true"}}});
    openPanel();
    world->tap(world->get<engine::DisplayObject>("settings_restore"));
    world->settle(800);
    world->tap(world->get<engine::DisplayObject>("popup_positive"));
    // Longer than the 2200 ms after which the score would be read, so the empty scoreAnswer below
    // means the read was dropped, not just late.
    world->settle(2500);
    EXPECT_TRUE(world->showsText("تعذّر الاتصال"));
    EXPECT_EQ(world->fakes.count("login user"), 0);
    EXPECT_FALSE(world->fakes.scoreAnswer);
}

}  // namespace
}  // namespace nav
