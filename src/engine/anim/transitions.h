// Transitions are data: a Tween names the target values of an object's properties, a time, a
// delay, an easing and what to call when done. They move only when the engine steps and stop
// by themselves once their object is removed (onComplete is then not called). Every transition
// belongs to a scope (engine::Scope), which is the only way to start one, and stops with it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/display/color.h"
#include "engine/display/display_object.h"
#include "engine/time/clock.h"

namespace engine {

struct TransitionId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TransitionId, TransitionId) = default;
};

// Every member has an initializer so that designated initializers may name only a few:
// Tween{.alpha = 0, .time = 300, .easing = easing::outQuad}.
struct Tween {
    std::optional<float> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{};
    std::optional<float> width{}, height{};  // images and rectangles
    std::optional<float> desaturation{};     // images
    std::optional<Color> color{};            // a rectangle's fill, an image's tint, a text's colour
    bool delta = false;                      // the values are changes, not targets
    int time = 500;
    int delay = 0;
    Easing easing = easing::linear;
    int iterations = 1;  // 0: repeats until cancelled, each time from the start values
    std::function<void()> onComplete{};
};

// A number animated for the caller (a scroll offset, a counter, a level of grey).
struct ValueTween {
    double from = 0;
    double to = 1;
    int time = 500;
    int delay = 0;
    Easing easing = easing::linear;
    int iterations = 1;
    std::function<void(double)> onUpdate{};
    std::function<void()> onComplete{};
};

class Scope;

class Transitions {
public:
    explicit Transitions(const Clock& clock);
    ~Transitions();
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    void cancel(TransitionId id);  // onComplete is not called
    void cancelAll(const DisplayObject& object);
    bool isActive(TransitionId id) const;
    std::size_t count() const;

    // Moves every transition to the clock's time, completing those that end by then in the
    // order they were made. Transitions made during the step start moving on the next one.
    void step();

private:
    friend class Scope;
    // From the object's values when the delay ends to the tween's values.
    TransitionId to(std::uint64_t scope, DisplayObject& object, Tween tween);
    // The object takes the tween's values at once and moves back to the values it has now.
    TransitionId from(std::uint64_t scope, DisplayObject& object, Tween tween);
    // Tied to `owner` when one is given: stops once that object is removed.
    TransitionId animate(std::uint64_t scope, ValueTween tween, Ref<> owner);
    void cancelScope(std::uint64_t scope);
    std::size_t countScope(std::uint64_t scope) const;

    struct Values {
        float x = 0, y = 0, alpha = 1, xScale = 1, yScale = 1, rotation = 0;
        float width = 0, height = 0, desaturation = 0;
        Color color;
    };
    struct Running;
    static bool live(const Running& running);

    TransitionId add(Running running);
    static Values read(const DisplayObject& object);
    static Values blend(const Running& running, double t, double d);
    static void write(DisplayObject& object, const Tween& mask, const Values& values);

    const Clock& clock_;
    std::vector<Running> running_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
