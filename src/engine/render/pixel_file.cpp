/*
 * Chooses between a picture's 1x and @2x files by checking which exist; the error codes make a
 * failed check count as no file, without throwing.
 */
#include "engine/render/pixel_file.h"

namespace engine {

PixelFile pixelFile(const std::filesystem::path& resources, const std::string& path) {
    constexpr std::string_view extension = ".png";
    if (path.size() <= extension.size() || !path.ends_with(extension)) return {path, 1};
    std::string doubled = path.substr(0, path.size() - extension.size()) + "@2x" + std::string(extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(resources / doubled, error)) return {std::move(doubled), 2};
    return {path, 1};
}

DecodeSource fileToDecode(const std::filesystem::path& resources, const std::string& path, const PixelFile& file,
                          int fileWidth, int fileHeight, int width, int height) {
    const DecodeSource whole{file.path, fileWidth, fileHeight};
    // From an 800 × 600 @2x file, 400 × 300 is served by the 1x file, but 401 × 300 needs the @2x
    // one.
    if (file.density != 2 || file.path == path || 2 * width > fileWidth || 2 * height > fileHeight) return whole;
    std::error_code error;
    if (!std::filesystem::is_regular_file(resources / path, error)) return whole;
    // The 1x size is taken as half the @2x size, without reading its header.
    return {path, fileWidth / 2, fileHeight / 2};
}

}  // namespace engine
