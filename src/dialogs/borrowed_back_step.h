// The back step of a panel that floats over a screen without being its overlay: while the panel
// shows, its step stands in front of the screen's own one, and the screen's step comes back when
// the panel lets go, unless the screen set a new one in the meantime.
#pragma once

#include <functional>
#include <memory>

namespace engine {
struct NavigationState;
}

namespace dialogs {

class BorrowedBackStep {
public:
    explicit BorrowedBackStep(engine::NavigationState& nav) : nav_(nav) {}
    ~BorrowedBackStep() { giveBack(); }
    BorrowedBackStep(const BorrowedBackStep&) = delete;
    BorrowedBackStep& operator=(const BorrowedBackStep&) = delete;

    // Puts `step` in front; a second take replaces the first step and keeps the screen's.
    void take(std::function<bool()> step);
    // The screen's own step again, if the panel's is still the one in place.
    void giveBack();
    bool held() const { return static_cast<bool>(token_); }

private:
    struct Step;

    engine::NavigationState& nav_;
    std::function<bool()> screensStep_;
    std::shared_ptr<const bool> token_;
};

}  // namespace dialogs
