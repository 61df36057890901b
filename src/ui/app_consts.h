// Constants of the app that callers read by name, like settings: `app_consts::get(app_consts::softFont)`.
#pragma once

#include <optional>
#include <string_view>

namespace app_consts {

// Names of the constants.
inline constexpr std::string_view softFont = "softFont";  // font of the house-ad panel's texts
inline constexpr std::string_view appName = "appName";    // the app's short name in store links

// The constant's value; nothing for a name that is not a constant (a caller that then draws text
// with no font gets the platform's default font).
std::optional<std::string_view> get(std::string_view name);

}  // namespace app_consts
