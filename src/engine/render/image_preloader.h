// Decodes picture files on worker threads ahead of their first use, so the first frame does not
// wait for a large picture while the window is still opening. The renderer takes what is ready
// (or waits for what is under way) and reads everything else itself. Without threads (the
// browser build) the pictures are decoded, and shrunk the same way, when taken.
#pragma once

#include <deque>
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

    // Pictures larger than `maxWidth` × `maxHeight` come back shrunk, aspect kept, to about the
    // smallest size that still covers it (see shrunkToCover), so that the first frame uploads
    // and samples no more than the output can show.
    // Each path is read from its @2x file when there is one (see pixelFile). Decoded pictures
    // nobody took give way, oldest first, once more than a few are held.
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
    static constexpr std::size_t mostHeld = 4;
    std::map<std::string, std::future<Decoded>> pending_;
    std::deque<std::string> order_;  // of preloading, oldest first
};

}  // namespace engine
