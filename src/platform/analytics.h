// The analytics client, started at launch when the configuration allows it.
#pragma once

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start() = 0;
};

// Desktop stand-in: says on the console what it would have done.
class ConsoleAnalytics final : public Analytics {
public:
    void start() override;
};

}  // namespace platform
