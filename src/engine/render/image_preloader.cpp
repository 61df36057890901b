/*
 * Each path given to `preload` becomes a future in `pending_` and a name in `order_`, and `take`
 * removes it from both. A decode reads the pixel size from the header, picks the file and a whole
 * shrink factor from it, then shrinks the result the rest of the way. It works on its own copies
 * of the folder, path and bounds, so it shares no member with the calling thread.
 */
#include "engine/render/image_preloader.h"

#include <algorithm>
#include <chrono>

#include "engine/base/worker_launch.h"
#include "engine/render/image_scaling.h"
#include "engine/render/pixel_file.h"

namespace engine {

ImagePreloader::~ImagePreloader() {
    for (auto& [path, decoding] : pending_) decoding.wait();
}

void ImagePreloader::preload(const std::vector<std::string>& paths, int maxWidth, int maxHeight) {
    for (const auto& path : paths) {
        if (pending_.contains(path)) continue;
        pending_.emplace(
            path, std::async(workerLaunch(), [resources = resources_, path, maxWidth, maxHeight] {
                Decoded decoded;
                const PixelFile resolved = pixelFile(resources, path);
                std::string file = resolved.path;
                int factor = 1;
                // A file whose header gives no size is still read, at factor 1, so that `readPng`
                // supplies the error.
                if (const auto size = readPngSize(resources / file); size && maxWidth > 0 && maxHeight > 0) {
                    const DecodeSource chosen =
                        fileToDecode(resources, path, resolved, size->first, size->second, maxWidth, maxHeight);
                    file = chosen.path;
                    factor = wholeShrinkFactor(chosen.width, chosen.height, maxWidth, maxHeight);
                }
                decoded.image = readPng(resources / file, &decoded.error, factor);
                if (decoded.image && maxWidth > 0 && maxHeight > 0)
                    decoded.image = shrunkToCover(std::move(*decoded.image), maxWidth, maxHeight);
                return decoded;
            }));
        order_.push_back(path);
    }
    // Only finished ones go: dropping a decode under way would wait for it.
    for (auto oldest = order_.begin(); pending_.size() > mostHeld && oldest != order_.end();) {
        // With six finished decodes held, the two oldest go. One still running is stepped over, so
        // more than `mostHeld` can remain.
        const auto found = pending_.find(*oldest);
        if (found == pending_.end() ||
            found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (found != pending_.end()) pending_.erase(found);
            oldest = order_.erase(oldest);
        } else {
            ++oldest;
        }
    }
}

std::optional<std::optional<RgbaImage>> ImagePreloader::take(const std::string& path, std::string* error) {
    auto found = pending_.find(path);
    // An empty outer optional means nothing was pending; a failed decode gives a filled one around
    // an empty image.
    if (found == pending_.end()) return std::nullopt;
    Decoded decoded = found->second.get();
    pending_.erase(found);
    std::erase(order_, path);
    if (error) *error = std::move(decoded.error);
    return std::move(decoded.image);
}

}  // namespace engine
