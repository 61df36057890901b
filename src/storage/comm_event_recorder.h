// Remembers, for any named event, when it last happened and how many times, across runs: the
// basis of rate limits ("not within the last N seconds"), once-only rules and counters.
//
// In the store "EventRecorder" an event N keeps N → Unix time of the last occurrence in whole
// seconds of the device clock, and N + "_n" → the count (absent means 0).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "storage/comm_datasaver.h"
#include "storage/comm_datasavers.h"

namespace comm {

class EventRecorder {
public:
    static constexpr std::string_view storeName = "EventRecorder";

    // Answers the device clock in Unix seconds.
    using DeviceClock = std::function<std::int64_t()>;

    EventRecorder(DataSavers& stores, DeviceClock now);

    // Stores the current time under `name` and adds 1 to its count; both are on disk before it
    // returns, in one write.
    void record(std::string_view name);
    // Adds 1 to the count without touching the time.
    void incTimesOccured(std::string_view name);

    // Seconds since the last occurrence (negative when the device clock went back since), or
    // nothing when the event was never recorded.
    std::optional<std::int64_t> lastOccur(std::string_view name) const;
    // Recorded, and at most `seconds` ago (a clock set back counts as recent).
    bool hasOccurredRecently(std::string_view name, std::int64_t seconds) const;
    bool hasOccured(std::string_view name) const;
    std::int64_t timesOccured(std::string_view name) const;

private:
    std::optional<std::int64_t> storedTime(std::string_view name) const;
    void warnOnce(const std::string& key, const nlohmann::json& stored, const char* instead) const;

    DataSaver& store_;
    DeviceClock now_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace comm
