// Crash reporting: configured once at start-up; lines added during the run travel with a crash
// report as breadcrumbs.
#pragma once

#include <string_view>

namespace platform {

class CrashLog {
public:
    virtual ~CrashLog() = default;
    virtual void configure() = 0;
    virtual void log(std::string_view line) = 0;
};

// Desktop stand-in: says on the console what it would have done.
class ConsoleCrashLog final : public CrashLog {
public:
    void configure() override;
    void log(std::string_view line) override;
};

}  // namespace platform
