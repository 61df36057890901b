/*
 * Reads the ad networks' identifiers for one platform out of a small JSON file. Loading checks
 * that the file is a regular one of modest size, then hands its text to the parser, which walks a
 * table whose rows pair a field name with its form check and the function that stores it. A
 * problem with the file or section ends in an empty record, while a problem with one field leaves
 * just that field empty; both are told on the console.
 */
#include "config/config_networks_ids.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "engine/base/console.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace comm {
namespace {

constexpr std::string_view adUnitPrefix = "ca-app-pub-";
// The file holds a handful of short texts; anything far larger is not this file.
constexpr std::uintmax_t maxFileBytes = 64 * 1024;

// The cast is needed because the ctype tests are undefined for negative values other than EOF,
// which a plain char may hold. An empty text passes, so callers check the length themselves.
bool allOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

void say(const std::string& line) { engine::console("networks ids: " + line); }

// One row of the table below. `form` completes the console sentence "<name> is not ...", so it is
// worded with its article.
struct Field {
    const char* name;
    bool androidOnly;
    bool (*valid)(std::string_view);
    const char* form;
    std::function<void(ConfigNetworksIds&, std::string)> store;
};

// Built on first use. Reading and the unknown-field check both use it, so a row added here is
// stored and recognised alike.
const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        {"admobVideo_unitId", false, isAdUnitId, "an ad-unit identifier",
         [](ConfigNetworksIds& ids, std::string v) { ids.admobVideo_unitId = std::move(v); }},
        {"admob_entrance_unit", false, isAdUnitId, "an ad-unit identifier",
         [](ConfigNetworksIds& ids, std::string v) { ids.admob_entrance_unit = std::move(v); }},
        {"admob_unit_p1", false, isAdUnitId, "an ad-unit identifier",
         [](ConfigNetworksIds& ids, std::string v) { ids.admob_unit_p1 = std::move(v); }},
        {"admob_ingame_banner", false, isAdUnitId, "an ad-unit identifier",
         [](ConfigNetworksIds& ids, std::string v) { ids.admob_ingame_banner = std::move(v); }},
        {"fyber_app_id", true, isFyberAppId, "a 5-digit number",
         [](ConfigNetworksIds& ids, std::string v) { ids.fyber_app_id = std::move(v); }},
        {"fyber_token", true, isFyberToken, "a 32-character hexadecimal text",
         [](ConfigNetworksIds& ids, std::string v) { ids.fyber_token = SecretText(std::move(v)); }},
    };
    return table;
}

}  // namespace

bool isAdUnitId(std::string_view text) {
    // The whole is 11 + 16 + 1 + 10 = 38 characters. Settling the length first keeps the fixed
    // offsets below in range.
    if (text.size() != adUnitPrefix.size() + 16 + 1 + 10 || !text.starts_with(adUnitPrefix)) return false;
    const std::string_view publisher = text.substr(adUnitPrefix.size(), 16);
    // Skips the 16 digits and the slash: the unit starts at 11 + 17 = 28, leaving 10 characters.
    const std::string_view unit = text.substr(adUnitPrefix.size() + 17);
    return text[adUnitPrefix.size() + 16] == '/' && allOf(publisher, isdigit) && allOf(unit, isdigit);
}

bool isFyberAppId(std::string_view text) { return text.size() == 5 && allOf(text, isdigit); }

bool isFyberToken(std::string_view text) { return text.size() == 32 && allOf(text, isxdigit); }

ConfigNetworksIds parseNetworksIds(std::string_view fileText, DevicePlatform platform) {
    ConfigNetworksIds ids;
    const char* platformKey = platform.isiOS ? "ios" : "android";
    const auto document = parseJson(fileText);
    if (!document || !document->is_object()) {
        say("the file is not a JSON object; every ad network stays off");
        return ids;
    }
    const auto section = document->find(platformKey);
    if (section == document->end() || !section->is_object()) {
        say(std::string("no \"") + platformKey + "\" record; every ad network stays off");
        return ids;
    }
    for (const Field& field : fields()) {
        // Skipped without a line. The name still counts as known further down, so such a field in
        // the "ios" section is passed over silently.
        if (field.androidOnly && platform.isiOS) continue;
        const auto value = section->find(field.name);
        // The value is never quoted in a line: one of these fields is a secret.
        if (value == section->end()) {
            say(std::string(field.name) + " is missing; its network stays off");
        } else if (!value->is_string() || !field.valid(value->get_ref<const std::string&>())) {
            // Values that are not texts end here too; their type is tested first because `get_ref`
            // throws on a mismatch.
            say(std::string(field.name) + " is not " + field.form + "; its network stays off");
        } else {
            field.store(ids, value->get<std::string>());
        }
    }
    for (const auto& item : section->items()) {
        const bool known = std::any_of(fields().begin(), fields().end(),
                                       [&](const Field& f) { return item.key() == f.name; });
        if (!known) say("unknown field \"" + item.key() + "\" ignored");
    }
    return ids;
}

ConfigNetworksIds loadNetworksIds(const std::filesystem::path& file, DevicePlatform platform) {
    // With an error code the filesystem calls report failure here instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        say(file.string() + " is missing; every ad network stays off");
        return {};
    }
    // The size is checked before reading, so an oversized file is not loaded into memory.
    if (std::filesystem::file_size(file, error) > maxFileBytes || error) {
        say(file.string() + " is larger than " + std::to_string(maxFileBytes) + " bytes; every ad network stays off");
        return {};
    }
    const auto text = ioUtils::readFile(file);
    if (!text) {
        say(file.string() + " cannot be read; every ad network stays off");
        return {};
    }
    return parseNetworksIds(*text, platform);
}

}  // namespace comm
