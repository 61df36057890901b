// Lets a test wait for real web answers: calls `deliver()` as the engine's step would, until
// `done` holds or the time runs out.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/http.h"

namespace testing_support {

inline bool deliverUntil(engine::net::Http& http, const std::function<bool()>& done,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        http.deliver();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Delivers until the client has nothing outstanding.
inline bool deliverAll(engine::net::Http& http,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return deliverUntil(
        http, [&http] { return !http.busy(); }, timeout);
}

}  // namespace testing_support
