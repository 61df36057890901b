/*
 * Turns a local date into its day number and decides how a start changes the streak.
 */
#include "app/daily_open.h"

#include <algorithm>

namespace comm {

int dayOfYear(LocalDateTime time) {
    const auto day = date::floor<date::days>(time);
    const date::year_month_day ymd{day};
    const auto firstOfYear = date::local_days{ymd.year() / date::January / 1};
    return static_cast<int>((day - firstOfYear).count()) + 1;
}

DailyOpenStep dailyOpenStep(int today, int lastOpenedDay, int run) {
    if (lastOpenedDay == today) return {};
    if (lastOpenedDay == 0) return {.counted = true, .run = 0, .level = 0};
    // Adding 365 keeps the dividend from going negative at New Year: 1 after 365 gives 1 % 365 =
    // 1, while 1 after 366 gives 0.
    if ((today + 365 - lastOpenedDay) % 365 == 1) {
        const int longer = std::max(0, run) + 1;
        return {.counted = true, .run = longer, .level = std::min(3, longer)};
    }
    return {.counted = true, .run = 1, .level = 1};
}

}  // namespace comm
