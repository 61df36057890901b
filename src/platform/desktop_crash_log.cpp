/*
 * Keeps recent log lines in a memory ring and writes them to a file when a fatal signal arrives.
 * configure picks the console or the file; for the file it opens the descriptor and then installs
 * the handlers, so the handler needs only work that is legal inside a signal. log formats each
 * line in advance, and onFatalSignal finds the current object through handlingLog and calls its
 * flush. The ring, next_ and filled_ are shared with the handler without a lock, so the order of
 * the stores in log matters.
 */
#include "platform/desktop_crash_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/console.h"
#include "platform/json_lines_file.h"

namespace platform {
namespace {

// The position of a signal here is also its position in previous_, so both arrays must keep the
// same length and order.
constexpr std::array<int, 5> fatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// The crash line of each fatal signal, built before any signal can arrive.
const char* crashLineOf(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "{\"crash\":\"SIGSEGV\"}\n";
        case SIGABRT:
            return "{\"crash\":\"SIGABRT\"}\n";
        case SIGBUS:
            return "{\"crash\":\"SIGBUS\"}\n";
        case SIGFPE:
            return "{\"crash\":\"SIGFPE\"}\n";
        case SIGILL:
            return "{\"crash\":\"SIGILL\"}\n";
        default:
            return "{\"crash\":\"signal\"}\n";
    }
}

std::atomic<const DesktopCrashLog*> handlingLog{nullptr};

// A short write continues from where it stopped; an error or a zero result gives up quietly, as a
// signal handler has nowhere to report it.
void writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

extern "C" void onFatalSignal(int signal) {
    if (const DesktopCrashLog* log = handlingLog.load()) log->flush(signal);
    // The handler was reset to the default as it ran: the signal, pending until this returns,
    // ends the process as it would have without us.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The record of a line, cut (at a character boundary) until it fits a slot.
std::string recordOf(std::string_view line, std::size_t limit) {
    // Escaping can lengthen the text, so the finished record is measured, not the line. The
    // wrapper and newline take 12 bytes: with a limit of 256, 600 plain ASCII characters give 612,
    // then 300 give 312, then 150 give 162, which fits.
    std::string text(line);
    for (;;) {
        std::string record =
            nlohmann::json{{"line", text}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            "\n";
        if (record.size() <= limit) return record;
        std::size_t cut = text.size() / 2;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
}

}  // namespace

DesktopCrashLog::DesktopCrashLog(const std::filesystem::path& documents) : path_(documents / fileName) {}

DesktopCrashLog::~DesktopCrashLog() {
    // The handlers go first, so that no signal reaches this log once its descriptor is closed.
    restoreHandlers();
    if (fd_ >= 0) ::close(fd_);
}

void DesktopCrashLog::configure(bool useService) {
    toConsole_ = !useService;
    // A repeated call with the file already open neither reopens it nor installs the handlers
    // again.
    if (toConsole_ || fd_ >= 0) return;
    // Room for a full ring is reserved now, since the handler cannot rotate: 64 slots of 256 bytes
    // are 16384, so a file above 49152 bytes is moved aside.
    JsonLinesFile::rotateIfOver(path_, capBytes, ringSize * slotBytes);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        engine::console("crash log: cannot open " + path_.string() + ": " + std::strerror(errno) +
                        "; breadcrumbs go to the console");
        toConsole_ = true;
        return;
    }
    installHandlers();
}

// Until configure chooses the console, lines go to the ring, so those logged before configure can
// still appear in a crash record.
void DesktopCrashLog::log(std::string_view line) {
    if (toConsole_) {
        console_.log(line);
        return;
    }
    const std::string record = recordOf(line, slotBytes);
    Slot& slot = ring_[static_cast<std::size_t>(next_)];
    // A signal in the middle of this sees the slot as empty rather than half written.
    slot.size = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(slot.bytes.data(), record.data(), record.size());
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.size = record.size();
    std::atomic_signal_fence(std::memory_order_seq_cst);
    // Once the ring is full, next_ points at the oldest line, which the next call overwrites.
    next_ = static_cast<std::sig_atomic_t>((static_cast<std::size_t>(next_) + 1) % ringSize);
    if (static_cast<std::size_t>(filled_) < ringSize) filled_ = filled_ + 1;
}

void DesktopCrashLog::flush(int signal) const {
    if (fd_ < 0) return;
    const char* crash = crashLineOf(signal);
    writeAll(fd_, crash, std::strlen(crash));
    const std::size_t filled = static_cast<std::size_t>(filled_);
    // Adding ringSize first keeps the unsigned subtraction from wrapping. With next_ 3 and 3 lines
    // held the start is slot 0; with 64 held it is slot 3, the oldest.
    const std::size_t first = (static_cast<std::size_t>(next_) + ringSize - filled) % ringSize;
    for (std::size_t i = 0; i < filled; ++i) {
        const Slot& slot = ring_[(first + i) % ringSize];
        writeAll(fd_, slot.bytes.data(), slot.size);
    }
}

void DesktopCrashLog::installHandlers() {
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) sigaction(fatalSignals[i], &action, &previous_[i]);
    // A signal that lands before this store finds the earlier log or null; with null it just takes
    // its default action.
    handlingLog.store(this);
    handling_ = true;
}

void DesktopCrashLog::restoreHandlers() {
    if (!handling_) return;
    // A failed exchange overwrites its expected value, so it needs a local variable rather than
    // `this`.
    const DesktopCrashLog* self = this;
    // Another log configured since has the signals now; its handlers stay.
    if (!handlingLog.compare_exchange_strong(self, nullptr)) return;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) sigaction(fatalSignals[i], &previous_[i], nullptr);
}

}  // namespace platform
