// What every hint is to the puzzle screen: a name (shown in the video offer and choosing the
// completion sound), a price read from the configuration when the hint is made, and `apply`,
// which calls `onCompleted` exactly when the hint changed something and must be paid for.
#pragma once

#include <functional>
#include <string>

class Hint {
public:
    using CompletedFn = std::function<void(const Hint& hint)>;

    Hint(std::string name, int cost, CompletedFn onCompleted)
        : name_(std::move(name)), cost_(cost), onCompleted_(std::move(onCompleted)) {}
    virtual ~Hint() = default;
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    const std::string& name() const { return name_; }
    int cost() const { return cost_; }
    // Performs the hint; a hint that finds nothing to do leaves everything as it was.
    virtual void apply() = 0;

protected:
    void completed() const {
        if (onCompleted_) onCompleted_(*this);
    }

private:
    std::string name_;
    int cost_;
    CompletedFn onCompleted_;
};
