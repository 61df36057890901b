// Crash reporting: configured once at start-up; lines added during the run travel with a crash
// report as breadcrumbs.
#pragma once

#include <string_view>

namespace platform {

class CrashLog {
public:
    virtual ~CrashLog() = default;
    // Starts the back end: the crash-reporting service when `useService`, else the console.
    virtual void configure(bool useService) = 0;
    virtual void log(std::string_view line) = 0;
};

// The console back end: every line is printed, nothing is kept.
class ConsoleCrashLog final : public CrashLog {
public:
    void configure(bool) override {}
    void log(std::string_view line) override;
};

}  // namespace platform
