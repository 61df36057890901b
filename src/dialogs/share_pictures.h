// The pictures the game shares, kept in the documents folder: "Q.png", a snapshot of the screen
// or of one card taken just before a share, and overwritten by the next one.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class DisplayObject;
class ScreenCapture;
}  // namespace engine

namespace dialogs {

class SharePictures {
public:
    static constexpr const char* snapshotName = "Q.png";

    SharePictures(engine::ScreenCapture& capture, std::filesystem::path documents)
        : capture_(capture), documents_(std::move(documents)) {}

    // The snapshot's absolute path when it was written, else empty (the capture said why).
    std::string snapshotScreen();
    std::string snapshot(const engine::DisplayObject& object);

private:
    engine::ScreenCapture& capture_;
    std::filesystem::path documents_;
};

}  // namespace dialogs
