#include "engine/base/device_clock.h"

#include <ctime>

namespace engine {

std::chrono::system_clock::time_point SystemDeviceClock::now() const {
    return std::chrono::system_clock::now();
}

std::int64_t SystemDeviceClock::upTimeMs() const {
    // Boot time keeps counting while the device sleeps, as the phones' up-time calls do.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace engine
