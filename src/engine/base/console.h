// Diagnostic lines for developers. Every module writes its console lines through here so that
// tests can capture them and the crash log can take some as breadcrumbs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line to the console (standard error by default) and to the current listeners.
void console(std::string_view line);

// While alive, every console line is also passed to `listener`. Listeners nest; the newest
// one is called last.
class ConsoleListener {
public:
    explicit ConsoleListener(std::function<void(std::string_view)> listener);
    ~ConsoleListener();
    ConsoleListener(const ConsoleListener&) = delete;
    ConsoleListener& operator=(const ConsoleListener&) = delete;

private:
    std::size_t id_;
};

// Collects the console lines of its lifetime and keeps them off standard error (for tests).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    ConsoleListener listener_;
    bool wasQuiet_;
};

}  // namespace engine
