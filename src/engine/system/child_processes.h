// Programs the game starts and does not wait for (the URL handler, the desktop's notifier):
// started from an argument list with posix_spawnp, never through a shell, so no text handed to
// them is ever read as a command; collected once they end, so none is left a zombie.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ChildProcesses {
public:
    ChildProcesses() = default;
    ~ChildProcesses();  // collects those that have ended; the others run on by themselves
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Starts argv[0], found on PATH, with argv as its arguments. Nothing, and `error` says why,
    // when it could not be started.
    std::optional<pid_t> spawn(const std::vector<std::string>& argv, std::string& error);
    // Collects the children that have ended, telling `ended` of each with whether it exited
    // with status 0. True when none is left running.
    bool reap(const std::function<void(pid_t pid, bool succeeded)>& ended = {});

private:
    std::vector<pid_t> running_;
};

}  // namespace engine
