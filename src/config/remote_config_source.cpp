#include "config/remote_config_source.h"

#include "storage/json_values.h"

namespace comm {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the first token of `text` (blanks skipped) could start a JSON value: a bracket, a
// quote, a number or one of the words true, false and null.
bool startsLikeJson(std::string_view text, std::size_t start) {
    const char c = text[start];
    if (c == '{' || c == '[' || c == '"' || isDigit(c)) return true;
    if (c == '-') return start + 1 < text.size() && isDigit(text[start + 1]);
    if (!isAsciiLetter(c)) return false;
    std::size_t end = start;
    while (end < text.size() && isAsciiLetter(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    return word == "true" || word == "false" || word == "null";
}

}  // namespace

nlohmann::json readRemoteValue(std::string_view text, const nlohmann::json& fallback, std::string* problem) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    if (start == text.size()) return fallback;

    if (auto value = parseJson(text, problem)) return value->is_null() ? fallback : std::move(*value);
    if (!startsLikeJson(text, start)) {
        if (problem) problem->clear();
        return std::string(text);
    }
    return fallback;
}

nlohmann::json getVal(const RemoteConfigSource& source, std::string_view key,
                      const nlohmann::json& fallback) {
    return readRemoteValue(source.valueText(key), fallback);
}

}  // namespace comm
