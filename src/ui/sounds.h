// The game's sound effects: every file is loaded once when the module is built at start-up, and a
// sound plays only while the player has sound switched on.
#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/display/display_object.h"

class AppSettings;

class Sounds {
    // Declared first: the sound fields below are loaded through it while the object is built.
    engine::Audio& audio_;
    const AppSettings& settings_;

public:
    using SoundId = engine::Audio::SoundId;

    Sounds(engine::Audio& audio, const AppSettings& settings);

    // Plays the sound once when the setting `soundOn` is true. The setting is read at every call,
    // so switching sound off takes effect at once. 0 (a sound that failed to load) plays nothing.
    void play(SoundId sound) const;
    // The key sound of answer place `place`: element 1 to 10 of `keySounds`; any other place
    // plays nothing.
    void playKeySound(int place) const;
    // Make the object play `tap` at the start of every touch on it. The listener never consumes
    // the touch, so listeners added after it still receive it.
    engine::ListenerId setTapSound(engine::DisplayObject& object) const;
    engine::ListenerId setBackTapSound(engine::DisplayObject& object) const;

    const SoundId correctWord;
    const SoundId wrongWord;
    const SoundId levelFinished;
    const SoundId tap;
    const SoundId backTap;
    const SoundId intro;
    const SoundId keyTap;
    const SoundId showQImg;
    const SoundId showQTxt;
    const SoundId starsAchieve;
    const SoundId groupOpened;
    const SoundId unlockLevel;
    const SoundId dialogAppear;
    const SoundId camFocus;
    const SoundId camFlash;
    const SoundId hintExpose;
    const SoundId hintRemove;
    const SoundId pickAward;
    const std::array<SoundId, 10> keySounds;
};
