// One node of the display tree: where it is (position, anchor, rotation, scale), how it looks
// (alpha, visibility), what it answers to (touch and tap listeners) and who owns it (its group).
// The renderer walks the tree by type(); handles (Ref) let timers, transitions and callbacks
// point at an object without ever dangling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/display/touch_events.h"

namespace engine {

class Group;
class DisplayContext;

enum class NodeType { group, image, text, rect, roundedRect };
std::string_view nodeTypeName(NodeType type);  // "group", "image", "text", "rect", "roundedRect"

using TouchListener = std::function<bool(const TouchEvent&)>;  // true: consumed
using TapListener = std::function<bool(const TapEvent&)>;      // true: consumed
using ListenerId = std::uint32_t;                              // 0 is never a listener

class DisplayObject {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    NodeType type() const { return type_; }

    // Read by the renderer every frame; change them freely. Rotation is in degrees, clockwise.
    // The anchor is the point of the object's own box that sits at (x, y): 0.5, 0.5 is the
    // centre, 0, 0 the top-left corner. Groups have no box: their origin is at (x, y).
    float x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1, alpha = 1;
    float anchorX = 0.5f, anchorY = 0.5f;
    bool isVisible = true;
    // Lets an object that is invisible or at alpha 0 still receive touches (invisible tap areas).
    bool isHitTestable = false;
    std::string name;

    Group* parent() const { return parent_; }
    DisplayContext* context() const { return context_; }

    // Unscaled size in local units. Images and rectangles take a new size; a text measures
    // itself and a group is as large as its children, so setSize on them is refused (console).
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    virtual void setSize(float width, float height);
    void setWidth(float width) { setSize(width, height()); }
    void setHeight(float height) { setSize(width(), height); }
    void translate(float dx, float dy) {
        x += dx;
        y += dy;
    }

    // Own box in local units with the anchor applied; a group's is the union of its children's.
    virtual Bounds localBounds() const;
    Affine localTransform() const { return Affine::local(x, y, rotation, xScale, yScale); }
    Affine worldTransform() const;  // to content units, through every parent
    float worldAlpha() const;       // alpha multiplied down the parent chain
    // Shown on screen: this object and every parent visible, none removed, in a stage's tree.
    bool worldVisible() const;
    Bounds contentBounds() const;  // in content units
    Point localToContent(Point local) const { return worldTransform().apply(local); }
    std::optional<Point> contentToLocal(Point content) const;

    // Removes the object and everything in it. While the tree is being walked (input dispatch,
    // a time step) the object leaves the screen, the hit tests and its handles at once but is
    // destroyed only at the end of the step, so a handler may remove its own object and go on.
    void removeSelf();
    // Removed and waiting for the end of the step (itself or a parent).
    bool isRemoved() const;

    // Draw order inside the parent group: last drawn is on top.
    void toFront();
    void toBack();

    ListenerId addTouchListener(TouchListener listener);
    ListenerId addTapListener(TapListener listener);
    void removeListener(ListenerId id);
    void removeAllListeners();
    bool hasTouchListeners() const;
    bool hasTapListeners() const;
    // Called by the input dispatcher: listeners in the order they were added until one
    // consumes the event. Listeners added during the call wait for the next event.
    bool deliverTouch(const TouchEvent& event);
    bool deliverTap(const TapEvent& event);

protected:
    explicit DisplayObject(NodeType type);
    // The object joined a tree with a context (or moved to another one).
    virtual void attached() {}
    // Where the anchored box of a w × h object lies in local units.
    Bounds anchoredBox(float w, float h) const;

private:
    friend class Group;
    template <class T>
    friend class Ref;

    void setContextTree(DisplayContext* context);

    NodeType type_;
    Group* parent_ = nullptr;
    DisplayContext* context_ = nullptr;
    bool removed_ = false;
    std::shared_ptr<DisplayObject*> self_;  // cleared by the destructor; Refs watch it

    struct Listener {
        ListenerId id;
        TouchListener touch;
        TapListener tap;
    };
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;

    template <class Event, class Fn>
    bool deliverTo(Fn Listener::*slot, const Event& event);
};

// A handle to a display object that may outlive it: get() is null once the object is removed.
template <class T = DisplayObject>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : token_(object.self_) {}  // NOLINT: implicit by design, like a pointer
    Ref(T* object) {                          // NOLINT
        if (object) token_ = object->self_;
    }
    template <class U>
    Ref(const Ref<U>& other) : token_(other.token_) {}  // NOLINT: derived to base

    T* get() const {
        auto token = token_.lock();
        if (!token || !*token || (*token)->isRemoved()) return nullptr;
        return static_cast<T*>(*token);
    }
    // Still exists, removed or not (a removed object lives until the end of the step).
    T* getEvenIfRemoved() const {
        auto token = token_.lock();
        return token ? static_cast<T*>(*token) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    void reset() { token_.reset(); }
    bool sameAs(const DisplayObject& object) const {
        auto token = token_.lock();
        return token && *token == &object;
    }

private:
    template <class U>
    friend class Ref;
    std::weak_ptr<DisplayObject*> token_;
};

}  // namespace engine
