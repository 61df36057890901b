/*
 * Tags the panel's step with a token made fresh at each take, so giveBack can look inside
 * nav_.onBack and restore the saved step only while the one in place carries that token.
 */
#include "dialogs/borrowed_back_step.h"

#include "engine/scene/navigation_state.h"

namespace dialogs {

struct BorrowedBackStep::Step {
    std::shared_ptr<const bool> token;
    std::function<bool()> step;
    bool operator()() const { return step(); }
};

void BorrowedBackStep::take(std::function<bool()> step) {
    if (!held()) screensStep_ = nav_.onBack;
    token_ = std::make_shared<const bool>(true);
    nav_.onBack = Step{token_, std::move(step)};
}

void BorrowedBackStep::giveBack() {
    if (!held()) return;
    if (const auto* mine = nav_.onBack.target<Step>(); mine && mine->token == token_) nav_.onBack = screensStep_;
    screensStep_ = nullptr;
    token_.reset();
}

}  // namespace dialogs
