#include "engine/base/decimal.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace engine {

template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return parseDecimalWithStrtod<Number>(text);
#endif
}

template <class Number>
std::optional<Number> parseDecimalWithStrtod(std::string_view text) {
    // strtod (strtof for a float) in the "C" locale reads the same texts, once the forms it
    // takes beyond them (leading blanks, a '+', hexadecimal) are turned away. It also reports
    // ERANGE for subnormal numbers, which from_chars reads; only an overflow, or an underflow
    // to zero, is out of range.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const std::string copy(text);
    if (copy.find_first_of("xX") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    Number value;
    if constexpr (std::is_same_v<Number, float>)
        value = std::strtof(copy.c_str(), &end);
    else
        value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::nullopt;
    return value;
}

template std::optional<float> parseDecimal<float>(std::string_view);
template std::optional<double> parseDecimal<double>(std::string_view);
template std::optional<float> parseDecimalWithStrtod<float>(std::string_view);
template std::optional<double> parseDecimalWithStrtod<double>(std::string_view);

}  // namespace engine
