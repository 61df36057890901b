// Delivers touches to the display tree: hit tests top first through every transform, honours
// visibility and masks, keeps touch focus per finger, turns short touches into taps and hands
// what no object consumed to the screen-wide listeners.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/input/input_events.h"
#include "engine/time/clock.h"

namespace engine {

class Group;

// Objects under a content point, top first: a group follows the hit children it holds.
// Invisible objects (alpha 0, not visible, removed) and everything in them miss unless marked
// isHitTestable; a masked group's children miss outside the mask's box.
void hitTest(const Group& root, Point content, std::vector<DisplayObject*>& out);

// Stops a screen-wide listener when destroyed. Safe to outlive the dispatcher.
class TouchSubscription {
public:
    TouchSubscription() = default;
    TouchSubscription(TouchSubscription&&) noexcept = default;
    TouchSubscription& operator=(TouchSubscription&& other) noexcept;
    TouchSubscription(const TouchSubscription&) = delete;
    TouchSubscription& operator=(const TouchSubscription&) = delete;
    ~TouchSubscription() { reset(); }
    void reset();
    bool active() const;

private:
    friend class TouchDispatcher;
    struct Listeners;
    TouchSubscription(std::weak_ptr<Listeners> listeners, std::size_t id)
        : listeners_(std::move(listeners)), id_(id) {}
    std::weak_ptr<Listeners> listeners_;
    std::size_t id_ = 0;
};

class TouchDispatcher {
public:
    explicit TouchDispatcher(const Clock& clock);
    ~TouchDispatcher();

    // Returns true when an object or a screen-wide listener consumed the event.
    bool dispatch(Group& root, const TouchInput& input);

    // The rest of the touch in progress goes straight to `object` (hit or not); null gives it
    // back to hit testing. Focus ends with the touch, is dropped when its object is removed,
    // and is ignored for a finger that is not down.
    void setFocus(DisplayObject* object, int touchId = 0);
    DisplayObject* focus(int touchId = 0) const;

    // Screen-wide: called with what no object consumed (target null), in the order added.
    [[nodiscard]] TouchSubscription addListener(TouchListener listener);
    std::size_t listenerCount() const;

    // A touch that ends no farther than this from where it began is also a tap.
    float tapSlop = 20;

private:
    struct Active {
        float xStart = 0, yStart = 0;
        Ref<> focus;
        std::vector<Ref<>> beganOn;  // tap candidates
    };

    bool deliverToListeners(TouchEvent event);
    void deliverTap(Group& root, const TouchInput& input, const Active& touch);

    const Clock& clock_;
    std::map<int, Active> touches_;
    std::shared_ptr<TouchSubscription::Listeners> listeners_;
    std::vector<DisplayObject*> hits_;
};

}  // namespace engine
