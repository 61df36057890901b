// Sound effects: load a file once, play it by id. The SDL_mixer implementation lives in
// sdl_audio.h; tests use a recording fake.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    using SoundId = int;  // 0 = nothing loaded
    // Loads a sound file (path relative to the resource folder, e.g. "res/sounds/tap.mp3");
    // a missing or undecodable file gives one console line and 0.
    virtual SoundId loadSound(const std::string& path) = 0;
    virtual void play(SoundId id) = 0;  // 0 plays nothing
};

}  // namespace engine
