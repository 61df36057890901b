// Where the logical surface lands on the screen: scaled uniformly to fit whole inside the
// output, centred, with bars on the two sides that are left over.
#pragma once

#include "engine/display/geometry.h"

namespace engine {

struct Letterbox {
    float scale = 1;  // output pixels per content unit
    float offsetX = 0;
    float offsetY = 0;
    float contentWidth = 0;
    float contentHeight = 0;

    static Letterbox fit(float contentWidth, float contentHeight, int outputWidth, int outputHeight);
    Affine toPixels() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point toContent(Point pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
};

}  // namespace engine
