// A fingerprint of how a group's children draw: every shown object's kind, transform and alpha
// relative to the group, and what it draws (picture, part of it, tint, grey, text and its
// style, colours, sizes, nested masks), and the group's own mask. Two equal fingerprints draw the same pixels, so a
// picture rendered offscreen once can be shown again as long as its fingerprint holds.
#pragma once

#include <cstdint>

namespace engine {

class Group;

// `alpha` is the group's own alpha as it reaches its children.
std::uint64_t drawSignature(const Group& group, float alpha);

}  // namespace engine
