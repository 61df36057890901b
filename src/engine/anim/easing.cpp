/*
 * Computes the easing curves from a few basic shapes on the range 0 to 1. Each family starts from
 * its "in" curve, or for bounce the "out" one, and templates mirror and join it into the other
 * forms. `apply` turns time into a fraction, deals with the ends and scales the result to the
 * caller's range. The functions keep no state, and `byName` finds them by their text name.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace engine::easing {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double backOvershoot = 1.70158;

// Each curve as f(p) for p = t / d from 0 to 1; Penner's value is b + c × f(p).
double quadIn(double p) { return p * p; }
double cubicIn(double p) { return p * p * p; }
double quartIn(double p) { return p * p * p * p; }
double quintIn(double p) { return p * p * p * p * p; }
double sineIn(double p) { return 1 - std::cos(p * pi / 2); }
// The power alone would give 2^-10, about 0.001, at the start. `apply` does not pass 0 itself, but
// the out-in form reaches it at p = 0.5.
double expoIn(double p) { return p == 0 ? 0 : std::pow(2, 10 * (p - 1)); }
// Needs p within 0 to 1, or the root would be of a negative number.
double circIn(double p) { return 1 - std::sqrt(1 - p * p); }
// Pulls back first: the value falls to about -0.1 near p = 0.42 before rising to 1.
double backIn(double p) { return p * p * ((backOvershoot + 1) * p - backOvershoot); }
double elasticIn(double p, double period) {
    // Pins both ends; the formula would give about -0.0005 at p = 0.
    if (p == 0 || p == 1) return p;
    // A quarter period of shift puts the sine at its peak when p = 1, so the curve arrives at
    // exactly full height.
    const double s = period / 4;
    const double q = p - 1;
    return -std::pow(2, 10 * q) * std::sin((q - s) * (2 * pi) / period);
}
// The templates below take functions of one argument, so the period is fixed here.
double elasticIn(double p) { return elasticIn(p, 0.3); }
double bounceOut(double p) {
    constexpr double k = 7.5625;
    if (p < 1 / 2.75) return k * p * p;
    if (p < 2 / 2.75) {
        p -= 1.5 / 2.75;
        return k * p * p + 0.75;
    }
    if (p < 2.5 / 2.75) {
        p -= 2.25 / 2.75;
        return k * p * p + 0.9375;
    }
    p -= 2.625 / 2.75;
    return k * p * p + 0.984375;
}
double bounceIn(double p) { return 1 - bounceOut(1 - p); }

template <double (*In)(double)>
double outOf(double p) {
    // The same curve turned by half a circle: quadratic at p = 0.25 gives 1 - 0.75² = 0.4375.
    return 1 - In(1 - p);
}
template <double (*In)(double)>
double inOutOf(double p) {
    // Two half-size copies that meet at 0.5. Quadratic at p = 0.75 gives 1 - 0.5² / 2 = 0.875.
    return p < 0.5 ? In(2 * p) / 2 : 1 - In(2 - 2 * p) / 2;
}
template <double (*In)(double), double (*Out)(double)>
double outInOf(double p) {
    // Fast at both ends and slow in the middle: quadratic gives 0.375 at p = 0.25 and 0.625 at p =
    // 0.75.
    return p < 0.5 ? Out(2 * p) / 2 : 0.5 + In(2 * p - 1) / 2;
}

// The in-out forms of back and elastic have their own constants.
double backInOut(double p) {
    constexpr double s = backOvershoot * 1.525;
    double t = 2 * p;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    // Moves the second half to -1 to 0; both halves give 0.5 where they meet.
    t -= 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}
double elasticInOut(double p) {
    if (p == 0 || p == 1) return p;
    constexpr double period = 0.3 * 1.5;
    const double s = period / 4;
    // Runs from -1 to 1, with the swing largest around the middle, where both branches give 0.5.
    const double t = 2 * p - 1;
    const double wave = std::sin((t - s) * (2 * pi) / period);
    if (t < 0) return -0.5 * std::pow(2, 10 * t) * wave;
    return std::pow(2, -10 * t) * wave * 0.5 + 1;
}

// The end test comes first, so a zero duration returns the end value and never divides. Past
// either end the result is exact, and the curves see only fractions between 0 and 1. With t = 50,
// d = 200, b = 10, c = 40, the quadratic gives 10 + 40 * 0.0625 = 12.5.
double apply(double (*f)(double), double t, double d, double b, double c) {
    if (d <= 0 || t >= d) return b + c;
    if (t <= 0) return b;
    return b + c * f(t / d);
}

}  // namespace

double linear(double t, double d, double b, double c) {
    return apply([](double p) { return p; }, t, d, b, c);
}

// The in-out curve is a separate argument because back and elastic bring their own; the out and
// out-in forms are derived from the "in" curve.
#define TILWAN_DEFINE_FAMILY(Name, InF, InOutF)                                                        \
    double in##Name(double t, double d, double b, double c) { return apply(InF, t, d, b, c); }         \
    double out##Name(double t, double d, double b, double c) { return apply(outOf<InF>, t, d, b, c); } \
    double inOut##Name(double t, double d, double b, double c) { return apply(InOutF, t, d, b, c); }   \
    double outIn##Name(double t, double d, double b, double c) {                                       \
        return apply(outInOf<InF, outOf<InF>>, t, d, b, c);                                            \
    }

TILWAN_DEFINE_FAMILY(Quad, quadIn, inOutOf<quadIn>)
TILWAN_DEFINE_FAMILY(Cubic, cubicIn, inOutOf<cubicIn>)
TILWAN_DEFINE_FAMILY(Quart, quartIn, inOutOf<quartIn>)
TILWAN_DEFINE_FAMILY(Quint, quintIn, inOutOf<quintIn>)
TILWAN_DEFINE_FAMILY(Sine, sineIn, inOutOf<sineIn>)
TILWAN_DEFINE_FAMILY(Expo, expoIn, inOutOf<expoIn>)
TILWAN_DEFINE_FAMILY(Circ, circIn, inOutOf<circIn>)
TILWAN_DEFINE_FAMILY(Back, backIn, backInOut)
TILWAN_DEFINE_FAMILY(Elastic, elasticIn, elasticInOut)
#undef TILWAN_DEFINE_FAMILY

double inBounce(double t, double d, double b, double c) { return apply(bounceIn, t, d, b, c); }
// Bounce is written out by hand since its "out" curve is the basic one and needs no mirroring.
double outBounce(double t, double d, double b, double c) { return apply(bounceOut, t, d, b, c); }
double inOutBounce(double t, double d, double b, double c) { return apply(inOutOf<bounceIn>, t, d, b, c); }
double outInBounce(double t, double d, double b, double c) {
    return apply(outInOf<bounceIn, bounceOut>, t, d, b, c);
}

// Exact, case-sensitive match by linear search. A new curve is found by name only after it gets an
// entry here.
Easing byName(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> table[] = {
        {"linear", linear},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"outInQuad", outInQuad},
        {"inCubic", inCubic},
        {"outCubic", outCubic},
        {"inOutCubic", inOutCubic},
        {"outInCubic", outInCubic},
        {"inQuart", inQuart},
        {"outQuart", outQuart},
        {"inOutQuart", inOutQuart},
        {"outInQuart", outInQuart},
        {"inQuint", inQuint},
        {"outQuint", outQuint},
        {"inOutQuint", inOutQuint},
        {"outInQuint", outInQuint},
        {"inSine", inSine},
        {"outSine", outSine},
        {"inOutSine", inOutSine},
        {"outInSine", outInSine},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"outInExpo", outInExpo},
        {"inCirc", inCirc},
        {"outCirc", outCirc},
        {"inOutCirc", inOutCirc},
        {"outInCirc", outInCirc},
        {"inBack", inBack},
        {"outBack", outBack},
        {"inOutBack", inOutBack},
        {"outInBack", outInBack},
        {"inElastic", inElastic},
        {"outElastic", outElastic},
        {"inOutElastic", inOutElastic},
        {"outInElastic", outInElastic},
        {"inBounce", inBounce},
        {"outBounce", outBounce},
        {"inOutBounce", inOutBounce},
        {"outInBounce", outInBounce},
    };
    for (const auto& [key, fn] : table)
        if (key == name) return fn;
    return nullptr;
}

}  // namespace engine::easing
