// An Audio that remembers what was loaded and played, for tests. Paths listed as missing load
// as 0, the way a missing file does.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace testing_support {

class RecordingAudio final : public engine::Audio {
public:
    SoundId loadSound(const std::string& path) override;
    void play(SoundId id) override;

    void setMissing(const std::string& path) { missing_.insert(path); }
    const std::vector<std::string>& loaded() const { return loaded_; }
    // The paths of the sounds played, in order; a play of 0 is not recorded.
    const std::vector<std::string>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::set<std::string> missing_;
    std::vector<std::string> loaded_;
    std::vector<std::string> played_;
};

}  // namespace testing_support
