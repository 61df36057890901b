// Short messages that need no answer: a grey text on a dark pill that fades in, stays a while
// and fades out. Toasts shown together stack 100 units apart; a place frees up when its toast
// has gone.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Group;
class Scope;
}  // namespace engine

namespace dialogs {

struct ToastOptions {
    std::optional<int> duration{};    // ms between the fade-in and the fade-out; 1000 when absent
    engine::Group* parent = nullptr;  // the stage's top layer when null
    std::optional<float> yOffset{};   // vertical centre; half the content height when absent
};

class Toast {
public:
    static constexpr int fadeMs = 300;
    static constexpr float spacing = 100;

    explicit Toast(engine::Scope& scope) : scope_(scope) {}

    // Without options the toast stays 600 ms; with options and no duration, 1000 ms.
    engine::Group& show(const std::string& text, std::optional<ToastOptions> options = std::nullopt);

    // Toasts counted on screen: the place the next one takes.
    int count() const { return count_; }

private:
    engine::Scope& scope_;
    int count_ = 0;
};

}  // namespace dialogs
