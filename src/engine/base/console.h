// Diagnostic lines for developers. Every module writes its console lines through here so that
// tests can capture them and the crash log can take some as breadcrumbs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes a warning or an error: one line to the console (standard error by default) and to the
// current listeners.
void console(std::string_view line);

// A line for developers (what a stand-in would do, a value that changed): passed to the
// listeners like any line, written to standard error only in verbose mode.
void debug(std::string_view line);

// `text` safe to print: control characters, C1 controls and bytes that are not well-formed
// UTF-8 are written as \xNN, so outside input cannot drive the terminal or hide in a message.
std::string printable(std::string_view text);

// Verbose mode (the --verbose flag) writes the debug lines too. Off by default.
void setVerbose(bool verbose);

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
