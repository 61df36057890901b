// The advertising networks' account identifiers for the platform the game runs on, read once
// at start-up from the file shipped beside the game. Each field is checked against its form; a
// missing or malformed one stays empty, and the ad code treats its network as unavailable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/device_platform.h"

namespace comm {

// A secret kept so that it cannot reach a console line, a store or the screen by accident: no
// stream output and no conversion to text; its one reader is named for the call that needs it.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string value) : value_(std::move(value)) {}
    bool empty() const { return value_.empty(); }
    const std::string& valueForSdkSetUp() const { return value_; }

private:
    std::string value_;
};

struct ConfigNetworksIds {
    // Ad-unit identifiers: "ca-app-pub-", 16 digits, "/", 10 digits.
    std::string admobVideo_unitId;
    std::string admob_entrance_unit;
    std::string admob_unit_p1;
    std::string admob_ingame_banner;
    // Android only: the offerwall's 5-digit application number and its 32-hex-digit token.
    std::string fyber_app_id;
    SecretText fyber_token;
    // The other offerwall takes no key: its set-up receives nothing, so the record has none.
};

bool isAdUnitId(std::string_view text);
bool isFyberAppId(std::string_view text);
bool isFyberToken(std::string_view text);

// The file's form: {"ios": {field: text, ...}, "android": {field: text, ...}}.
ConfigNetworksIds parseNetworksIds(std::string_view fileText, DevicePlatform platform);
// Reads `file`; a file that is missing, too large or not JSON gives an empty record.
ConfigNetworksIds loadNetworksIds(const std::filesystem::path& file, DevicePlatform platform);

inline constexpr const char* networksIdsFile = "res/networks_ids.json";

}  // namespace comm
