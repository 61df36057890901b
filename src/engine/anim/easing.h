// Easing curves in Penner's form: f(t, d, b, c) is the value at time t of a change from b by c
// over d. Every standard family is here; game code may pass its own function of this form.
#pragma once

#include <string_view>

namespace engine {

using Easing = double (*)(double t, double d, double b, double c);

namespace easing {

double linear(double t, double d, double b, double c);

double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);
double outInQuad(double t, double d, double b, double c);

double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
double inOutCubic(double t, double d, double b, double c);
double outInCubic(double t, double d, double b, double c);

double inQuart(double t, double d, double b, double c);
double outQuart(double t, double d, double b, double c);
double inOutQuart(double t, double d, double b, double c);
double outInQuart(double t, double d, double b, double c);

double inQuint(double t, double d, double b, double c);
double outQuint(double t, double d, double b, double c);
double inOutQuint(double t, double d, double b, double c);
double outInQuint(double t, double d, double b, double c);

double inSine(double t, double d, double b, double c);
double outSine(double t, double d, double b, double c);
double inOutSine(double t, double d, double b, double c);
double outInSine(double t, double d, double b, double c);

double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
double inOutExpo(double t, double d, double b, double c);
double outInExpo(double t, double d, double b, double c);

double inCirc(double t, double d, double b, double c);
double outCirc(double t, double d, double b, double c);
double inOutCirc(double t, double d, double b, double c);
double outInCirc(double t, double d, double b, double c);

double inBack(double t, double d, double b, double c);
double outBack(double t, double d, double b, double c);
double inOutBack(double t, double d, double b, double c);
double outInBack(double t, double d, double b, double c);

double inElastic(double t, double d, double b, double c);
double outElastic(double t, double d, double b, double c);
double inOutElastic(double t, double d, double b, double c);
double outInElastic(double t, double d, double b, double c);

double inBounce(double t, double d, double b, double c);
double outBounce(double t, double d, double b, double c);
double inOutBounce(double t, double d, double b, double c);
double outInBounce(double t, double d, double b, double c);

// "linear", "inQuad", "outInBounce"...; null for an unknown name (scripts and tools use it).
Easing byName(std::string_view name);

}  // namespace easing
}  // namespace engine
