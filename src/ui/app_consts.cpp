/*
 * Matches names exactly and answers views of literals, valid for the whole run.
 */
#include "ui/app_consts.h"

namespace app_consts {

std::optional<std::string_view> get(std::string_view name) {
    if (name == softFont) return "CoconNextArabic-Light";
    if (name == appName) return "tilwan";
    return std::nullopt;
}

}  // namespace app_consts
