// Sound effects through SDL_mixer. Without a usable sound device everything still loads and
// "plays" into SDL's dummy output, so callers never need to know.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio final : public Audio {
public:
    enum class Output {
        device,  // the system's sound device, falling back to silence with one console line
        silent,  // never touches a device (headless runs, tests)
    };
    SdlAudio(std::filesystem::path resourceFolder, Output output);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundId loadSound(const std::string& path) override;
    void play(SoundId id) override;

    // True when sounds go nowhere (asked for, or no device could be opened).
    bool silent() const { return silent_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    bool open(const char* driver, int bufferFrames);

    std::filesystem::path resources_;
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // SoundId n is chunks_[n - 1]
    bool opened_ = false;
    bool silent_ = false;
};

}  // namespace engine
