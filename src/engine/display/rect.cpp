/*
 * Stores the size that the bounds are computed from and passes on the node type.
 */
#include "engine/display/rect.h"

namespace engine {

Rect::Rect(NodeType type, float width, float height) : DisplayObject(type), width_(width), height_(height) {}

void Rect::setSize(float width, float height) {
    width_ = width;
    height_ = height;
}

}  // namespace engine
