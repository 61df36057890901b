#include "engine/render/image_preloader.h"

#include <algorithm>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// The browser build has no threads: each picture is decoded when the renderer takes it.
constexpr auto decodePolicy = std::launch::deferred;
#else
constexpr auto decodePolicy = std::launch::async;
#endif

// Each factor × factor block becomes one pixel; colours are weighed by their alpha so that
// transparent pixels do not darken the edges.
RgbaImage shrink(const RgbaImage& image, int factor) {
    RgbaImage small{image.width / factor, image.height / factor, {}};
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint8_t* p = image.at(x * factor + dx, y * factor + dy);
                    for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(p[c]) * p[3];
                    sum[3] += p[3];
                }
            }
            std::uint8_t* out = &small.pixels[(static_cast<std::size_t>(y) * small.width + x) * 4];
            const std::uint64_t count = std::uint64_t(factor) * factor;
            for (int c = 0; c < 3; ++c) out[c] = sum[3] ? static_cast<std::uint8_t>(sum[c] / sum[3]) : 0;
            out[3] = static_cast<std::uint8_t>(sum[3] / count);
        }
    }
    return small;
}

}  // namespace

ImagePreloader::~ImagePreloader() {
    for (auto& [path, decoding] : pending_) decoding.wait();
}

void ImagePreloader::preload(const std::vector<std::string>& paths, int maxWidth, int maxHeight) {
    for (const auto& path : paths) {
        if (pending_.contains(path)) continue;
        pending_.emplace(
            path, std::async(decodePolicy, [file = resources_ / path, maxWidth, maxHeight] {
                Decoded decoded;
                decoded.image = readPng(file, &decoded.error);
                if (decoded.image && maxWidth > 0 && maxHeight > 0) {
                    const int factor =
                        std::min(decoded.image->width / maxWidth, decoded.image->height / maxHeight);
                    if (factor >= 2) decoded.image = shrink(*decoded.image, factor);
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
