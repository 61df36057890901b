// The walk a renderer makes over the tree each frame: only what shows (visible, alpha above 0,
// not removed), in draw order, with every node's content-space transform and alpha worked out.
#pragma once

#include "engine/display/geometry.h"

namespace engine {

class DisplayObject;
class Group;
class Image;
class Text;
class Rect;

struct DrawState {
    Affine world;     // local units to content units
    float alpha = 1;  // alpha multiplied down the tree
};

class DrawVisitor {
public:
    virtual ~DrawVisitor() = default;
    // Return false to skip the group's children (and its leaveGroup). A group with a mask
    // brackets its children between these two calls.
    virtual bool enterGroup(const Group&, const DrawState&) { return true; }
    virtual void leaveGroup(const Group&, const DrawState&) {}
    virtual void image(const Image&, const DrawState&) {}
    virtual void text(const Text&, const DrawState&) {}
    // Rect and RoundedRect (type() tells them apart).
    virtual void rect(const Rect&, const DrawState&) {}
};

// Walks `root` and what it holds; `parent` places root (its parent's transform and alpha).
void walkVisible(const DisplayObject& root, DrawVisitor& visitor, const DrawState& parent = {});

}  // namespace engine
