/*
 * Turns PNG files into RGBA buffers and back through libpng, which reports failure by jumping
 * instead of returning. readPng checks the signature, asks for transforms that bring other layouts
 * to four bytes a pixel, then decodes either the whole image or a band at a time that shrinkBand
 * averages. readPngSize looks at the first 24 bytes and creates no decoder. writePng encodes into
 * a side file and renames it at the end. In readPng and writePng an error passes through
 * onPngError to the setjmp branch, which destroys the structs before reporting failure.
 */
#include "engine/render/png_io.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/render/image_scaling.h"

namespace engine {
namespace {

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Images beyond this are refused rather than allocated: no texture could hold them anyway.
constexpr png_uint_32 maxSide = 16384;

// With a null `error` the reason is dropped and only the caller's return value tells of the
// failure.
void fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// libpng requires that an error handler never returns. The text is stored in the caller's local
// `message` first, then the jump lands in the setjmp branch of readPng or writePng.
void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

// Without a handler of its own, libpng would print warnings to stderr.
void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

std::optional<RgbaImage> readPng(const std::filesystem::path& path, std::string* error, int shrinkFactor) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        fail(error, "cannot be opened");
        return std::nullopt;
    }
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        fail(error, "not a PNG file");
        return std::nullopt;
    }
    std::string message;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null `png` leaves `info` null too, and the destroy call accepts either case.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        fail(error, "out of memory");
        return std::nullopt;
    }
    // Everything libpng may jump over lives outside this frame or is trivially destructible.
    auto image = std::make_unique<RgbaImage>();
    std::vector<png_bytep> rows;
    std::vector<png_byte> band;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fail(error, "corrupt PNG (" + message + ")");
        return std::nullopt;
    }
    png_init_io(png, file.get());
    // The eight signature bytes are already consumed, so libpng must be told to start at the first
    // chunk.
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        png_destroy_read_struct(&png, &info, nullptr);
        fail(error, "unsupported size " + std::to_string(width) + "x" + std::to_string(height));
        return std::nullopt;
    }
    // The transforms follow the type stored in the file. A 4-bit grey picture without tRNS, for
    // instance, is widened to 8 bits, copied to three channels and given a filler alpha of 255.
    const int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The buffers below count on rows of exactly width * 4 bytes; a longer row would be written
    // past their end.
    if (png_get_rowbytes(png, info) != width * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        fail(error, "unsupported pixel format");
        return std::nullopt;
    }
    // At least one output pixel remains on each side: a factor of 50 on a 40x30 picture becomes 30
    // and gives 1x1.
    const int factor = std::clamp(shrinkFactor, 1, static_cast<int>(std::min(width, height)));
    if (factor >= 2 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        // A band of `factor` rows at a time becomes one row.
        image->width = static_cast<int>(width) / factor;
        image->height = static_cast<int>(height) / factor;
        image->pixels.resize(static_cast<std::size_t>(image->width) * image->height * 4);
        band.resize(static_cast<std::size_t>(factor) * width * 4);
        for (int y = 0; y < image->height; ++y) {
            for (int dy = 0; dy < factor; ++dy)
                png_read_row(png, band.data() + static_cast<std::size_t>(dy) * width * 4, nullptr);
            shrinkBand(band.data(), static_cast<int>(width), factor,
                       &image->pixels[static_cast<std::size_t>(y) * image->width * 4]);
        }
        // Rows left over by the division are read and discarded, so that the image data is used up
        // before png_read_end. Height 7 with factor 3 gives two output rows and leaves row 6.
        for (png_uint_32 y = static_cast<png_uint_32>(image->height * factor); y < height; ++y)
            png_read_row(png, band.data(), nullptr);
    } else {
        image->width = static_cast<int>(width);
        image->height = static_cast<int>(height);
        image->pixels.resize(static_cast<std::size_t>(width) * height * 4);
        // An interlaced picture arrives in passes over the whole image, so libpng needs a pointer
        // to every row at once.
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = image->pixels.data() + static_cast<std::size_t>(y) * width * 4;
        png_read_image(png, rows.data());
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return std::move(*image);
}

std::optional<std::pair<int, int>> readPngSize(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    unsigned char header[24];
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) return std::nullopt;
    if (png_sig_cmp(header, 0, 8) != 0 || std::string_view(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
        return std::nullopt;
    // The widening comes before the shift, as a first byte of 128 or more would not fit a signed
    // int. Bytes 0, 0, 1, 0 give 256.
    auto be32 = [](const unsigned char* p) {
        return (png_uint_32(p[0]) << 24) | (png_uint_32(p[1]) << 16) | (png_uint_32(p[2]) << 8) | p[3];
    };
    const png_uint_32 width = be32(header + 16), height = be32(header + 20);
    // The same limits as in readPng, so no size is reported that readPng would refuse.
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool writePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
    // libpng reads width * 4 bytes from each row pointer, so a shorter buffer would be read past
    // its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        fail(error, "empty or inconsistent image");
        return false;
    }
    // "shot.png" is written as "shot.png.part" in the same folder, which keeps the rename within
    // one directory.
    std::filesystem::path temporary = path;
    temporary += ".part";
    File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        fail(error, "cannot be created");
        return false;
    }
    std::string message;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        fail(error, "out of memory");
        return false;
    }
    std::vector<png_const_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.at(0, y);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        file.reset();
        std::remove(temporary.c_str());
        fail(error, "cannot be written (" + message + ")");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Below zlib's usual level of 6: larger files in exchange for faster writing.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // stdio may still hold buffered data, and a full disk may show only here. The old picture is
    // replaced only after a good flush.
    const bool flushed = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    file.reset();
    std::error_code renameError;
    if (flushed) std::filesystem::rename(temporary, path, renameError);
    if (!flushed || renameError) {
        std::remove(temporary.c_str());
        fail(error, "cannot be written");
        return false;
    }
    return true;
}

}  // namespace engine
