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

// The kinds a typed read can ask for, with their reader and the name a message gives them.
template <class T>
struct JsonKind;
template <>
struct JsonKind<std::int64_t> {
    static constexpr const char* name = "number";
    static std::optional<std::int64_t> read(const nlohmann::json& value) { return intOf(value); }
};
template <>
struct JsonKind<double> {
    static constexpr const char* name = "number";
    static std::optional<double> read(const nlohmann::json& value) { return numberOf(value); }
};
template <>
struct JsonKind<bool> {
    static constexpr const char* name = "boolean";
    static std::optional<bool> read(const nlohmann::json& value) { return boolOf(value); }
};
template <>
struct JsonKind<std::string> {
    static constexpr const char* name = "text";
    static std::optional<std::string> read(const nlohmann::json& value) { return textOf(value); }
};

// The typed read of settings and configuration: `value` when it is a T, else `builtIn` when it
// is one, else 0, false or the empty text. `wrongKind(kindName)` is told of a value that is set,
// is not the built-in one and is not a T: data from a file or a server that deserves a message.
template <class T, class WrongKind>
T readOrDefault(const nlohmann::json& value, const nlohmann::json& builtIn, WrongKind wrongKind) {
    if (auto typed = JsonKind<T>::read(value)) return *typed;
    if (!value.is_null() && value != builtIn) wrongKind(JsonKind<T>::name);
    return JsonKind<T>::read(builtIn).value_or(T{});
}

// Values nested deeper than this are refused when parsing: writing one back out would recurse
// that deep, so a hostile or damaged file could exhaust the stack.
inline constexpr int maxJsonDepth = 200;

// Parses one JSON document; nothing when it is not JSON (then `error`, when given, says why).
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);

// Compact JSON text of `value`. Text that is not valid UTF-8 is written with replacement
// characters rather than refused, so a stray byte never blocks a save.
std::string encodeJson(const nlohmann::json& value);

}  // namespace comm
