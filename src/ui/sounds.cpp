/*
 * Loads the sound files into fixed ids and plays them through one gate, `play`, which the key
 * sounds and the tap listeners also go through, so the player's sound setting covers them all.
 */
#include "ui/sounds.h"

#include "storage/app_settings.h"

// Both references are kept, so the audio and the settings must outlive this object. The fields are
// const: an id that loads as 0 stays 0 and silent for the object's lifetime.
Sounds::Sounds(engine::Audio& audio, const AppSettings& settings)
    : audio_(audio),
      settings_(settings),
      correctWord(audio.loadSound("res/sounds/correctAnswer2.mp3")),
      wrongWord(audio.loadSound("res/sounds/wrongAnswer2.mp3")),
      levelFinished(audio.loadSound("res/sounds/game_win2.mp3")),
      tap(audio.loadSound("res/sounds/tap1.mp3")),
      backTap(audio.loadSound("res/sounds/backTap.mp3")),
      intro(audio.loadSound("res/sounds/intro.mp3")),
      keyTap(audio.loadSound("res/sounds/key_click2.mp3")),
      showQImg(audio.loadSound("res/sounds/showQImg.mp3")),
      showQTxt(audio.loadSound("res/sounds/showQTxt.mp3")),
      starsAchieve(audio.loadSound("res/sounds/starsAchieve1.mp3")),
      groupOpened(audio.loadSound("res/sounds/groupOpened.mp3")),
      unlockLevel(audio.loadSound("res/sounds/unlock_level.mp3")),
      dialogAppear(audio.loadSound("res/sounds/dialog_appear.mp3")),
      camFocus(audio.loadSound("res/sounds/camFocus.mp3")),
      camFlash(audio.loadSound("res/sounds/camFlash.mp3")),
      hintExpose(audio.loadSound("res/sounds/hintExpose2.mp3")),
      hintRemove(audio.loadSound("res/sounds/hintRemove2.mp3")),
      pickAward(audio.loadSound("res/sounds/correct_coin.mp3")),
      keySounds{audio.loadSound("res/sounds/a1.mp3"), audio.loadSound("res/sounds/a2.mp3"),
                audio.loadSound("res/sounds/a3.mp3"), audio.loadSound("res/sounds/a4.mp3"),
                audio.loadSound("res/sounds/a5.mp3"), audio.loadSound("res/sounds/a6.mp3"),
                audio.loadSound("res/sounds/a7.mp3"), audio.loadSound("res/sounds/a8.mp3"),
                audio.loadSound("res/sounds/a9.mp3"), audio.loadSound("res/sounds/a10.mp3")} {}

void Sounds::play(SoundId sound) const {
    if (sound != 0 && settings_.getBool(AppSettings::soundOn)) audio_.play(sound);
}

void Sounds::playKeySound(int place) const {
    // Places count from 1 and the array from 0: place 10 plays element 9, while 0 and 11 play
    // nothing. The cast keeps the comparison signed.
    if (place >= 1 && place <= static_cast<int>(keySounds.size())) play(keySounds[place - 1]);
}

engine::ListenerId Sounds::setTapSound(engine::DisplayObject& object) const {
    // The listener captures `this`, so this object must outlive every touch on `object`.
    return object.addTouchListener([this](const engine::TouchEvent& event) {
        // Moves and releases of the same touch pass silently, which gives one sound per touch.
        if (event.phase == engine::TouchPhase::began) play(tap);
        return false;
    });
}

// The back controls sound like every other button.
engine::ListenerId Sounds::setBackTapSound(engine::DisplayObject& object) const {
    return setTapSound(object);
}
