// One-shot and repeating timers on the engine clock. A timer made at time T with a delay of d
// fires at T + d, T + 2d, ... (every due firing of a long step, in time order). Timers made
// inside a timer callback fire on a later step; a one-shot timer is finished before its
// callback runs, and a callback may cancel its own timer.
//
// Every timer belongs to a scope (engine::Scope), which is the only way to start one: a timer
// goes with its scope, so none outlives the code that made it.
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

class Scope;

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    void cancel(TimerId id);
    bool isActive(TimerId id) const;
    std::size_t count() const;

    // Fires everything due up to the clock's time.
    void step();

private:
    friend class Scope;
    // iterations 0 (or below) repeats until cancelled. A one-shot timer of 0 ms fires on the
    // next step; a repeating one waits at least 1 ms between firings. With an `owner` the
    // timer is also cancelled as soon as that object is removed.
    TimerId performWithDelay(std::uint64_t scope, int ms, std::function<void()> callback, int iterations,
                             Ref<> owner);
    void cancelScope(std::uint64_t scope);
    std::size_t countScope(std::uint64_t scope) const;

    struct Timer {
        TimerId id;
        std::int64_t due;
        int delay;
        int remaining;  // 0: forever
        std::function<void()> callback;
        std::uint64_t scope;
        bool owned;
        Ref<> owner;
        bool cancelled = false;
    };
    static bool live(const Timer& timer);

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
