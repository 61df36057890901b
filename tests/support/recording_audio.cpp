/*
 * A sound's id is its place in the load order, counted from 1, so play can turn it back into the
 * path.
 */
#include "support/recording_audio.h"

namespace testing_support {

engine::Audio::SoundId RecordingAudio::loadSound(const std::string& path) {
    if (missing_.contains(path)) return 0;
    loaded_.push_back(path);
    return static_cast<SoundId>(loaded_.size());
}

void RecordingAudio::play(SoundId id) {
    if (id <= 0 || static_cast<std::size_t>(id) > loaded_.size()) return;
    played_.push_back(loaded_[id - 1]);
}

}  // namespace testing_support
