/*
 * Checks the sound effects against an audio double that records what is loaded and played.
 * Building Sounds loads the files, and later calls only play them, after looking at the sound
 * setting each time. Tap sounds are attached to display objects as touch listeners and go through
 * the same setting.
 */
#include "ui/sounds.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/display/rect.h"
#include "storage/app_settings.h"
#include "storage/comm_datasavers.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RecordingAudio;

// Members are built in this order and destroyed in reverse: the stores need the directory, and the
// settings need the stores. Sounds is left to each test, so audio can be prepared before anything
// loads.
class SoundsTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    comm::DataSavers stores{dir.path()};
    AppSettings settings{stores, comm::DevicePlatform::android()};
    RecordingAudio audio;

    void soundOn(bool on) { settings.set(AppSettings::soundOn, on); }
};

TEST_F(SoundsTest, LoadsEveryFileOnceWhenBuilt) {
    Sounds sounds(audio, settings);
    const std::set<std::string> distinct(audio.loaded().begin(), audio.loaded().end());
    EXPECT_EQ(audio.loaded().size(), 28u);
    // The set drops duplicates, so equal sizes mean that no path was loaded twice.
    EXPECT_EQ(distinct.size(), audio.loaded().size());
    for (const std::string& path : audio.loaded()) EXPECT_EQ(path.rfind("res/sounds/", 0), 0u) << path;

    sounds.play(sounds.correctWord);
    sounds.play(sounds.tap);
    EXPECT_EQ(audio.loaded().size(), 28u) << "playing loads nothing more";
    EXPECT_EQ(audio.played(),
              (std::vector<std::string>{"res/sounds/correctAnswer2.mp3", "res/sounds/tap1.mp3"}));
}

TEST_F(SoundsTest, PlaysOnlyWhileSoundIsOnReadingTheSettingAtEveryCall) {
    Sounds sounds(audio, settings);
    // Nothing has set the sound yet, so this also shows that it is on by default.
    sounds.play(sounds.levelFinished);
    soundOn(false);
    sounds.play(sounds.levelFinished);
    sounds.play(sounds.dialogAppear);
    sounds.playKeySound(1);
    soundOn(true);
    sounds.play(sounds.intro);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"res/sounds/game_win2.mp3", "res/sounds/intro.mp3"}));
}

TEST_F(SoundsTest, KeySoundsFollowTheAnswerPlaceAndStopAfterTen) {
    Sounds sounds(audio, settings);
    // Places 0, 11 and 12 are outside the ten key sounds and stay silent.
    for (int place = 0; place <= 12; ++place) sounds.playKeySound(place);
    std::vector<std::string> expected;
    for (int k = 1; k <= 10; ++k) expected.push_back("res/sounds/a" + std::to_string(k) + ".mp3");
    EXPECT_EQ(audio.played(), expected);
}

TEST_F(SoundsTest, TapSoundPlaysAtTheStartOfATouchWithoutTakingIt) {
    Sounds sounds(audio, settings);
    engine::Rect button(100, 50);
    engine::Rect back(100, 50);
    sounds.setTapSound(button);
    sounds.setBackTapSound(back);
    bool laterListenerSawIt = false;
    // Added after the tap sound and run only if that listener let the touch through. The
    // assignment sets the flag and also returns true.
    button.addTouchListener([&](const engine::TouchEvent&) { return laterListenerSawIt = true; });

    for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::moved, engine::TouchPhase::ended}) {
        engine::TouchEvent event;
        event.phase = phase;
        button.deliverTouch(event);
        back.deliverTouch(event);
    }
    EXPECT_TRUE(laterListenerSawIt);
    // Three phases reach each button, yet each plays once, on began.
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"res/sounds/tap1.mp3", "res/sounds/tap1.mp3"}));

    audio.clear();
    soundOn(false);
    engine::TouchEvent began;
    button.deliverTouch(began);
    back.deliverTouch(began);
    EXPECT_TRUE(audio.played().empty());
}

TEST_F(SoundsTest, ASoundThatFailedToLoadPlaysNothing) {
    // Must come before Sounds is built, because loading happens in its constructor.
    audio.setMissing("res/sounds/camFlash.mp3");
    Sounds sounds(audio, settings);
    EXPECT_EQ(sounds.camFlash, 0);
    // The zero id left by the failed load can be played without a check by the caller.
    sounds.play(sounds.camFlash);
    EXPECT_TRUE(audio.played().empty());
}

}  // namespace
