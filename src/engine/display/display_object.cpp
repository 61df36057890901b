/*
 * Implements what all display nodes share: their place on the screen, their removal and their
 * listeners. Transform, alpha and visibility are worked out on demand by walking up the parent
 * chain, so nothing has to be refreshed when a parent changes. Removal is immediate when the tree
 * is unlocked; otherwise the object is flagged and passed to the context to be removed later, and
 * the queries here and the handles treat it as gone from then on. Event delivery relies on those
 * handles to notice when a listener has removed its own object.
 */
#include "engine/display/display_object.h"

#include <algorithm>
#include <string>

#include "engine/base/console.h"
#include "engine/display/display_context.h"
#include "engine/display/group.h"

namespace engine {

std::string_view nodeTypeName(NodeType type) {
    switch (type) {
        case NodeType::group:
            return "group";
        case NodeType::image:
            return "image";
        case NodeType::text:
            return "text";
        case NodeType::rect:
            return "rect";
        case NodeType::roundedRect:
            return "roundedRect";
    }
    return "?";
}

// The shared cell holds this object's address and handles keep weak pointers to it. The destructor
// nulls it, so a handle that has the cell locked at that moment reads null and not a stale
// address.
DisplayObject::DisplayObject(NodeType type) : type_(type), self_(std::make_shared<DisplayObject*>(this)) {}

DisplayObject::~DisplayObject() { *self_ = nullptr; }

void DisplayObject::setSize(float, float) {
    console(std::string("setSize: a ") + std::string(nodeTypeName(type_)) +
            " sizes itself; scale it instead" + (name.empty() ? "" : " (" + name + ")"));
}

Bounds DisplayObject::localBounds() const { return {}; }

// With a width of 100 and an anchor of 0.5 the box runs from -50 to 50; with an anchor of 0 it
// runs from 0 to 100.
Bounds DisplayObject::anchoredBox(float w, float h) const {
    const float left = -anchorX * w;
    const float top = -anchorY * h;
    return Bounds::of(left, top, left + w, top + h);
}

Affine DisplayObject::worldTransform() const {
    Affine world = localTransform();
    // The parent's transform goes on the left, so a point passes through the object's own
    // transform first and the outermost parent's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) world = p->localTransform() * world;
    return world;
}

float DisplayObject::worldAlpha() const {
    float result = alpha;
    for (const DisplayObject* p = parent_; p; p = p->parent_) result *= p->alpha;
    return result;
}

bool DisplayObject::worldVisible() const {
    const DisplayObject* node = this;
    for (; node; node = node->parent_) {
        if (!node->isVisible || node->removed_) return false;
        // The topmost node decides whether the chain belongs to a stage: a tree without a context
        // is never shown, whatever its flags say.
        if (!node->parent_) return node->context_ != nullptr;
    }
    return false;
}

Bounds DisplayObject::contentBounds() const {
    if (type_ == NodeType::group) {
        // Children's own boxes, so a rotated group does not inflate the result twice.
        Bounds result;
        // Removed children still hang in the group until the step ends, so they are skipped or
        // they would stretch the box.
        for (const auto& child : static_cast<const Group*>(this)->children())
            if (!child->removed_) result.include(child->contentBounds());
        return result;
    }
    return worldTransform().apply(localBounds());
}

std::optional<Point> DisplayObject::contentToLocal(Point content) const {
    Affine inverse;
    // A transform that flattens the object, such as a scale of 0, has no inverse, so callers must
    // handle the empty result.
    if (!worldTransform().invert(inverse)) return std::nullopt;
    return inverse.apply(content);
}

void DisplayObject::removeSelf() {
    // An object without a parent, such as a root, is left alone, and a second call in the same
    // step does not queue the object twice.
    if (!parent_ || removed_) return;
    if (context_ && context_->treeLocked()) {
        // The flag is set before the context is told, so the object already counts as removed
        // while it waits.
        removed_ = true;
        context_->removeLater(*this);
        return;
    }
    // This destroys the object, so nothing may touch its members afterwards.
    parent_->destroyChild(*this);
}

bool DisplayObject::isRemoved() const {
    // Only the object that was removed carries the flag, not its descendants, so the parents have
    // to be checked too.
    for (const DisplayObject* node = this; node; node = node->parent_)
        if (node->removed_) return true;
    return false;
}

void DisplayObject::toFront() {
    if (parent_) parent_->toFront(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->toBack(*this);
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) {
    // Touch and tap listeners share one list and one series of ids, so a single removal function
    // serves both. The unused slot stays null, which is how delivery tells the kinds apart.
    listeners_.push_back({nextListener_, std::move(listener), nullptr});
    return nextListener_++;
}

ListenerId DisplayObject::addTapListener(TapListener listener) {
    listeners_.push_back({nextListener_, nullptr, std::move(listener)});
    return nextListener_++;
}

void DisplayObject::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeAllListeners() { listeners_.clear(); }

bool DisplayObject::hasTouchListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const Listener& l) { return l.touch != nullptr; });
}

bool DisplayObject::hasTapListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const Listener& l) { return l.tap != nullptr; });
}

// Calls the listeners present when delivery starts, skipping any removed meanwhile; the object
// may be removed by a listener, but while the tree is locked it is only destroyed after the step.
template <class Event, class Fn>
bool DisplayObject::deliverTo(Fn Listener::*slot, const Event& event) {
    // Ids are collected instead of pointers or iterators, because a listener may add or remove
    // others and so move the entries. A listener added meanwhile is not among the ids and waits
    // for the next event.
    std::vector<ListenerId> ids;
    for (const auto& l : listeners_)
        if (l.*slot) ids.push_back(l.id);
    if (ids.empty()) return false;
    Ref<> self(this);
    for (ListenerId id : ids) {
        // The handle is null both for a destroyed object and for one flagged as removed, so once a
        // listener removes the object or a parent, the remaining listeners are not called.
        DisplayObject* alive = self.get();
        if (!alive) return false;
        Fn fn;  // a copy: the listener may remove itself
        for (const auto& l : alive->listeners_) {
            if (l.id == id) {
                fn = l.*slot;
                break;
            }
        }
        // An id whose listener was removed meanwhile leaves the copy empty and is passed over. The
        // first listener to return true ends the delivery.
        if (fn && fn(event)) return true;
    }
    return false;
}

bool DisplayObject::deliverTouch(const TouchEvent& event) { return deliverTo(&Listener::touch, event); }

bool DisplayObject::deliverTap(const TapEvent& event) { return deliverTo(&Listener::tap, event); }

// Passes the context down the whole subtree before it calls attached on this object, so a group's
// hook runs after those of its children and finds them connected. The hook is skipped when the
// context is unchanged or null, so leaving a tree does not trigger it.
void DisplayObject::setContextTree(DisplayContext* context) {
    const bool changed = context_ != context;
    context_ = context;
    if (type_ == NodeType::group)
        for (const auto& child : static_cast<Group*>(this)->children()) child->setContextTree(context);
    if (changed && context) attached();
}

}  // namespace engine
