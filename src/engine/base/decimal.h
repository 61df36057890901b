// Reading a number that is the whole of a text, the way std::from_chars reads it ("12",
// "-0.5", "1e3", no blanks, no '+', no "0x"), also where the standard library cannot read
// floating-point numbers with from_chars (the browser build's).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Nothing when the text is anything else, or the number is out of the type's range.
template <class Number>
std::optional<Number> parseDecimal(std::string_view text);

// The same reading through strtod, which parseDecimal uses where from_chars cannot read
// floating-point numbers; here so that the tests hold it to from_chars where both exist.
template <class Number>
std::optional<Number> parseDecimalWithStrtod(std::string_view text);

extern template std::optional<float> parseDecimal<float>(std::string_view);
extern template std::optional<double> parseDecimal<double>(std::string_view);
extern template std::optional<float> parseDecimalWithStrtod<float>(std::string_view);
extern template std::optional<double> parseDecimalWithStrtod<double>(std::string_view);

}  // namespace engine
