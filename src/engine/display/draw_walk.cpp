/*
 * Flattens the tree into visitor calls: a group opens, its children follow in list order so the
 * last lands on top, then it closes. Each node builds its own state from its parent's, so siblings
 * never affect one another.
 */
#include "engine/display/draw_walk.h"

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace engine {

void walkVisible(const DisplayObject& node, DrawVisitor& visitor, const DrawState& parent) {
    // Skipping a group here skips its whole subtree, whatever flags the children have.
    if (!node.isVisible || node.alpha <= 0 || node.isRemoved()) return;
    // Alpha 0.5 inside a group at 0.5 gives 0.25.
    DrawState state{parent.world * node.localTransform(), parent.alpha * node.alpha};
    switch (node.type()) {
        case NodeType::group: {
            const auto& group = static_cast<const Group&>(node);
            if (!visitor.enterGroup(group, state)) return;
            for (const auto& child : group.children()) walkVisible(*child, visitor, state);
            visitor.leaveGroup(group, state);
            break;
        }
        case NodeType::image:
            visitor.image(static_cast<const Image&>(node), state);
            break;
        case NodeType::text:
            visitor.text(static_cast<const Text&>(node), state);
            break;
        case NodeType::rect:
        case NodeType::roundedRect:
            visitor.rect(static_cast<const Rect&>(node), state);
            break;
    }
}

}  // namespace engine
