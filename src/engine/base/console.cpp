#include "engine/base/console.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<std::pair<std::size_t, std::function<void(std::string_view)>>> entries;
    std::size_t nextId = 1;
    bool quiet = false;
};

Listeners& listeners() {
    static Listeners instance;
    return instance;
}

}  // namespace

void console(std::string_view line) {
    auto& all = listeners();
    std::vector<std::function<void(std::string_view)>> toCall;
    bool quiet;
    {
        std::lock_guard lock(all.mutex);
        quiet = all.quiet;
        for (auto& entry : all.entries) toCall.push_back(entry.second);
    }
    if (!quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    for (auto& fn : toCall) fn(line);
}

ConsoleListener::ConsoleListener(std::function<void(std::string_view)> listener) {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    id_ = all.nextId++;
    all.entries.emplace_back(id_, std::move(listener));
}

ConsoleListener::~ConsoleListener() {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    std::erase_if(all.entries, [this](const auto& entry) { return entry.first == id_; });
}

ConsoleCapture::ConsoleCapture()
    : listener_([this](std::string_view line) { lines_.emplace_back(line); }) {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    wasQuiet_ = all.quiet;
    all.quiet = true;
}

ConsoleCapture::~ConsoleCapture() {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    all.quiet = wasQuiet_;
}

bool ConsoleCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace engine
