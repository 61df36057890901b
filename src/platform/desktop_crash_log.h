// The desktop crash log: the latest breadcrumbs are kept in a bounded ring of fixed slots, each
// a JSON line ({"line": ...}) formatted as it is added. A fatal signal (SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE, SIGILL) appends a {"crash": SIGNAL} line and the ring, oldest first, to the crash file
// in the documents folder, through a descriptor opened at configure, with write(2) only; then
// the signal takes its default action. The file is moved aside to "<name>.1" at configure once
// it passes its cap. One crash log handles the signals at a time: the latest configured.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <filesystem>

#include "platform/crash_log.h"

namespace platform {

class DesktopCrashLog final : public CrashLog {
public:
    static constexpr const char* fileName = "crash_log.jsonl";
    static constexpr std::size_t ringSize = 64;
    static constexpr std::size_t slotBytes = 256;
    static constexpr std::size_t capBytes = 64 * 1024;

    explicit DesktopCrashLog(const std::filesystem::path& documents);
    ~DesktopCrashLog() override;
    DesktopCrashLog(const DesktopCrashLog&) = delete;
    DesktopCrashLog& operator=(const DesktopCrashLog&) = delete;

    void configure(bool useService) override;
    void log(std::string_view line) override;

    // Appends the crash line and the ring to the file; async-signal-safe.
    void flush(int signal) const;

private:
    struct Slot {
        std::array<char, slotBytes> bytes{};
        std::size_t size = 0;
    };

    void installHandlers();
    void restoreHandlers();

    std::filesystem::path path_;
    int fd_ = -1;
    bool toConsole_ = false;
    ConsoleCrashLog console_;
    std::array<Slot, ringSize> ring_{};
    // The slot the next line goes to, and how many slots hold a line.
    volatile std::sig_atomic_t next_ = 0;
    volatile std::sig_atomic_t filled_ = 0;
    bool handling_ = false;
    std::array<struct sigaction, 5> previous_{};
};

}  // namespace platform
