/*
 * Keeps ownership, parent links and context in step as the tree changes. Insertion hands a child
 * this group's context and release clears it, so a move between groups is a release followed by an
 * insert. List order is draw order, which the front and back moves change without touching parent
 * or context. Name lookup and bounds pass over removed children that are still in the list.
 */
#include "engine/display/group.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/display/display_context.h"

namespace engine {

// (x, y) is the centre, so the scaled size is halved each way: width 100, xScale 0.5 and x 10 span
// -15 to 35.
Bounds Mask::box() const {
    const float w = width * xScale, h = height * yScale;
    return Bounds::of(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

Group::Group() : DisplayObject(NodeType::group) {}

Group::~Group() {
    // Children go first, last drawn first, while their parent is still whole.
    while (!children_.empty()) children_.pop_back();
}

DisplayObject& Group::insert(std::unique_ptr<DisplayObject> child) {
    return insertAt(children_.size(), std::move(child));
}

DisplayObject& Group::insertAt(std::size_t index, std::unique_ptr<DisplayObject> child) {
    // Taken before the pointer is moved into the list; it stays good because the object itself
    // does not move.
    DisplayObject& result = *child;
    child->parent_ = this;
    // An index past the end is clamped, which puts the child on top.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    result.setContextTree(context());
    return result;
}

bool Group::insert(DisplayObject& child) {
    if (!child.parent_) {
        console("Group::insert: '" + child.name +
                "' belongs to no group, so it cannot be moved; insert its unique_ptr instead");
        return false;
    }
    if (child.isRemoved()) {
        console("Group::insert: '" + child.name + "' was removed; make a new object instead");
        return false;
    }
    // Climbing from this group to the root catches the group itself and its ancestors; moving
    // either in here would make a cycle of owners.
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p == &child) {
            console("Group::insert: '" + child.name + "' cannot go inside itself");
            return false;
        }
    }
    // This also works within one group: the child leaves the list first and comes back at the end.
    insert(child.parent_->release(child));
    return true;
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == children_.end()) return nullptr;
    std::unique_ptr<DisplayObject> result = std::move(*found);
    children_.erase(found);
    result->parent_ = nullptr;
    result->setContextTree(nullptr);
    return result;
}

void Group::setRootContext(DisplayContext* context) {
    if (parent()) {
        console("Group::setRootContext: '" + name +
                "' is inside another group; only a root can have a context");
        return;
    }
    setContextTree(context);
}

void Group::destroyChild(DisplayObject& child) { release(child).reset(); }

void Group::removeAll() {
    // While the tree is locked the children stay in the list and are only asked to remove
    // themselves.
    if (context() && context()->treeLocked()) {
        for (const auto& child : children_) child->removeSelf();
        return;
    }
    while (!children_.empty()) {
        // Taken off the list first, so children_ no longer holds the child when its destructor
        // runs.
        auto last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
    }
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    return std::nullopt;
}

void Group::toFront(DisplayObject& child) {
    auto index = indexOf(child);
    if (!index) return;
    auto moved = std::move(children_[*index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
    children_.push_back(std::move(moved));
}

void Group::toBack(DisplayObject& child) {
    auto index = indexOf(child);
    if (!index) return;
    auto moved = std::move(children_[*index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
    children_.insert(children_.begin(), std::move(moved));
}

DisplayObject* Group::findByName(std::string_view wanted) const {
    for (const auto& child : children_)
        if (!child->removed_ && child->name == wanted) return child.get();
    // A separate second pass, so a direct child wins over a nested one of the same name that sits
    // earlier in the list.
    for (const auto& child : children_) {
        if (child->removed_ || child->type() != NodeType::group) continue;
        if (auto* found = static_cast<const Group&>(*child).findByName(wanted)) return found;
    }
    return nullptr;
}

// Hidden children still count, and the mask does not shrink the box.
Bounds Group::localBounds() const {
    Bounds result;
    for (const auto& child : children_) {
        if (child->removed_) continue;
        result.include(child->localTransform().apply(child->localBounds()));
    }
    return result;
}

}  // namespace engine
