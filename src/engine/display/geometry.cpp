/*
 * Builds, chains, inverts and applies the 2D transforms that place nested objects; a parent's
 * transform times a child's local one carries the child into the parent's outer space.
 */
#include "engine/display/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::local(float x, float y, float rotationDegrees, float sx, float sy) {
    float cosR = 1, sinR = 0;
    // An unrotated object keeps exactly 1 and 0 and skips the trigonometry.
    if (rotationDegrees != 0) {
        const double radians = rotationDegrees * std::numbers::pi / 180.0;
        cosR = static_cast<float>(std::cos(radians));
        sinR = static_cast<float>(std::sin(radians));
    }
    return {cosR * sx, sinR * sx, -sinR * sy, cosR * sy, x, y};
}

Affine Affine::operator*(const Affine& r) const {
    return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
            b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
}

bool Affine::invert(Affine& out) const {
    const float det = a * d - b * c;
    // On failure `out` is left untouched, so test the result before using it.
    if (det == 0 || !std::isfinite(det)) return false;
    const float inv = 1 / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
}

// All four corners are needed because rotation changes which ones are extreme: at 90 degrees,
// 0..10 by 0..2 becomes -2..0 by 0..10.
Bounds Affine::apply(const Bounds& local) const {
    Bounds result;
    if (local.empty()) return result;
    result.include(apply(Point{local.xMin, local.yMin}));
    result.include(apply(Point{local.xMax, local.yMin}));
    result.include(apply(Point{local.xMin, local.yMax}));
    result.include(apply(Point{local.xMax, local.yMax}));
    return result;
}

}  // namespace engine
