// The device's own clocks, apart from the engine's virtual one: the wall clock (which the player
// may set, so it can jump) and the monotonic up-time. The app reads the device's time only
// through one of these; tests and deterministic runs pass a manual one.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    // Milliseconds since some fixed moment; never goes back, keeps counting while asleep.
    virtual std::int64_t upTimeMs() const = 0;
    std::int64_t unixSeconds() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
    }
};

class SystemDeviceClock final : public DeviceClock {
public:
    std::chrono::system_clock::time_point now() const override;
    std::int64_t upTimeMs() const override;
};

// Moves only when told: `advance` moves both clocks, `set` moves the wall clock alone (as a
// player changing the device's time would).
class ManualDeviceClock final : public DeviceClock {
public:
    explicit ManualDeviceClock(std::int64_t unixSeconds = 1'700'000'000) { setUnixSeconds(unixSeconds); }
    std::chrono::system_clock::time_point now() const override { return now_; }
    std::int64_t upTimeMs() const override { return upTimeMs_; }
    void advance(std::chrono::milliseconds by) {
        now_ += by;
        upTimeMs_ += by.count();
    }
    void setUnixSeconds(std::int64_t seconds) {
        now_ = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    }

private:
    std::chrono::system_clock::time_point now_;
    std::int64_t upTimeMs_ = 0;
};

}  // namespace engine
