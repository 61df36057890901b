// Shrinking decoded pictures to the size they are shown at.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/png_io.h"

namespace engine {

// `image` averaged down to width × height (each no larger than the image's own): every output
// pixel is the mean of the area it covers, colours weighed by their alpha so that transparent
// pixels do not darken the edges. A size the image already has gives it back unchanged.
RgbaImage scaledDown(const RgbaImage& image, int width, int height);

// `image` made no larger than it needs to be to cover width × height: first by a whole factor
// (blocks of pixels averaged, which is quick), then averaged down to the covering size only when
// what remains is more than half as large again as needed.
RgbaImage shrunkToCover(RgbaImage image, int width, int height);

// The largest whole factor that `width` × `height` can be shrunk by and still cover
// `boundsWidth` × `boundsHeight` (1 when it cannot be shrunk).
int wholeShrinkFactor(int width, int height, int boundsWidth, int boundsHeight);

// One output row from `factor` rows of `width` pixels (RGBA, one after another): each block of
// factor × factor pixels averaged, colours weighed by their alpha. `out` holds width / factor
// pixels.
void shrinkBand(const std::uint8_t* band, int width, int factor, std::uint8_t* out);

// The size of `width` × `height` shrunk, aspect kept, so that it still covers `boundsWidth` ×
// `boundsHeight`; the size itself when it is no larger than that.
std::pair<int, int> coveringSize(int width, int height, int boundsWidth, int boundsHeight);

}  // namespace engine
