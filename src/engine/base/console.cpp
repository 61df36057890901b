/*
 * Sends each console line to standard error and to the registered listeners, which share one
 * mutex-guarded registry with the quiet and verbose flags. Both flags affect standard error alone,
 * so a listener also gets the debug lines that are not printed. A capture is built on a listener:
 * it registers one that stores the lines and sets the quiet flag for its lifetime. The escaping of
 * outside text is a separate helper that callers apply themselves before they write.
 */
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
    bool verbose = false;
};

// Created on first use, so a line written while other static objects are being constructed finds
// it ready.
Listeners& listeners() {
    static Listeners instance;
    return instance;
}

void write(std::string_view line, bool isDebug) {
    auto& all = listeners();
    std::vector<std::function<void(std::string_view)>> toCall;
    bool quiet;
    {
        // The slots are copied under the lock and called after it is released. The mutex is not
        // recursive, so a listener that writes a line itself or adds another listener would
        // otherwise deadlock.
        std::lock_guard lock(all.mutex);
        quiet = all.quiet || (isDebug && !all.verbose);
        for (auto& entry : all.entries) toCall.push_back(entry.second);
    }
    if (!quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    for (auto& fn : toCall) fn(line);
}

}  // namespace

void console(std::string_view line) { write(line, false); }

std::string printable(std::string_view text) {
    std::string out;
    auto escape = [&out](unsigned char byte) {
        static constexpr char digits[] = "0123456789ABCDEF";
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            lead < 0x20 || lead == 0x7F ? escape(lead) : void(out += static_cast<char>(lead));
            ++i;
            continue;
        }
        // The high bits of the lead byte give the length of the sequence: 110 means 2 bytes, 1110
        // means 3, 11110 means 4. Anything else, such as a stray continuation byte, gives 0 and is
        // escaped.
        const std::size_t length = (lead >> 5) == 0x6    ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        bool wellFormed = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k)
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // C1 controls, U+0080 to U+009F, are encoded as C2 80 to C2 9F, so C2 9B comes out as
        // \xC2\x9B.
        const bool c1Control = wellFormed && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!wellFormed || c1Control) {
            // After a malformed lead only that byte is skipped, so reading resumes at the very
            // next one: E2 41 becomes \xE2 followed by A.
            const std::size_t bytes = c1Control ? 2 : 1;
            for (std::size_t k = 0; k < bytes; ++k) escape(static_cast<unsigned char>(text[i + k]));
            i += bytes;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

void debug(std::string_view line) { write(line, true); }

void setVerbose(bool verbose) {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    all.verbose = verbose;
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

// The member order matters: lines_ is declared before listener_, so it exists before the first
// line can arrive and is destroyed only after the listener is unregistered.
ConsoleCapture::ConsoleCapture() : listener_([this](std::string_view line) { lines_.emplace_back(line); }) {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    wasQuiet_ = all.quiet;
    all.quiet = true;
}

ConsoleCapture::~ConsoleCapture() {
    auto& all = listeners();
    std::lock_guard lock(all.mutex);
    // Restoring the saved value instead of false lets captures nest: when an inner one ends, the
    // outer one still keeps standard error quiet.
    all.quiet = wasQuiet_;
}

bool ConsoleCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace engine
