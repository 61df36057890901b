// Opens a web or mail address in the desktop's handler. The address comes from remote
// configuration and shared texts, so it is checked before anything runs and handed to the
// handler as one argument, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/child_processes.h"

namespace engine {

// Why the address may not be opened, or nothing when it may: only http, https and mailto,
// no control characters or spaces, no leading "-", at most maxUrlLength bytes, and a mailto
// address without a query.
std::optional<std::string> urlRefusal(std::string_view url);
inline constexpr std::size_t maxUrlLength = 2048;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the handler was started (not whether it managed to show the address).
    virtual bool openURL(std::string_view url) = 0;
};

// Starts `program` (found on PATH) with the address as its only argument.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open");
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    bool openURL(std::string_view url) override;
    // Collects handlers that have finished; true when none is left running.
    bool reap();

private:
    std::string program_;
    ChildProcesses children_;
};

}  // namespace engine
