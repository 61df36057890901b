// Plain 2D geometry of the display tree: points and sizes in content units, axis-aligned
// bounds and the affine transform that maps an object's local space to content space.
#pragma once

#include <algorithm>
#include <limits>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
};

struct Size {
    float width = 0;
    float height = 0;
};

// Axis-aligned box; a default one is empty and grows with include().
struct Bounds {
    float xMin = std::numeric_limits<float>::infinity();
    float yMin = std::numeric_limits<float>::infinity();
    float xMax = -std::numeric_limits<float>::infinity();
    float yMax = -std::numeric_limits<float>::infinity();

    static Bounds of(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y1}; }
    bool empty() const { return !(xMin <= xMax && yMin <= yMax); }
    float width() const { return empty() ? 0 : xMax - xMin; }
    float height() const { return empty() ? 0 : yMax - yMin; }
    Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    void include(Point p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    void include(const Bounds& other) {
        if (other.empty()) return;
        include(Point{other.xMin, other.yMin});
        include(Point{other.xMax, other.yMax});
    }
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // translate(x, y) · rotate(degrees, clockwise on screen since y points down) · scale(sx, sy)
    static Affine local(float x, float y, float rotationDegrees, float sx, float sy);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& rhs) const;  // this applied after rhs
    // False when the transform collapses space (a zero scale): nothing can be hit through it.
    bool invert(Affine& out) const;
    // The content-space box around a local box.
    Bounds apply(const Bounds& local) const;
};

}  // namespace engine
