/*
 * Reads typed values out of the variant map behind a scene's parameters. The getters find the key,
 * then test the stored kind; only int and double convert into each other, so a bool is not read as
 * a number.
 */
#include "engine/scene/scene_params.h"

#include <cmath>

namespace engine {

void SceneParams::erase(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

std::optional<bool> SceneParams::getBool(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (auto* value = std::get_if<bool>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<int> SceneParams::getInt(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (auto* value = std::get_if<int>(&found->second)) return *value;
    if (auto* value = std::get_if<double>(&found->second)) {
        // 3.0 gives 3 and 3.5 gives nothing. NaN fails the first test because it never equals
        // itself, and the bound keeps infinities and oversized values from the cast, which would
        // be undefined for them.
        if (std::trunc(*value) == *value && std::abs(*value) < 2147483648.0) return static_cast<int>(*value);
    }
    return std::nullopt;
}

std::optional<double> SceneParams::getDouble(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (auto* value = std::get_if<double>(&found->second)) return *value;
    // An int widens to double without loss.
    if (auto* value = std::get_if<int>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<std::string> SceneParams::getString(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (auto* value = std::get_if<std::string>(&found->second)) return *value;
    return std::nullopt;
}

}  // namespace engine
