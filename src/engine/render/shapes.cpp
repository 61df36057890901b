/*
 * Approximates rounded boxes by sampling a quarter circle at each corner, with a point count that
 * grows with the square root of the radius in pixels.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

int arcSegments(float pixelRadius) {
    // The negated test also sends NaN here, before the conversion to int.
    if (!(pixelRadius > 0.5f)) return 1;
    // Radius 16 gives ceil(4 * 1.5) + 1 = 7 points; radius 400 would give 31 and is capped at 24.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(pixelRadius) * 1.5f)) + 1, 2, 24);
}

std::vector<Point> roundedRectOutline(const Bounds& box, float radius, int segments) {
    const float r = std::clamp(radius, 0.f, std::min(box.width(), box.height()) / 2);
    if (segments <= 1) {
        return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    }
    // Corner centres clockwise from the top-left, each with the angle where its arc starts
    // (y points down, so increasing angles run clockwise on screen).
    const struct {
        float cx, cy, start;
    } corners[] = {
        {box.xMin + r, box.yMin + r, std::numbers::pi_v<float>},
        {box.xMax - r, box.yMin + r, 1.5f * std::numbers::pi_v<float>},
        {box.xMax - r, box.yMax - r, 0},
        {box.xMin + r, box.yMax - r, 0.5f * std::numbers::pi_v<float>},
    };
    std::vector<Point> outline;
    outline.reserve(4 * segments);
    for (const auto& corner : corners) {
        for (int i = 0; i < segments; ++i) {
            // Dividing by segments - 1 includes both ends of the arc: 3 points fall at 0, 45 and
            // 90 degrees. One segment would divide by zero, hence the early return.
            const float angle = corner.start + (std::numbers::pi_v<float> / 2) * i / (segments - 1);
            outline.push_back({corner.cx + r * std::cos(angle), corner.cy + r * std::sin(angle)});
        }
    }
    return outline;
}

}  // namespace engine
