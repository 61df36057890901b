// The date and time learned once per process from the Date header of a web answer, then carried
// forward with the device's monotonic up-time, so that changing the device clock changes nothing.
// Being synced doubles as the game's test that the device is online.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/comm_datetime_utils.h"
#include "engine/base/event_bus.h"
#include "engine/net/http.h"

// Dispatched on the app's event bus when the clock learns the time.
struct OnClockSynced {
    comm::LocalDateTime time;
};

class NetworkClock {
public:
    // Any dependable public server serves: only the Date header of its answer is read.
    static constexpr const char* defaultUrl = "https://www.wikipedia.org/";

    // Milliseconds of the device's monotonic up-time.
    using UpTime = std::function<std::int64_t()>;

    // `http` and `bus` are borrowed and must outlive the clock. An empty `url` means defaultUrl.
    NetworkClock(engine::net::Http& http, engine::EventBus& bus, std::string url, UpTime upTime);
    // A request under way calls back this very object.
    NetworkClock(const NetworkClock&) = delete;
    NetworkClock& operator=(const NetworkClock&) = delete;

    // Sends one request unless synced or a request is under way. A failed request or an answer
    // without a readable Date header writes one console line and leaves the clock unsynced, so
    // the next `sync` tries again. Without a configured address an unreachable default server is
    // just being offline: its line is a debug line, not a warning.
    void sync();
    bool isSynced() const { return synced_.has_value(); }
    bool isSyncing() const { return !request_.empty(); }
    // The synced time advanced by the up-time since, as a new value; nothing while not synced.
    std::optional<comm::LocalDateTime> localTime() const;

    const std::string& url() const { return url_; }

private:
    void answered(const engine::net::HttpResponse& response);

    engine::net::Http& http_;
    engine::EventBus& bus_;
    std::string url_;
    bool configured_;
    UpTime upTime_;
    engine::net::HttpRequestHandle request_;
    struct Synced {
        comm::LocalDateTime time;
        std::int64_t upTimeMs;
    };
    std::optional<Synced> synced_;
};
