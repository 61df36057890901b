// One-shot and repeating timers on the engine clock. A timer made at time T with a delay of d
// fires at T + d, T + 2d, ... (every due firing of a long step, in time order). Timers made
// inside a timer callback fire on a later step; a one-shot timer is finished before its
// callback runs, and a callback may cancel its own timer.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/clock.h"

namespace engine {

// Ids are never reused, so a stale id cancels nothing.
struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TimerId, TimerId) = default;
};

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // iterations 0 (or below) repeats until cancelled. A one-shot timer of 0 ms fires on the
    // next step; a repeating one waits at least 1 ms between firings.
    TimerId performWithDelay(int ms, std::function<void()> callback, int iterations = 1);
    // Tied to a display object: cancelled as soon as that object is removed.
    TimerId performWithDelay(int ms, std::function<void()> callback, int iterations, Ref<> owner);
    void cancel(TimerId id);
    void cancelAll();
    bool isActive(TimerId id) const;
    std::size_t count() const;

    // Fires everything due up to the clock's time.
    void step();

private:
    struct Timer {
        TimerId id;
        std::int64_t due;
        int delay;
        int remaining;  // 0: forever
        std::function<void()> callback;
        bool owned;
        Ref<> owner;
        bool cancelled = false;
    };

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
