#include "engine/time/timers.h"

#include <algorithm>
#include <limits>

namespace engine {

TimerId Timers::performWithDelay(std::uint64_t scope, int ms, std::function<void()> callback, int iterations,
                                 Ref<> owner) {
    const bool owned = owner.getEvenIfRemoved() != nullptr;
    const int remaining = std::max(iterations, 0);
    // A repeating timer needs time between firings, or one step would never end.
    const int delay = std::max(ms, remaining == 1 ? 0 : 1);
    TimerId id{nextId_++};
    timers_.push_back(
        {id, clock_.now() + delay, delay, remaining, std::move(callback), scope, owned, std::move(owner)});
    return id;
}

void Timers::cancel(TimerId id) {
    for (auto& timer : timers_)
        if (timer.id == id) timer.cancelled = true;
    if (!stepping_) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void Timers::cancelScope(std::uint64_t scope) {
    for (auto& timer : timers_)
        if (timer.scope == scope) timer.cancelled = true;
    if (!stepping_) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

bool Timers::isActive(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const Timer& t) { return t.id == id && live(t); });
}

bool Timers::live(const Timer& timer) { return !timer.cancelled && (!timer.owned || timer.owner); }

std::size_t Timers::count() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), live));
}

std::size_t Timers::countScope(std::uint64_t scope) const {
    return static_cast<std::size_t>(std::count_if(
        timers_.begin(), timers_.end(), [scope](const Timer& t) { return t.scope == scope && live(t); }));
}

void Timers::step() {
    const std::int64_t now = clock_.now();
    stepping_ = true;
    // However the step ends, a callback that throws included, the timers are left as after a
    // whole step: no longer being stepped, and rid of the finished ones.
    struct EndOfStep {
        Timers& timers;
        ~EndOfStep() {
            timers.stepping_ = false;
            std::erase_if(timers.timers_, [](const Timer& t) { return t.cancelled; });
        }
    } endOfStep{*this};
    // Only the timers that exist now take part; ones made by callbacks have higher ids.
    const std::uint64_t lastId = nextId_ - 1;
    while (true) {
        Timer* next = nullptr;
        for (auto& timer : timers_) {
            if (timer.cancelled || timer.id.value > lastId || timer.due > now) continue;
            if (timer.owned && !timer.owner) {
                timer.cancelled = true;
                continue;
            }
            if (!next || timer.due < next->due || (timer.due == next->due && timer.id.value < next->id.value))
                next = &timer;
        }
        if (!next) break;
        // Finished (or moved to its next firing) before the callback runs, so the callback may
        // cancel it, start it again or make new timers.
        std::function<void()> callback;
        if (next->remaining == 1) {
            next->cancelled = true;
            callback = std::move(next->callback);
        } else {
            if (next->remaining > 1) --next->remaining;
            next->due += next->delay;
            callback = next->callback;
        }
        callback();  // may push new timers: `next` is not used after this
    }
}

}  // namespace engine
