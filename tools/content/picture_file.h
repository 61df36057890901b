// Whether a picture file is one the game can show: a PNG or JPEG, as its name says, whose header
// reads whole and whose size suits a question frame.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace content {

// Larger sides are damage or a wrongly exported file, not a question picture.
inline constexpr int kMaxPictureSide = 4096;

struct PictureCheck {
    int width = 0;
    int height = 0;
    std::string problem;  // empty when the picture is loadable
    bool ok() const { return problem.empty(); }
};

PictureCheck inspectPicture(const std::filesystem::path& file);

}  // namespace content
