/*
 * Links the key block and the answer holder, moving letters both ways. Taps and typing reach
 * keyToHolder through onKeyTapped, hints reach it through lettersToHolder; holderToKeys does the
 * reverse for tile clicks, backspace and clearWord. keysOrigin_ remembers the key cell for each
 * filled place, and that is what lets a letter return to its own key. Keys and holder are held by
 * references that can come back null, so methods test them first.
 */
#include "input/keyboard.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "ui/sounds.h"

namespace {
constexpr int fadeInMs = 200;
}  // namespace

Keyboard::Keyboard(engine::Scope& scope, const Sounds& sounds, Keys& keys, WordHolder& wordHolder,
                   FullAnswerFn onFullAnswer)
    : scope_(scope),
      sounds_(sounds),
      keys_(keys),
      wordHolder_(wordHolder),
      onFullAnswerListener_(std::move(onFullAnswer)) {
    wordHolder.setListener(this);
    keys.setClickListener([this](int row, int col) { onKeyTapped(row, col); });
}

Keyboard::~Keyboard() {
    // Both views were given a way to call this object, so they are detached even when already
    // removed from the display; a later call would reach a destroyed keyboard.
    if (WordHolder* holder = wordHolder_.getEvenIfRemoved()) holder->setListener(nullptr);
    if (Keys* keys = keys_.getEvenIfRemoved()) keys->setClickListener({});
}

bool Keyboard::onKeyTapped(int row, int col) {
    Keys* keys = keys_.get();
    WordHolder* holder = wordHolder_.get();
    if (!keys || !holder || !keys->isShown({row, col})) return false;
    // Place 0 means that no place is free; real places start at 1.
    const int place = holder->nextPlace();
    if (place == 0) return false;
    keyToHolder({row, col}, place, false);
    sounds_.playKeySound(place);
    return true;
}

// Throws std::logic_error if the place is taken. The key is not moved: it stays hidden in its
// cell, and a new tile with its letter, size and font goes into the holder.
void Keyboard::keyToHolder(Cell keyCell, int place, bool fixed) {
    Keys* keys = keys_.get();
    WordHolder* holder = wordHolder_.get();
    if (!keys || !holder) return;
    const LetterTile* key = keys->getKey(keyCell);
    if (!key) return;
    // Checked before anything moves, so a misplaced call leaves keys and places as they were.
    if (!holder->place(place).isEmpty()) throw std::logic_error("set Letter already in use");
    keys->hideKey(keyCell);
    auto tile = std::make_unique<LetterTile>(key->getLetter(), key->builtWidth(), key->builtHeight(), fixed,
                                             key->letterText().style().font);
    // Recorded before the tile goes in, so the place never holds the letter without a known
    // origin. Fixed letters are recorded too, but holderToKeys refuses them.
    keysOrigin_[place] = keyCell;
    tile->alpha = 0;
    LetterTile& placed = holder->setLetter(place, std::move(tile));
    scope_.to(placed, {.alpha = 1, .time = fadeInMs});
}

void Keyboard::holderToKeys(int place, bool sound, bool animate) {
    Keys* keys = keys_.get();
    WordHolder* holder = wordHolder_.get();
    if (!keys || !holder) return;
    const LetterTile* tile = holder->getTile(place);
    const auto origin = keysOrigin_.find(place);
    // A letter with no recorded origin stays put as well, since there is no key to show for it.
    if (!tile || tile->fixed() || origin == keysOrigin_.end()) return;
    // Uses the origin's cell, so it must come before the erase below.
    keys->showKey(origin->second, animate);
    holder->removeLetterAtIndex(place);
    keysOrigin_.erase(origin);
    if (sound) sounds_.play(sounds_.keyTap);
}

void Keyboard::clearWord() {
    // Visits every place and leaves it to holderToKeys to skip the empty and fixed ones.
    if (const WordHolder* holder = wordHolder_.get())
        for (int place = 1; place <= holder->len(); ++place) holderToKeys(place, false, false);
}

void Keyboard::lettersToHolder(const std::vector<ExposedLetter>& entries, bool fixed) {
    for (const ExposedLetter& entry : entries)
        if (const std::optional<FoundKey> found = findKey(entry.letter, true))
            keyToHolder(found->cell, entry.index, fixed);
}

void Keyboard::removeKeys(const std::vector<std::string>& letters) {
    Keys* keys = keys_.get();
    if (!keys) return;
    for (const std::string& letter : letters)
        if (const std::optional<FoundKey> found = keys->findKey(letter, true)) keys->hideKey(found->cell);
}

std::optional<FoundKey> Keyboard::findKey(std::string_view letter, bool shownOnly) const {
    const Keys* keys = keys_.get();
    return keys ? keys->findKey(letter, shownOnly) : std::nullopt;
}

void Keyboard::hideAllKeys() {
    Keys* keys = keys_.get();
    if (!keys) return;
    for (int row = 1; row <= keys->rows(); ++row)
        for (int col = 1; col <= keys->cols(); ++col) keys->hideKey({row, col});
}

std::vector<int> Keyboard::getHiddenLetters() const {
    const WordHolder* holder = wordHolder_.get();
    return holder ? holder->getEmptyPlaces() : std::vector<int>{};
}

void Keyboard::animateIn() {
    if (Keys* keys = keys_.get()) keys->animateIn();
}

void Keyboard::wrongAnimate() {
    const WordHolder* holder = wordHolder_.get();
    if (!holder) return;
    // Fixed tiles are left out here, while correctAnimate includes them.
    for (int place = 1; place <= holder->len(); ++place)
        if (LetterTile* tile = holder->getTile(place); tile && !tile->fixed()) tile->wrongAnimate(scope_);
}

void Keyboard::correctAnimate() {
    const WordHolder* holder = wordHolder_.get();
    if (!holder) return;
    for (int place = 1; place <= holder->len(); ++place)
        if (LetterTile* tile = holder->getTile(place)) tile->correctAnimate(scope_);
}

bool Keyboard::typeLetter(std::string_view letter) {
    const std::optional<FoundKey> found = findKey(letter, true);
    // Can still be false when a key is found, because onKeyTapped refuses if the holder is full.
    return found && onKeyTapped(found->cell.row, found->cell.col);
}

bool Keyboard::backspace() {
    const WordHolder* holder = wordHolder_.get();
    if (!holder) return false;
    // Scans from the end, so the letter returned is the one in the highest place, not necessarily
    // the last one typed.
    for (int place = holder->len(); place >= 1; --place) {
        if (LetterTile* tile = holder->getTile(place); tile && !tile->fixed()) {
            onHolderTileClicked(place, *tile);
            return true;
        }
    }
    return false;
}

void Keyboard::onHolderTileClicked(int place, LetterTile&) { holderToKeys(place, true, true); }

void Keyboard::onFullAnswer(const std::string& value) {
    if (!onFullAnswerListener_) return;
    // Run from a copy, so the function survives if it destroys this keyboard; no member is used
    // after the call.
    FullAnswerFn fn = onFullAnswerListener_;
    fn(value);
}
