#include "engine/time/timers.h"

#include <algorithm>
#include <limits>

namespace engine {

TimerId Timers::performWithDelay(int ms, std::function<void()> callback, int iterations) {
    return performWithDelay(ms, std::move(callback), iterations, Ref<>());
}

TimerId Timers::performWithDelay(int ms, std::function<void()> callback, int iterations, Ref<> owner) {
    const bool owned = owner.getEvenIfRemoved() != nullptr;
    const int remaining = std::max(iterations, 0);
    // A repeating timer needs time between firings, or one step would never end.
    const int delay = std::max(ms, remaining == 1 ? 0 : 1);
    TimerId id{nextId_++};
    timers_.push_back(
        {id, clock_.now() + delay, delay, remaining, std::move(callback), owned, std::move(owner)});
    return id;
}

void Timers::cancel(TimerId id) {
    for (auto& timer : timers_)
        if (timer.id == id) timer.cancelled = true;
    if (!stepping_) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void Timers::cancelAll() {
    for (auto& timer : timers_) timer.cancelled = true;
    if (!stepping_) timers_.clear();
}

bool Timers::isActive(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [id](const Timer& t) { return t.id == id && !t.cancelled && (!t.owned || t.owner); });
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) {
        return !t.cancelled && (!t.owned || t.owner);
    }));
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
