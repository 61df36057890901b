// Reading a JSON value as the kind a caller needs. Stored and remote values can hold anything, so
// typed reads answer nothing for a value of another kind instead of throwing.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace comm {

// A whole number, or a finite number with a fraction cut towards zero, within 64 bits.
std::optional<std::int64_t> intOf(const nlohmann::json& value);
std::optional<double> numberOf(const nlohmann::json& value);
std::optional<bool> boolOf(const nlohmann::json& value);
std::optional<std::string> textOf(const nlohmann::json& value);

// Values nested deeper than this are refused when parsing: writing one back out would recurse
// that deep, so a hostile or damaged file could exhaust the stack.
inline constexpr int maxJsonDepth = 200;

// Parses one JSON document; nothing when it is not JSON (then `error`, when given, says why).
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);

// Compact JSON text of `value`. Text that is not valid UTF-8 is written with replacement
// characters rather than refused, so a stray byte never blocks a save.
std::string encodeJson(const nlohmann::json& value);

}  // namespace comm
