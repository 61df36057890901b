// Reading and writing PNG files as straight (not premultiplied) 8-bit RGBA, for images,
// screenshots and captures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, 4 bytes a pixel: r, g, b, a

    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// Any PNG colour type and depth comes back as RGBA. On failure `error` says why. With a
// `shrinkFactor` of 2 or more, each block of that many pixels a side is averaged into one as
// the rows come in, so the whole picture is never held (an interlaced file comes back whole).
std::optional<RgbaImage> readPng(const std::filesystem::path& file, std::string* error = nullptr,
                                 int shrinkFactor = 1);
// The pixel size from the header only, without decoding.
std::optional<std::pair<int, int>> readPngSize(const std::filesystem::path& file);
// Writes to a temporary file beside `file` and renames it over, so a reader never sees half a
// picture. False (with `error`) when the folder cannot be written.
bool writePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error = nullptr);

}  // namespace engine
