/*
 * Fixes the std::async launch policy at compile time.
 */
#include "engine/base/worker_launch.h"

namespace engine {

std::launch workerLaunch() {
#ifdef __EMSCRIPTEN__
    // The work runs inside get() or wait(); wait_for() never starts it.
    return std::launch::deferred;
#else
    return std::launch::async;
#endif
}

}  // namespace engine
