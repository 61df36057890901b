// The app's named colours, as colour texts "#AARRGGBB" (alpha, red, green, blue; hex digits in
// either case), and the parser that turns such a text into a colour.
#pragma once

#include <string_view>

#include "engine/display/color.h"

namespace colors {

inline constexpr std::string_view newBlue = "#ff1AC1E3";
inline constexpr std::string_view darkBlue = "#ff0c99b6";
inline constexpr std::string_view lightBlue = "#ff1ac1e3";
inline constexpr std::string_view yellow = "#fffee15e";
inline constexpr std::string_view red = "#ffee4000";
inline constexpr std::string_view newGreen = "#FF1292A3";
inline constexpr std::string_view green = "#ff3da428";
inline constexpr std::string_view redYellow = "#fff6ab00";
inline constexpr std::string_view hintTextColor = "#ffff0000";
inline constexpr std::string_view cellTextDefault = "#ff000000";
inline constexpr std::string_view hintCounter = "#ffa30c50";
inline constexpr std::string_view wordHolderTileColor = "#fff1e57a";
inline constexpr std::string_view keyColor = "#ffaabb00";
inline constexpr std::string_view transparent = "#00000000";

// Plain white, ready for use as a fill.
inline constexpr engine::Color whiteRgb = engine::Color::white();

// Each channel is its hex pair divided by 255. Hash signs are dropped wherever they stand. A text
// that is not 9 characters long is a programming error: std::invalid_argument with the message
// "The hex value must be passed in the form of #XXXXXX". So is one that does not leave exactly
// eight hex digits once the hash signs are gone (the message then quotes the text).
engine::Color toRGB(std::string_view text);

}  // namespace colors
