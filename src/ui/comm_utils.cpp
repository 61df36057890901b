/*
 * Sizes and places texts and computes motion curves and a screen scale, with no state of its own.
 * `fitText` is the guarded way into `fixTextSize`, which changes the text it measures.
 */
#include "ui/comm_utils.h"

namespace comm::utils {

void fixTextSize(engine::Text& text, float maxSize, float maxWidth, float maxHeight) {
    float low = 10;
    float high = maxSize;
    bool tried = false;
    // The loop ends at a gap of 1 or less, so `maxSize` itself is never tried: from 50, a text
    // that always fits ends at 49.375.
    while (high - low > 1) {
        const float size = (low + high) / 2;
        text.setFontSize(size);
        tried = true;
        if (text.textWidth() > maxWidth || text.height() > maxHeight) {
            high = size;
        } else {
            low = size;
        }
    }
    // The last size tried may be one that overflows; the text keeps the best one that fits.
    if (tried) text.setFontSize(low);
}

void fitText(engine::Text& text, float maxWidth, float maxHeight) {
    // Without this check the bisection would also shrink a text that already fits.
    if (text.textWidth() > maxWidth || text.height() > maxHeight)
        fixTextSize(text, text.style().size, maxWidth, maxHeight);
}

void placeLeftOf(engine::Text& counter, const engine::DisplayObject& icon, float gap) {
    counter.anchorX = 1;
    // An icon at x 100, 40 wide, scaled 0.5 and anchored at 0.5 has its left edge at 90.
    counter.x = icon.x - icon.width() * icon.xScale * icon.anchorX - gap;
}

double inOutCubicOvershoot(double t, double d, double b, double c) {
    if (d <= 0) return b + c;
    constexpr double s = 2.8;
    const auto g = [](double x) { return (s + 1) * x * x * x - s * x * x; };
    const double u = t / d;
    // Both halves give 0.5 at u = 0.5, because g(1) = 1.
    if (u < 0.5) return b + c * g(2 * u) / 2;
    return b + c * (1 - g(2 - 2 * u) / 2);
}

double overShoot(double t, double d, double b, double c) {
    if (d <= 0) return b + c;
    const double u = t / d;
    const double u2 = u * u;
    const double u3 = u2 * u;
    // The coefficients add up to 1, so u = 1 lands on b + c.
    return b + c * (14.9975 * u3 * u2 - 35.8925 * u2 * u2 + 24.595 * u3 - 2.7 * u2);
}

double scaleRatio(float contentWidth) {
    const double share = contentWidth / 800.0;
    // The ratio jumps at 0.9: a share just below it gives about 0.925.
    return share >= 0.9 ? 1.0 : 0.25 + 0.75 * share;
}

}  // namespace comm::utils
