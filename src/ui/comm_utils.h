// Helpers shared with the maker's other games: fitting a text into a box by its font size, and
// two easing curves in the (elapsed time, duration, start value, change) form of transitions.
#pragma once

#include "engine/display/text.h"

namespace comm::utils {

// Bisects the font size between 10 and `maxSize` for the largest size at which `text` stays
// within `maxWidth` x `maxHeight`, and leaves the text at that size (at 10 when nothing fits).
// A `maxSize` of 11 or less tries no size and leaves the text as it is.
void fixTextSize(engine::Text& text, float maxSize, float maxWidth, float maxHeight);

// Makes `text` smaller only when it does not fit maxWidth × maxHeight at its size.
void fitText(engine::Text& text, float maxWidth, float maxHeight);

// Puts a counter with its right edge `gap` left of its icon, so that more digits grow away from
// the icon instead of into it.
void placeLeftOf(engine::Text& counter, const engine::DisplayObject& icon, float gap);

// An in-out cubic "back" curve with overshoot 2.8: dips below the start, overshoots the end,
// then settles on it.
double inOutCubicOvershoot(double t, double d, double b, double c);

// Starts slightly backwards, rises past the end and comes back to it exactly at the end.
double overShoot(double t, double d, double b, double c);

// Screens shrink their content on narrow devices: 1 from 90% of the design width (800) up,
// else 0.25 + 0.75 × width / 800.
double scaleRatio(float contentWidth);

}  // namespace comm::utils
