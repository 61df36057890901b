#include "config/comm_datetime_utils.h"

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <string>

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace comm {
namespace {

// Dates outside these years are refused: no clock or configuration means them, and converting
// them to the system clock's nanoseconds would overflow (past 1678 to 2261).
constexpr date::year earliestYear{1970};
constexpr date::year latestYear{2200};

// Whether `text` is laid out as `shape`: 'd' a digit, 'a' an ASCII letter, anything else itself.
// The date library reads a field such as the seconds as a floating number and converts it
// without a range check, so only texts of the expected layout reach it.
bool hasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool fits = shape[i] == 'd'   ? c >= '0' && c <= '9'
                          : shape[i] == 'a' ? (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                                            : c == shape[i];
        if (!fits) return false;
    }
    return true;
}

template <class Time>
std::optional<Time> parseWith(std::string_view text, const char* format,
                              std::initializer_list<std::string_view> shapes) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    if (std::none_of(shapes.begin(), shapes.end(), [&](std::string_view shape) { return hasShape(text, shape); }))
        return std::nullopt;
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    Time time{};
    in >> date::parse(format, time);
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    const date::year year = date::year_month_day(date::floor<date::days>(time)).year();
    if (year < earliestYear || year > latestYear) return std::nullopt;
    return time;
}

}  // namespace

std::optional<date::sys_seconds> DateTimeUtils::parseHttpDate(std::string_view text) {
    return parseWith<date::sys_seconds>(text, "%a, %d %b %Y %H:%M:%S GMT", {"aaa, dd aaa dddd dd:dd:dd GMT"});
}

std::optional<date::local_seconds> DateTimeUtils::parseConfigDate(std::string_view text) {
    return parseWith<date::local_seconds>(text, "%d %b %Y %H:%M:%S",
                                          {"dd aaa dddd dd:dd:dd", "d aaa dddd dd:dd:dd"});
}

LocalDateTime DateTimeUtils::toLocal(date::sys_time<std::chrono::milliseconds> utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date::floor<std::chrono::seconds>(utc));
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDateTime{utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

DateTimeUtils::DateTimeUtils(const AppConfiguration& configuration, DevicePlatform platform, LocalNow now)
    : configuration_(configuration), platform_(platform), now_(std::move(now)) {}

bool DateTimeUtils::withReviewGuy(int mode) const {
    if (platform_.isAndroid()) return false;
    const auto key = mode == 1 ? AppConfiguration::adsFsReviewDate3 : AppConfiguration::adsFsReviewDate4;
    const nlohmann::json value = configuration_.get(key);
    if (value.is_null()) return false;
    const auto text = textOf(value);
    if (!text) {
        engine::console("review window: " + std::string(key) + " is " + encodeJson(value) +
                        ", not a date text; the window is closed");
        return false;
    }
    if (text->empty() || *text == "xxx") return false;
    const auto end = parseConfigDate(*text);
    if (!end) {
        engine::console("review window: " + std::string(key) + " \"" + *text +
                        "\" is not a date like \"15 Feb 2018 14:59:00\"; the window is closed");
        return false;
    }
    return *end > now_();
}

}  // namespace comm
