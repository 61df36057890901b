// A display group: owns its children and draws them in order (the last one on top). A group
// with a mask shows its children only through the mask image, and only there takes touches.
// Children may be added, moved and reordered while the tree is being walked: the walk in
// progress goes on over the children it started with. Removals then wait for the end of the
// step (see DisplayObject::removeSelf).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

// A greyscale image whose white parts let the group's children show. It is centred on the
// group's origin plus (x, y) and drawn width × height, scaled by xScale, yScale.
struct Mask {
    std::string path{};
    float width = 0;
    float height = 0;
    float x = 0, y = 0;
    float xScale = 1, yScale = 1;

    Bounds box() const;  // in the group's local units
};

class Group : public DisplayObject {
public:
    Group();
    ~Group() override;

    // Makes an object in place, on top of the others, and returns it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *object;
        insert(std::move(object));
        return result;
    }
    DisplayObject& insert(std::unique_ptr<DisplayObject> child);
    DisplayObject& insertAt(std::size_t index, std::unique_ptr<DisplayObject> child);
    // Moves an object that another group owns to the top of this one (same object, same
    // handles). An object that no group owns cannot be moved: refused with a console line.
    bool insert(DisplayObject& child);
    // Takes a child out without destroying it.
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    void removeAll();

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t index) const { return *children_[index]; }
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    std::optional<std::size_t> indexOf(const DisplayObject& child) const;
    void toFront(DisplayObject& child);
    void toBack(DisplayObject& child);
    // A group moves itself within its own parent too.
    using DisplayObject::toBack;
    using DisplayObject::toFront;
    // Depth first, this group's own children before theirs; removed objects are skipped.
    DisplayObject* findByName(std::string_view name) const;

    // For the owner of a whole tree: this parentless group becomes the root of a tree that
    // lives in `context` (null detaches it).
    void setRootContext(DisplayContext* context);

    void setMask(Mask mask) { mask_ = std::move(mask); }
    void clearMask() { mask_.reset(); }
    const Mask* mask() const { return mask_ ? &*mask_ : nullptr; }

    Bounds localBounds() const override;
    float width() const override { return localBounds().width(); }
    float height() const override { return localBounds().height(); }

private:
    friend class DisplayObject;
    void destroyChild(DisplayObject& child);
    void adopt(DisplayObject& child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Mask> mask_;
};

}  // namespace engine
