/*
 * Loads one real, one absent and one undecodable sound through a silent output, then plays good
 * and bad ids. A failed load gives id 0 and one console line, while a good load prints nothing.
 */
#include "engine/audio/sdl_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/console.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(SdlAudioTest, ShippedSoundsLoadAndBrokenOnesGiveZero) {
    testing_support::TempDir resources;
    std::filesystem::create_directories(resources / "res/sounds");
    std::filesystem::copy_file(std::filesystem::path(TILWAN_SOURCE_DIR) / "res/sounds/backTap.mp3",
                               resources / "res/sounds/backTap.mp3");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // loading.
    std::ofstream(resources / "res/sounds/broken.mp3") << "not a sound at all";

    SdlAudio audio(resources.path(), SdlAudio::Output::silent);
    EXPECT_TRUE(audio.silent());
    // Capture starts after construction, so just the lines from loading are counted.
    ConsoleCapture console;
    const Audio::SoundId tap = audio.loadSound("res/sounds/backTap.mp3");
    EXPECT_GT(tap, 0);
    EXPECT_TRUE(console.lines().empty());

    EXPECT_EQ(audio.loadSound("res/sounds/missing.mp3"), 0);
    EXPECT_EQ(audio.loadSound("res/sounds/broken.mp3"), 0);
    ASSERT_EQ(console.lines().size(), 2u);
    EXPECT_TRUE(console.contains("res/sounds/missing.mp3 not found"));
    EXPECT_TRUE(console.contains("res/sounds/broken.mp3 cannot be decoded"));

    // Playing never fails, whatever the id.
    for (Audio::SoundId id : {tap, 0, -1, 999}) audio.play(id);
}

}  // namespace
}  // namespace engine
