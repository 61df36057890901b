// The owner of deferred work: timers, transitions, event and touch subscriptions, web requests,
// back-key hooks and callbacks handed to the platform all belong to a scope, and closing or
// destroying the scope cancels every one of them. A callback whose scope has gone never runs.
//
// Each scene has one (closed when the scene is discarded), the app has one for work that must
// outlive any screen (a reward paid seconds after the player left for a share), and a widget
// borrows the scope of the screen that holds it. A timer or a transition can only be started
// through a scope, so none can outlive the code that made it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/transitions.h"
#include "engine/base/event_bus.h"
#include "engine/display/display_object.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/net/http.h"
#include "engine/time/timers.h"

namespace engine {

class Stage;

class Scope {
public:
    explicit Scope(Stage& stage);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Stage& stage() const { return stage_; }

    // Cancels everything the scope holds; from now on whatever is asked of it is dropped
    // (timers and transitions come back with an empty id, callbacks never run).
    void close();
    bool closed() const { return closed_; }

    // iterations 0 repeats until cancelled. With an `owner` the timer also stops as soon as
    // that object is removed.
    TimerId performWithDelay(int ms, std::function<void()> callback, int iterations = 1, Ref<> owner = {});
    void cancel(TimerId id);
    bool isActive(TimerId id) const;

    TransitionId to(DisplayObject& object, Tween tween);
    TransitionId from(DisplayObject& object, Tween tween);
    TransitionId animate(ValueTween tween, Ref<> owner = {});
    void cancel(TransitionId id);
    // Every transition of the object, whichever scope started it.
    void cancelAll(const DisplayObject& object);

    // Kept until the scope closes.
    template <class E>
    void on(std::function<void(const E&)> listener) {
        if (!closed_) subscriptions_.push_back(events().on<E>(std::move(listener)));
    }
    // Screen-wide touches no object consumed, until the scope closes.
    void addTouchListener(TouchListener listener);
    // A web GET on the stage's client, dropped when the scope closes first. False (with a
    // console line) when the stage has no web client or the scope is closed; `onDone` then
    // never runs.
    bool get(net::HttpRequest request, net::Http::Callback onDone);

    // The back step of the scene or of the overlay on screen. Closing the scope clears the hook
    // when it is still this scope's; a hook left behind in the meantime does nothing.
    void setOnBack(std::function<bool()> onBack);
    void setOverlayOnBack(std::function<bool()> overlayOnBack);

    // `callback` wrapped so that it only runs while the scope is open: for callbacks handed to
    // code that keeps them (the platform's SDK listeners, a module's listener slot). Once the
    // scope is closed the wrapper returns a default value.
    template <class F>
    auto guard(F callback) const {
        return [alive = std::weak_ptr<const bool>(alive_), callback = std::move(callback)](auto&&... args) {
            using Result = std::invoke_result_t<const F&, decltype(args)...>;
            const auto open = alive.lock();
            if (!open || !*open) return Result();
            return callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Timers and transitions of this scope still to run, subscriptions and requests held.
    std::size_t pending() const;

private:
    struct BackHook;
    EventBus& events();
    void setHook(std::function<bool()>& slot, std::function<bool()> step);
    void releaseHook(std::function<bool()>& slot) const;

    Stage& stage_;
    const std::uint64_t id_;
    bool closed_ = false;
    std::shared_ptr<bool> alive_;  // false once closed
    std::vector<Subscription> subscriptions_;
    std::vector<TouchSubscription> touches_;
    std::vector<net::HttpRequestHandle> requests_;
};

}  // namespace engine
