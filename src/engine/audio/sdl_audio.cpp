#include "engine/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/base/console.h"

namespace engine {
namespace {

// Whether this machine may have somewhere to send sound: a sound card, or a sound server of the
// user's. Without either, probing the drivers only costs time (closing a failed ALSA probe
// alone takes a tenth of a second) and prints ALSA's own complaints.
bool maybeSoundDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().starts_with("pcm")) return true;
    if (std::getenv("PULSE_SERVER") || std::getenv("SDL_AUDIODRIVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path folder = runtime;
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(folder / socket, error)) return true;
    }
    return false;
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio(std::filesystem::path resourceFolder, Output output)
    : resources_(std::move(resourceFolder)) {
    if (output == Output::device) {
        if (!maybeSoundDevice()) {
            console("audio: no sound device, sounds play silently");
        } else if (open(nullptr, 1024)) {
            return;
        } else {
            console(std::string("audio: no sound device (") + SDL_GetError() + "), sounds play silently");
        }
    }
    silent_ = true;
    // The dummy driver consumes samples without a device, so loading still decodes and
    // reports broken files exactly as it would with sound. Its buffer is short because closing
    // it waits for the buffer it is "playing".
    if (!open("dummy", 128)) console(std::string("audio: cannot start the silent output: ") + SDL_GetError());
}

SdlAudio::~SdlAudio() {
    chunks_.clear();
    if (opened_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::open(const char* driver, int bufferFrames) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    opened_ = true;
    return true;
}

Audio::SoundId SdlAudio::loadSound(const std::string& path) {
    if (!opened_) return 0;
    const std::filesystem::path file = resources_ / path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        console("audio: " + path + " not found, that sound stays silent");
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        console("audio: " + path + " cannot be decoded (" + Mix_GetError() + "), that sound stays silent");
        return 0;
    }
    chunks_.emplace_back(chunk);
    return static_cast<SoundId>(chunks_.size());
}

void SdlAudio::play(SoundId id) {
    if (id <= 0 || static_cast<std::size_t>(id) > chunks_.size()) return;
    // A busy mixer drops the effect rather than cutting one that is playing.
    Mix_PlayChannel(-1, chunks_[id - 1].get(), 0);
}

}  // namespace engine
