/*
 * Shrinks RGBA pictures in two ways: averaging whole blocks of pixels in integers, and averaging
 * fractional areas in floats. coveringSize sets the target, wholeShrinkFactor derives from it the
 * largest block that still covers, and shrunkToCover runs the block pass first and the fractional
 * pass only if much is left over. Both passes sum colours multiplied by alpha and divide by the
 * summed alpha at the end.
 */
#include "engine/render/image_scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// How much each source pixel of a line counts towards each output pixel.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Splits `from` source pixels evenly among `to` outputs, each span's weights adding up to about 1.
// From 5 to 2 the step is 2.5: the first span starts at 0 with weights 0.4, 0.4, 0.2 and the
// second at 2 with 0.2, 0.4, 0.4, so pixel 2 is shared. `to` must be above 0.
std::vector<Span> spansOf(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // The cap at `from` keeps rounding in the last step from reaching a pixel past the end of
        // the line.
        const double start = i * step, end = std::min<double>(from, (i + 1) * step);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(start);
        for (int source = span.first; source < end; ++source) {
            const double covered = std::min<double>(source + 1, end) - std::max<double>(source, start);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

RgbaImage blockShrunk(const RgbaImage& image, int factor) {
    // Division rounds down, so columns and rows that do not fill a block are dropped: 10 pixels by
    // a factor of 3 give 3, and the tenth is not read. shrinkBand still gets the full width, as it
    // needs it to step from row to row.
    RgbaImage small{image.width / factor, image.height / factor, {}};
    small.pixels.resize(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int y = 0; y < small.height; ++y)
        shrinkBand(image.at(0, y * factor), image.width, factor,
                   &small.pixels[static_cast<std::size_t>(y) * small.width * 4]);
    return small;
}

}  // namespace

// With factor 2, one opaque pixel of red 200 among three transparent black ones sums to 51000 for
// red and 255 for alpha: red comes out as (51000 + 127) / 255 = 200, undimmed, and alpha as (255 +
// 2) / 4 = 64. The 32-bit sums have room for factors up to 256.
void shrinkBand(const std::uint8_t* band, int width, int factor, std::uint8_t* out) {
    const int outWidth = width / factor;
    const std::uint32_t count = static_cast<std::uint32_t>(factor * factor);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < outWidth; ++x) {
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int dy = 0; dy < factor; ++dy) {
            const std::uint8_t* row = band + dy * rowBytes;
            for (const std::uint8_t* p = row + x * factor * 4; p < row + (x + 1) * factor * 4; p += 4) {
                for (int c = 0; c < 3; ++c) sum[c] += std::uint32_t(p[c]) * p[3];
                sum[3] += p[3];
            }
        }
        // Adding half the divisor rounds to nearest. A block with no alpha has no colour to
        // recover and becomes black, which also avoids dividing by zero.
        for (int c = 0; c < 3; ++c)
            out[x * 4 + c] = sum[3] ? static_cast<std::uint8_t>((sum[c] + sum[3] / 2) / sum[3]) : 0;
        out[x * 4 + 3] = static_cast<std::uint8_t>((sum[3] + count / 2) / count);
    }
}

// The smaller of the two ratios wins, so that neither side falls below the covering size. 1000 ×
// 600 for bounds of 300 × 200 must cover 334 × 200; the ratios are 2 and 3, so the factor is 2.
int wholeShrinkFactor(int width, int height, int boundsWidth, int boundsHeight) {
    const auto [coverWidth, coverHeight] = coveringSize(width, height, boundsWidth, boundsHeight);
    return std::max(1, std::min(width / coverWidth, height / coverHeight));
}

RgbaImage shrunkToCover(RgbaImage image, int width, int height) {
    // Taken from the original size, before the block pass replaces the image.
    const auto [coverWidth, coverHeight] = coveringSize(image.width, image.height, width, height);
    const int factor = wholeShrinkFactor(image.width, image.height, width, height);
    if (factor >= 2) image = blockShrunk(image, factor);
    // Continuing with 1000 × 600 for 300 × 200: blocks of 2 leave 500 × 300, or 150000 pixels,
    // above 1.5 × 334 × 200 = 100200, so it is averaged down to 334 × 200.
    if (static_cast<double>(image.width) * image.height > 1.5 * coverWidth * coverHeight)
        image = scaledDown(image, coverWidth, coverHeight);
    return image;
}

RgbaImage scaledDown(const RgbaImage& image, int width, int height) {
    width = std::clamp(width, 1, image.width);
    height = std::clamp(height, 1, image.height);
    if (width == image.width && height == image.height) return image;
    const std::vector<Span> across = spansOf(image.width, width), down = spansOf(image.height, height);
    // One source row at a time is shrunk across into premultiplied floats and added into the
    // output row it belongs to, so that only two rows of floats are ever held.
    std::vector<float> shrunk(static_cast<std::size_t>(width) * 4), sum(shrunk.size());
    int shrunkRow = -1;
    // Neighbouring output rows can share a source row, the last of one span being the first of the
    // next. Remembering which row is held saves shrinking it twice.
    auto shrinkRow = [&](int y) {
        if (y == shrunkRow) return;
        shrunkRow = y;
        for (int x = 0; x < width; ++x) {
            const Span& span = across[static_cast<std::size_t>(x)];
            float* out = &shrunk[static_cast<std::size_t>(x) * 4];
            std::fill(out, out + 4, 0.f);
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint8_t* p = image.at(span.first + static_cast<int>(k), y);
                // Alpha is part of the weight, so out[3] gathers alpha from 0 to 255 and the
                // colours gather colour times alpha.
                const float w = span.weights[k] * p[3];
                for (int c = 0; c < 3; ++c) out[c] += w * p[c];
                out[3] += w;
            }
        }
    };
    RgbaImage small{width, height, {}};
    small.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.f);
        for (std::size_t k = 0; k < span.weights.size(); ++k) {
            shrinkRow(span.first + static_cast<int>(k));
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += span.weights[k] * shrunk[i];
        }
        std::uint8_t* out = &small.pixels[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const float* p = &sum[static_cast<std::size_t>(x) * 4];
            std::uint8_t* o = out + static_cast<std::size_t>(x) * 4;
            // Dividing by the summed alpha undoes the premultiplying; the 0.5 rounds to nearest,
            // and the clamp catches float error in the weights.
            for (int c = 0; c < 3; ++c)
                o[c] = p[3] > 0 ? static_cast<std::uint8_t>(std::clamp(p[c] / p[3] + 0.5f, 0.f, 255.f)) : 0;
            o[3] = static_cast<std::uint8_t>(std::clamp(p[3] + 0.5f, 0.f, 255.f));
        }
    }
    return small;
}

std::pair<int, int> coveringSize(int width, int height, int boundsWidth, int boundsHeight) {
    if (width <= 0 || height <= 0) return {width, height};
    // The larger ratio makes both sides cover the bounds, and the cap at 1 prevents enlarging, so
    // huge bounds return the size itself.
    const double scale = std::min(1.0, std::max(static_cast<double>(boundsWidth) / width,
                                                static_cast<double>(boundsHeight) / height));
    // Sizes round up to keep covering; the 1e-6 stops float noise just above a whole number from
    // adding a pixel.
    return {std::max(1, static_cast<int>(std::ceil(width * scale - 1e-6))),
            std::max(1, static_cast<int>(std::ceil(height * scale - 1e-6)))};
}

}  // namespace engine
