/*
 * Remembers when each named event last happened and how often, as two entries in one store: the
 * time under the event's name and the count under a derived key. Recording writes both, and the
 * queries compute from them with the injected clock. An entry that is not a whole number is
 * treated as absent and reported once.
 */
#include "storage/comm_event_recorder.h"

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace comm {
namespace {

// Counts share the store with times: "open" is counted under "open_n", so no event may itself be
// called "open_n".
std::string countKey(std::string_view name) { return std::string(name) + "_n"; }

}  // namespace

EventRecorder::EventRecorder(DataSavers& stores, DeviceClock now)
    : store_(stores.open(std::string(storeName))), now_(std::move(now)) {}

void EventRecorder::record(std::string_view name) {
    // Time and count go to disk in one write, so a crash cannot keep one without the other.
    store_.set(name, now_(), true);
    // This must come last: its save is the one that also writes the deferred time.
    incTimesOccured(name);
}

void EventRecorder::incTimesOccured(std::string_view name) {
    // A damaged count reads as 0, so it is replaced by 1 here.
    store_.set(countKey(name), timesOccured(name) + 1);
}

std::optional<std::int64_t> EventRecorder::storedTime(std::string_view name) const {
    const nlohmann::json stored = store_.get(name);
    if (stored.is_null()) return std::nullopt;
    if (auto time = intOf(stored)) return time;
    warnOnce(std::string(name), stored, "not a time; counting the event as never recorded");
    return std::nullopt;
}

void EventRecorder::warnOnce(const std::string& key, const nlohmann::json& stored,
                             const char* instead) const {
    if (warned_.insert(key).second)
        engine::console("EventRecorder: " + key + " holds " + encodeJson(stored) + ", " + instead);
}

std::optional<std::int64_t> EventRecorder::lastOccur(std::string_view name) const {
    const auto time = storedTime(name);
    if (!time) return std::nullopt;
    return now_() - *time;
}

bool EventRecorder::hasOccurredRecently(std::string_view name, std::int64_t seconds) const {
    const auto elapsed = lastOccur(name);
    // The limit is inclusive: 60 seconds elapsed is still recent for `seconds` = 60. An event
    // without a usable time is not recent.
    return elapsed && *elapsed <= seconds;
}

// Goes by the count alone, so an event whose stored time is damaged still counts as having
// occurred.
bool EventRecorder::hasOccured(std::string_view name) const { return timesOccured(name) > 0; }

std::int64_t EventRecorder::timesOccured(std::string_view name) const {
    const nlohmann::json stored = store_.get(countKey(name));
    if (stored.is_null()) return 0;
    if (auto count = intOf(stored)) return *count;
    warnOnce(countKey(name), stored, "not a count; counting 0");
    return 0;
}

}  // namespace comm
