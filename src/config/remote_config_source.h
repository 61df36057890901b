// Where remote configuration values come from, and the rule that turns a remote text into a
// value. The source holds one text per key; an unset key is the empty text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace comm {

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // The text last made available for `key`, empty when unset.
    virtual std::string valueText(std::string_view key) const = 0;
    // Asks for fresh values; the source decides from its expiry whether to go to the network.
    virtual void refresh() = 0;
};

// Reads one remote text:
// - empty (or only blanks) → `fallback`;
// - a JSON document → its value (null counts as no value → `fallback`);
// - text whose very first token is not JSON at all ("abc", "fb://page", Arabic text) → the text;
// - JSON that breaks further on ("[1,2", "15 Feb 2018 14:59:00" without quotes) → `fallback`,
//   and `problem` (when given) says why.
// Reads happen all the time, so this writes no console line; sources report broken values once,
// when they arrive.
nlohmann::json readRemoteValue(std::string_view text, const nlohmann::json& fallback,
                               std::string* problem = nullptr);

// `readRemoteValue` of what `source` holds for `key`.
nlohmann::json getVal(const RemoteConfigSource& source, std::string_view key, const nlohmann::json& fallback);

}  // namespace comm
