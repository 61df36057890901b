/*
 * Fits content into an output by the smaller of the two scales: 100 × 50 in 300 × 300 gets scale 3
 * and offsetY (300 - 150) / 2 = 75.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(float contentWidth, float contentHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    box.contentWidth = contentWidth;
    box.contentHeight = contentHeight;
    // Without a usable size the scale stays 1, so toContent can still divide by it.
    if (contentWidth <= 0 || contentHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    box.scale = std::min(outputWidth / contentWidth, outputHeight / contentHeight);
    box.offsetX = (outputWidth - contentWidth * box.scale) / 2;
    box.offsetY = (outputHeight - contentHeight * box.scale) / 2;
    return box;
}

}  // namespace engine
