#include "storage/json_values.h"

#include <cmath>

namespace comm {

std::optional<std::int64_t> intOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is exactly representable; anything at or past it does not fit.
        if (!std::isfinite(number) || number >= 9223372036854775808.0 || number < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<double> numberOf(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<bool> boolOf(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> textOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error) {
    try {
        bool tooDeep = false;
        auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxJsonDepth) tooDeep = true;
            return !tooDeep;
        };
        nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limitDepth);
        if (tooDeep) {
            if (error) *error = "nested deeper than " + std::to_string(maxJsonDepth) + " levels";
            return std::nullopt;
        }
        return value;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string encodeJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace comm
