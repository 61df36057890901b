/*
 * Folds how a group's children draw into one running 64-bit hash. drawSignature hashes the group's
 * own mask, then walks the children with a single Signature as visitor, whose callbacks add a kind
 * letter, the transform and alpha, and then the fields that kind draws with. The order of the add
 * calls is part of the result, so reordering them, or the children, gives another number.
 */
#include "engine/render/draw_signature.h"

#include <string>

#include "engine/display/draw_walk.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace engine {
namespace {

// FNV-1a over the values as they are stored.
class Signature final : public DrawVisitor {
public:
    std::uint64_t value = 14695981039346656037ull;

    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the object's raw bytes, which suits numbers, enums and chars. A type with padding or
    // pointers needs its own overload, as strings have, or equal values could hash differently.
    template <class T>
    void add(const T& number) {
        bytes(&number, sizeof number);
    }
    void add(const std::string& text) {
        // The length goes first so that neighbouring strings keep their boundary: "ab" then "c"
        // must not hash like "a" then "bc".
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const Color& color) {
        for (float channel : {color.r, color.g, color.b, color.a}) add(channel);
    }
    void add(const Bounds& box) {
        for (float side : {box.xMin, box.yMin, box.xMax, box.yMax}) add(side);
    }
    void node(char kind, const DrawState& state) {
        add(kind);
        const Affine& m = state.world;
        for (float part : {m.a, m.b, m.c, m.d, m.tx, m.ty, state.alpha}) add(part);
    }

    bool enterGroup(const Group& group, const DrawState& state) override {
        node('g', state);
        if (const Mask* mask = group.mask()) {
            add(mask->path);
            add(mask->box());
        }
        return true;
    }
    // Marks where the group ends; without it a last child and a sibling following the group would
    // hash alike.
    void leaveGroup(const Group&, const DrawState&) override { add('e'); }
    void image(const Image& image, const DrawState& state) override {
        node('i', state);
        add(image.path());
        add(image.localBounds());
        add(image.sourceRect.value_or(Bounds{}));
        add(image.tint);
        add(image.desaturation);
    }
    void text(const Text& text, const DrawState& state) override {
        node('t', state);
        add(text.text());
        const TextStyle& style = text.style();
        add(style.font);
        add(style.size);
        add(style.wrapWidth);
        add(style.align);
        add(text.color);
        add(text.localBounds());
    }
    void rect(const Rect& rect, const DrawState& state) override {
        node('r', state);
        add(rect.type());
        add(rect.localBounds());
        add(rect.fillColor);
        add(rect.strokeColor);
        add(rect.strokeWidth);
        // The cast is valid only for this type, which was hashed above along with the other
        // fields.
        if (rect.type() == NodeType::roundedRect) add(static_cast<const RoundedRect&>(rect).cornerRadius);
    }
};

}  // namespace

std::uint64_t drawSignature(const Group& group, float alpha) {
    Signature signature;
    // The walk below starts at the children, so enterGroup is not called for this group and its
    // mask has to be added here.
    if (const Mask* mask = group.mask()) {
        signature.add(mask->path);
        signature.add(mask->box());
    }
    // Starting from Affine{} leaves the group's own placement out: moving the group keeps the
    // value, changing its alpha does not.
    for (const auto& child : group.children()) walkVisible(*child, signature, {Affine{}, alpha});
    return signature.value;
}

}  // namespace engine
