/*
 * Starts programs without waiting for them and remembers their pids until a later poll finds them
 * ended. Spawning adds a pid to the list, reaping removes it, and the destructor polls once more
 * without blocking.
 */
#include "engine/system/child_processes.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

ChildProcesses::~ChildProcesses() { reap(); }

std::optional<pid_t> ChildProcesses::spawn(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty()) {
        error = "no program";
        return std::nullopt;
    }
    // posix_spawnp takes mutable char pointers ended by a null; they point into this copy, which
    // must stay unchanged until the call.
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
#ifdef __EMSCRIPTEN__
    // A web page starts no programs: its callers take the path they take for a missing one.
    error = "a web page cannot start programs";
    return std::nullopt;
#else
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ);
    if (failure != 0) {
        error = std::strerror(failure);
        return std::nullopt;
    }
    running_.push_back(pid);
    return pid;
#endif
}

// `ended` runs while the list is being filtered, so it must not call spawn or reap on this object.
bool ChildProcesses::reap(const std::function<void(pid_t, bool)>& ended) {
    std::erase_if(running_, [&ended](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (ended) ended(pid, WIFEXITED(status) && WEXITSTATUS(status) == 0);
            return true;
        }
        // Collected elsewhere: nothing is known of how it ended.
        if (done < 0 && errno == ECHILD) {
            if (ended) ended(pid, false);
            return true;
        }
        // waitpid gives 0 while the child runs, so its pid stays for the next poll.
        return false;
    });
    return running_.empty();
}

}  // namespace engine
