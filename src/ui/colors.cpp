/*
 * Turns a nine-character colour text into four float channels by dropping the hash signs and
 * reading the remaining digits in pairs, or throws when the text does not fit.
 */
#include "ui/colors.h"

#include <stdexcept>
#include <string>

namespace colors {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Color toRGB(std::string_view text) {
    if (text.size() != 9) throw std::invalid_argument("The hex value must be passed in the form of #XXXXXX");
    std::string digits;
    for (char c : text) {
        if (c != '#') digits += c;
    }
    float channels[4];
    bool valid = digits.size() == 8;
    for (std::size_t i = 0; valid && i < 4; ++i) {
        const int high = hexDigit(digits[2 * i]);
        const int low = hexDigit(digits[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid)
        throw std::invalid_argument("toRGB: \"" + std::string(text) + "\" is not a colour text #AARRGGBB");
    // The text has alpha first, the colour takes it last: "#ff1ac1e3" gives red 26/255, green
    // 193/255, blue 227/255 and alpha 1.
    return {channels[1], channels[2], channels[3], channels[0]};
}

}  // namespace colors
