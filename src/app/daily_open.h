// The daily gift's streak: which day of the year a start falls on, and what a counted start on
// that day does to the run of consecutive days and the gift it earns. Plain functions of the two
// stored values, so the day table can be checked without an App.
#pragma once

#include "config/comm_datetime_utils.h"

namespace comm {

// The day of the year of a local date and time, 1 to 366.
int dayOfYear(LocalDateTime time);

struct DailyOpenStep {
    bool counted = false;  // false: a second start on the same day, nothing changes
    int run = 0;           // the run of consecutive days to save
    int level = 0;         // the gift, 1 to 3; 0 for none
};

// A start on day `today` after the last counted one on `lastOpenedDay` (0: never), with `run`
// consecutive days so far. Days are compared modulo 365, as the game always has: 365 → 1 goes
// on, 366 → 1 breaks the run.
DailyOpenStep dailyOpenStep(int today, int lastOpenedDay, int run);

// The run length from which each counted day is reported to the achievements, and how long after.
inline constexpr int dailyRunReportedFrom = 3;
inline constexpr int dailyRunReportDelayMs = 3000;

}  // namespace comm
