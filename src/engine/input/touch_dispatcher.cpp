/*
 * Routes each touch through the display tree and then to the tree-wide listeners. A began opens a
 * record for its id; later phases need that record, and ended or cancelled erases it. A focused
 * object gets the touch alone; otherwise the hit objects are asked from the top down until one
 * consumes it, and the listeners hear only what none of them consumed. An ended touch may then
 * also give a tap.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/display/group.h"

namespace engine {

// Subscriptions hold this list weakly, so one may outlive the dispatcher. Ids start at 1, which
// leaves 0 for a handle that holds nothing.
struct TouchSubscription::Listeners {
    struct Entry {
        std::size_t id;
        TouchListener fn;
    };
    std::vector<Entry> entries;
    std::size_t nextId = 1;
};

TouchSubscription& TouchSubscription::operator=(TouchSubscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far is unsubscribed first, or no handle would be left to remove it.
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void TouchSubscription::reset() {
    if (auto listeners = listeners_.lock())
        std::erase_if(listeners->entries, [this](const Listeners::Entry& e) { return e.id == id_; });
    listeners_.reset();
    id_ = 0;
}

bool TouchSubscription::active() const {
    auto listeners = listeners_.lock();
    return listeners && std::any_of(listeners->entries.begin(), listeners->entries.end(),
                                    [this](const Listeners::Entry& e) { return e.id == id_; });
}

namespace {

// isHitTestable lets a hidden or fully transparent object take touches; a hidden group needs it
// for its children to be reached at all.
bool takesHits(const DisplayObject& object) {
    if (object.isRemoved()) return false;
    return (object.isVisible && object.alpha > 0) || object.isHitTestable;
}

// Returns whether anything in `object` was hit.
bool collect(const DisplayObject& object, const Affine& parentWorld, Point content,
             std::vector<DisplayObject*>& out) {
    if (!takesHits(object)) return false;
    const Affine world = parentWorld * object.localTransform();
    Affine inverse;
    if (!world.invert(inverse)) return false;
    // Testing in local space lets a rotated object be checked against a plain upright box.
    const Point local = inverse.apply(content);
    if (object.type() != NodeType::group) {
        if (!object.localBounds().contains(local)) return false;
        out.push_back(const_cast<DisplayObject*>(&object));
        return true;
    }
    const auto& group = static_cast<const Group&>(object);
    if (const Mask* mask = group.mask(); mask && !mask->box().contains(local)) return false;
    bool any = false;
    const auto& children = group.children();
    // Reverse draw order puts the topmost child first. The recursive call stands left of || so
    // that siblings underneath are still collected after a hit.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        any = collect(**child, world, content, out) || any;
    // A group has no area of its own: it is hit only through a child, and comes after its children
    // in the list.
    if (any) out.push_back(const_cast<DisplayObject*>(&object));
    return any;
}

}  // namespace

// Appends to `out`, so a caller that reuses a list clears it first.
void hitTest(const Group& root, Point content, std::vector<DisplayObject*>& out) {
    Affine parentWorld;
    if (const Group* parent = root.parent()) parentWorld = parent->worldTransform();
    collect(root, parentWorld, content, out);
}

TouchDispatcher::TouchDispatcher(const Clock& clock)
    : clock_(clock), listeners_(std::make_shared<TouchSubscription::Listeners>()) {}

TouchDispatcher::~TouchDispatcher() = default;

std::size_t TouchDispatcher::listenerCount() const { return listeners_->entries.size(); }

TouchSubscription TouchDispatcher::addListener(TouchListener listener) {
    const std::size_t id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::move(listener)});
    return TouchSubscription(listeners_, id);
}

void TouchDispatcher::setFocus(DisplayObject* object, int touchId) {
    auto found = touches_.find(touchId);
    if (found == touches_.end()) return;  // focus is for the rest of a touch in progress
    found->second.focus = Ref<>(object);
}

DisplayObject* TouchDispatcher::focus(int touchId) const {
    auto found = touches_.find(touchId);
    return found == touches_.end() ? nullptr : found->second.focus.get();
}

bool TouchDispatcher::deliverToListeners(TouchEvent event) {
    event.target = nullptr;
    // Ids are walked rather than iterators because a listener may add or drop entries; one added
    // now waits for the next event.
    std::vector<std::size_t> ids;
    for (const auto& entry : listeners_->entries) ids.push_back(entry.id);
    auto listeners = listeners_;
    for (std::size_t id : ids) {
        auto found = std::find_if(listeners->entries.begin(), listeners->entries.end(),
                                  [id](const auto& e) { return e.id == id; });
        if (found == listeners->entries.end()) continue;  // unsubscribed by an earlier listener
        // Copied because the call may erase or reallocate the entry it came from.
        auto fn = found->fn;
        if (fn(event)) return true;
    }
    return false;
}

bool TouchDispatcher::dispatch(Group& root, const TouchInput& input) {
    // A second began with the same id starts afresh, dropping the old focus and tap candidates.
    if (input.phase == TouchPhase::began) touches_[input.id] = Active{input.x, input.y, {}, {}};
    auto found = touches_.find(input.id);
    if (found == touches_.end()) return false;  // moved or ended of a touch that never began
    Active& touch = found->second;

    TouchEvent event{input.phase,  input.x,  input.y,      touch.xStart,
                     touch.yStart, input.id, clock_.now(), nullptr};
    const bool ends = input.phase == TouchPhase::ended || input.phase == TouchPhase::cancelled;
    bool consumed = false;

    if (DisplayObject* focused = touch.focus.get()) {
        event.target = focused;
        focused->deliverTouch(event);
        // Counts as consumed whatever the focused object's listener returned.
        consumed = true;
    } else {
        hits_.clear();
        hitTest(root, {input.x, input.y}, hits_);
        // Hits stay valid through the listeners: removals wait for the end of the step.
        const std::vector<DisplayObject*> hits = hits_;
        // Tap candidates are noted before delivery, so an object keeps its chance of a tap even
        // when one above it consumes the began.
        if (input.phase == TouchPhase::began)
            for (DisplayObject* hit : hits)
                if (hit->hasTapListeners()) touch.beganOn.emplace_back(hit);
        for (DisplayObject* hit : hits) {
            if (hit->isRemoved()) continue;
            event.target = hit;
            if (hit->deliverTouch(event)) {
                consumed = true;
                break;
            }
        }
        if (!consumed) consumed = deliverToListeners(event);
    }

    // Looked up again because the callbacks may have changed the map.
    found = touches_.find(input.id);
    if (ends && found != touches_.end()) {
        // A cancelled touch gives no tap.
        if (input.phase == TouchPhase::ended) deliverTap(root, input, found->second);
        touches_.erase(input.id);
    }
    return consumed;
}

void TouchDispatcher::deliverTap(Group& root, const TouchInput& input, const Active& touch) {
    // Only the straight distance from start to end counts: (0, 0) to (3, 4) is 5, however far the
    // finger strayed between.
    if (touch.beganOn.empty() || std::hypot(input.x - touch.xStart, input.y - touch.yStart) > tapSlop) return;
    hits_.clear();
    hitTest(root, {input.x, input.y}, hits_);
    // Copied because a tap listener may dispatch another touch, which refills hits_.
    const std::vector<DisplayObject*> hits = hits_;
    const std::vector<Ref<>> candidates = touch.beganOn;
    for (DisplayObject* hit : hits) {
        if (hit->isRemoved()) continue;
        const bool beganHere = std::any_of(candidates.begin(), candidates.end(),
                                           [hit](const Ref<>& ref) { return ref.sameAs(*hit); });
        if (!beganHere) continue;
        // The first object whose deliverTap returns true ends the search; otherwise the next
        // candidate below is tried.
        if (hit->deliverTap(TapEvent{input.x, input.y, 1, hit})) return;
    }
}

}  // namespace engine
