// Which file draws a picture: "name@2x.png" beside "name.png" holds the same art at twice the
// pixels and is preferred, drawn at half its pixel size, so art stays sharp on dense screens.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct PixelFile {
    std::string path;   // relative to the resource folder, like the picture's own path
    float density = 1;  // file pixels per content unit at the picture's natural size
};

// The file for the picture `path` (relative to `resources`): its @2x sibling when that exists.
PixelFile pixelFile(const std::filesystem::path& resources, const std::string& path);

// What to read for the picture `path`, drawn from `file` (of `fileWidth` x `fileHeight` pixels),
// when what is decoded must cover `width` x `height` pixels: the picture's own 1x file when half
// of the @2x one's pixels still cover that, so that a large picture on a screen of low density is
// not inflated at four times the pixels it needs only to be shrunk again; else `file`.
struct DecodeSource {
    std::string path;
    int width = 0, height = 0;  // its pixels
};
DecodeSource fileToDecode(const std::filesystem::path& resources, const std::string& path, const PixelFile& file,
                          int fileWidth, int fileHeight, int width, int height);

}  // namespace engine
