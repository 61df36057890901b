// A colour text is any text: toRGB gives a colour or refuses it with std::invalid_argument.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "ui/colors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::Color colour = colors::toRGB(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!(colour.r >= 0 && colour.r <= 1 && colour.g >= 0 && colour.g <= 1 && colour.b >= 0 && colour.b <= 1 &&
              colour.a >= 0 && colour.a <= 1))
            __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
