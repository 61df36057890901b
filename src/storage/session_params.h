// The play session: a resume long after the last suspension starts a new one. The session holds
// no values; `reset` marks the start, counted so that the moment can be seen.
#pragma once

#include <cstdint>

class SessionParams {
public:
    void reset();
    // Sessions started by `reset` since launch.
    std::int64_t resets() const { return resets_; }

private:
    std::int64_t resets_ = 0;
};
