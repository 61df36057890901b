// Pictures of what is drawn, written as PNG files: the whole screen, or one object alone on a
// transparent background. False, with a console line naming the file, when nothing was written.
#pragma once

#include <filesystem>

namespace engine {

class DisplayObject;

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual bool captureScreen(const std::filesystem::path& file) = 0;
    virtual bool capture(const DisplayObject& object, const std::filesystem::path& file) = 0;
};

}  // namespace engine
