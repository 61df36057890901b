/*
 * Keeps one tile as a child of the group and a reference to it in tile_, which is what marks the
 * place as taken. Placing sets both and removing clears both, so the two must change together.
 */
#include "input/letter_holder.h"

#include <stdexcept>
#include <utility>

LetterHolder::LetterHolder(float width, float height, std::string background)
    : GridTile(width, height), bg_(&add<engine::Image>(std::move(background), width, height)) {}

LetterTile& LetterHolder::setLetter(std::unique_ptr<LetterTile> tile) {
    // Checked before the insert, so a refused tile does not join the children.
    if (tile_) throw std::logic_error("set Letter already in use");
    LetterTile& placed = static_cast<LetterTile&>(insert(std::move(tile)));
    placed.x = 0;
    placed.y = 0;
    placed.sizeTo(builtWidth(), builtHeight());
    tile_ = placed;
    return placed;
}

void LetterHolder::removeLetter() {
    // On an empty place there is nothing to detach and the call has no effect.
    if (LetterTile* tile = tile_.get()) tile->removeSelf();
    tile_.reset();
}

std::string LetterHolder::getLetterVal() const {
    const LetterTile* tile = tile_.get();
    return tile ? tile->getLetter() : " ";
}
