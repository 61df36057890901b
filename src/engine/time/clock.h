// The engine's one clock: milliseconds that move only when the engine steps, never by reading
// the wall clock, so tests decide exactly when everything happens.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    std::int64_t now() const { return now_; }
    void advance(std::int64_t ms) {
        if (ms > 0) now_ += ms;
    }

private:
    std::int64_t now_ = 0;
};

}  // namespace engine
