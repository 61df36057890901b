#include "engine/render/image_preloader.h"

#include "engine/render/image_scaling.h"

namespace engine {

ImagePreloader::~ImagePreloader() {
    for (auto& [path, decoding] : pending_) decoding.wait();
}

void ImagePreloader::preload(const std::vector<std::string>& paths, int maxWidth, int maxHeight) {
    for (const auto& path : paths) {
        if (pending_.contains(path)) continue;
        pending_.emplace(
            path, std::async(std::launch::async, [file = resources_ / path, maxWidth, maxHeight] {
                Decoded decoded;
                decoded.image = readPng(file, &decoded.error);
                if (decoded.image && maxWidth > 0 && maxHeight > 0) {
                    const auto [width, height] =
                        coveringSize(decoded.image->width, decoded.image->height, maxWidth, maxHeight);
                    decoded.image = scaledDown(*decoded.image, width, height);
                }
                return decoded;
            }));
    }
}

std::optional<std::optional<RgbaImage>> ImagePreloader::take(const std::string& path, std::string* error) {
    auto found = pending_.find(path);
    if (found == pending_.end()) return std::nullopt;
    Decoded decoded = found->second.get();
    pending_.erase(found);
    if (error) *error = std::move(decoded.error);
    return std::move(decoded.image);
}

}  // namespace engine
