// How work is handed to a worker: on a thread of its own where the platform has threads, else
// deferred until its result is asked for (the browser build has no threads).
#pragma once

#include <future>

namespace engine {

std::launch workerLaunch();

}  // namespace engine
