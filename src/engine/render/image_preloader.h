// Decodes picture files on worker threads ahead of their first use, so the first frame does not
// wait for a large picture while the window is still opening. The renderer takes what is ready
// (or waits for what is under way) and reads everything else itself. Without threads (the
// browser build) the pictures are decoded, and shrunk the same way, when taken.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/png_io.h"

namespace engine {

class ImagePreloader {
public:
    explicit ImagePreloader(std::filesystem::path resources) : resources_(std::move(resources)) {}
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    // Pictures at least twice as large as `maxWidth` × `maxHeight` in both directions come
    // back shrunk by a whole factor (averaging each block of pixels), so that the first frame
    // uploads and samples no more than the output can show.
    void preload(const std::vector<std::string>& paths, int maxWidth, int maxHeight);
    // The decoded picture of a preloaded path, once (waiting for it if need be); nothing for a
    // path never preloaded, or already taken.
    std::optional<std::optional<RgbaImage>> take(const std::string& path, std::string* error);

private:
    struct Decoded {
        std::optional<RgbaImage> image;
        std::string error;
    };
    std::filesystem::path resources_;
    std::map<std::string, std::future<Decoded>> pending_;
};

}  // namespace engine
