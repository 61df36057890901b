// Filled rectangles, plain and with rounded corners, with an optional stroke along the edge.
#pragma once

#include "engine/display/color.h"
#include "engine/display/display_object.h"

namespace engine {

// The node type is fixed at construction and must match the class, since the draw walk casts by
// it: both rectangle types arrive there as a Rect.
class Rect : public DisplayObject {
public:
    Rect(float width, float height) : Rect(NodeType::rect, width, height) {}

    float width() const override { return width_; }
    float height() const override { return height_; }
    void setSize(float width, float height) override;
    // Only the size goes into the box; strokeWidth does not widen it for hit tests or group
    // bounds.
    Bounds localBounds() const override { return anchoredBox(width_, height_); }

    Color fillColor = Color::white();
    Color strokeColor = Color::transparent();
    float strokeWidth = 0;

protected:
    Rect(NodeType type, float width, float height);

private:
    float width_;
    float height_;
};

class RoundedRect : public Rect {
public:
    RoundedRect(float width, float height, float cornerRadius)
        : Rect(NodeType::roundedRect, width, height), cornerRadius(cornerRadius) {}

    // Kept as given: setSize does not rescale it.
    float cornerRadius;  // content units
};

}  // namespace engine
