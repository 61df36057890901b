#include "support/png_bytes.h"

#include <fstream>
#include <iterator>

#include "engine/render/png_io.h"
#include "support/temp_dir.h"

namespace testing_support {

std::string pngBytes(int width, int height) {
    engine::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    // A folder of its own: tests running side by side never share the file.
    const TempDir folder;
    const auto file = folder / "picture.png";
    engine::writePng(file, image);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
