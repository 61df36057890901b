// Dates and times read from texts (web dates, configured dates), the device's local time, and
// the review window: a configured period during which some iOS features behave differently.
#pragma once

#include <date/date.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "config/app_configuration.h"
#include "storage/device_platform.h"

namespace comm {

// A date and time on the device's wall clock (its time zone), to the millisecond.
using LocalDateTime = date::local_time<std::chrono::milliseconds>;

class DateTimeUtils {
public:
    // The device clock as local date and time.
    using LocalNow = std::function<LocalDateTime()>;

    // The standard web date ("Tue, 15 Nov 1994 08:12:31 GMT"), universal time. Both readers
    // refuse years before 1970 and after 2200.
    static std::optional<date::sys_seconds> parseHttpDate(std::string_view text);
    // A configured date ("15 Feb 2018 14:59:00": day, English month abbreviation, year, time),
    // local time.
    static std::optional<date::local_seconds> parseConfigDate(std::string_view text);
    // Universal time on the device's time zone.
    static LocalDateTime toLocal(date::sys_time<std::chrono::milliseconds> utc);

    DateTimeUtils(const AppConfiguration& configuration, DevicePlatform platform, LocalNow now);

    // Whether the review window of `mode` is open: never on Android; otherwise while the device
    // clock is strictly before the end configured under "ReviewDate13" (mode 1) or "ReviewDate14"
    // (any other mode). An end that is empty or "xxx" closes the window; one that is not a date
    // text closes it too, with one console line.
    bool withReviewGuy(int mode) const;

private:
    const AppConfiguration& configuration_;
    DevicePlatform platform_;
    LocalNow now_;
};

}  // namespace comm
