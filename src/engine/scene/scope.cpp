/*
 * Ties deferred work to one owner by two routes. Timers and transitions live in the stage's own
 * queues, tagged with the scope's id, while subscriptions and request handles are held here as
 * objects. Methods that start work test closed_ and then forward to the stage. Back steps sit in
 * slots that other scopes can overwrite, so each carries the id and a weak view of alive_. The
 * stage is held by reference and must outlive the scope, because the destructor calls into it.
 */
#include "engine/scene/scope.h"

#include <algorithm>
#include <atomic>

#include "engine/base/console.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

std::uint64_t nextScopeId() {
    // The counter is atomic, so scopes built on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// A back step that knows its scope, so that closing the scope can tell its own hook from one a
// later scene put in the same slot.
struct Scope::BackHook {
    std::uint64_t scope;
    std::weak_ptr<const bool> alive;
    std::function<bool()> step;

    bool operator()() const {
        const auto open = alive.lock();
        // Two cases end here with false and without calling the step: the scope is destroyed (the
        // lock fails), or it is closed but still exists (the flag is false).
        return open && *open && step();
    }
};

Scope::Scope(Stage& stage) : stage_(stage), id_(nextScopeId()), alive_(std::make_shared<bool>(true)) {}

Scope::~Scope() { close(); }

void Scope::close() {
    if (closed_) return;
    // Set before anything is cancelled, so work started while the cancelling runs is already
    // refused, and the destructor's second call after an explicit close returns at once.
    closed_ = true;
    *alive_ = false;
    stage_.timers().cancelScope(id_);
    stage_.transitions().cancelScope(id_);
    subscriptions_.clear();
    touches_.clear();
    requests_.clear();
    // Null while the scene manager itself goes away.
    if (NavigationState* nav = stage_.navigation()) {
        releaseHook(nav->onBack);
        releaseHook(nav->overlayOnBack);
    }
}

TimerId Scope::performWithDelay(int ms, std::function<void()> callback, int iterations, Ref<> owner) {
    if (closed_) return {};
    return stage_.timers().performWithDelay(id_, ms, std::move(callback), iterations, std::move(owner));
}

void Scope::cancel(TimerId id) { stage_.timers().cancel(id); }

bool Scope::isActive(TimerId id) const { return stage_.timers().isActive(id); }

TransitionId Scope::to(DisplayObject& object, Tween tween) {
    if (closed_) return {};
    return stage_.transitions().to(id_, object, std::move(tween));
}

TransitionId Scope::from(DisplayObject& object, Tween tween) {
    if (closed_) return {};
    return stage_.transitions().from(id_, object, std::move(tween));
}

TransitionId Scope::animate(ValueTween tween, Ref<> owner) {
    if (closed_) return {};
    return stage_.transitions().animate(id_, std::move(tween), std::move(owner));
}

void Scope::cancel(TransitionId id) { stage_.transitions().cancel(id); }

void Scope::cancelAll(const DisplayObject& object) { stage_.transitions().cancelAll(object); }

EventBus& Scope::events() { return stage_.events(); }

void Scope::addTouchListener(TouchListener listener) {
    if (!closed_) touches_.push_back(stage_.addTouchListener(std::move(listener)));
}

bool Scope::get(net::HttpRequest request, net::Http::Callback onDone) {
    net::Http* http = stage_.http();
    if (closed_ || !http) {
        if (!http) console("web: no web client on this stage; " + request.url + " not fetched");
        return false;
    }
    // The answer gives its handle back: only requests still under way stay in the list.
    auto id = std::make_shared<std::uint64_t>(0);
    // The callback needs the handle's id but has to be built before the handle exists. Both
    // therefore share a cell, which is filled in once get() has returned.
    auto handle =
        http->get(std::move(request), [this, id, onDone = std::move(onDone)](const net::HttpResponse& r) {
            auto done = std::find_if(requests_.begin(), requests_.end(),
                                     [&](const net::HttpRequestHandle& h) { return h.id() == *id; });
            if (done != requests_.end()) {
                done->release();
                requests_.erase(done);
            }
            // Runs after the list is settled, because onDone may start another request, which
            // appends to requests_, or close the scope, which clears it.
            onDone(r);
        });
    *id = handle.id();
    requests_.push_back(std::move(handle));
    return true;
}

void Scope::setOnBack(std::function<bool()> onBack) {
    setHook(stage_.scenes().nav.onBack, std::move(onBack));
}

void Scope::setOverlayOnBack(std::function<bool()> overlayOnBack) {
    setHook(stage_.scenes().nav.overlayOnBack, std::move(overlayOnBack));
}

void Scope::setHook(std::function<bool()>& slot, std::function<bool()> step) {
    if (closed_) return;
    slot = BackHook{id_, alive_, std::move(step)};
}

void Scope::releaseHook(std::function<bool()>& slot) const {
    // target() gives null for an empty slot or a function of another type. If scope 5 sets a hook
    // and scope 6 then overwrites it, closing 5 finds id 6 and leaves the slot alone.
    if (const auto* hook = slot.target<BackHook>(); hook && hook->scope == id_) slot = nullptr;
}

std::size_t Scope::pending() const {
    // Back hooks are not counted: two timers, a touch listener and a back step make 3.
    return stage_.timers().countScope(id_) + stage_.transitions().countScope(id_) + subscriptions_.size() +
           touches_.size() + requests_.size();
}

}  // namespace engine
