// Moves letters between the key block and the answer places: a tapped key goes into the next
// free place, a tapped letter goes back to the very key it came from, fixed letters stay. Also
// the entry points of the letter hints and of typing on a desktop keyboard, which go through
// the same moves as taps.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"
#include "input/keys.h"
#include "input/word_holder.h"
#include "model/crossword.h"

namespace engine {
class Scope;
}
class Sounds;

class Keyboard final : public WordHolderListener {
public:
    using FullAnswerFn = std::function<void(const std::string& value)>;

    // Becomes the holder's listener and the keys' click listener until it goes. `onFullAnswer`
    // (may be empty) hears the holder's letters when the last place is filled.
    Keyboard(engine::Scope& scope, const Sounds& sounds, Keys& keys, WordHolder& wordHolder,
             FullAnswerFn onFullAnswer = {});
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A key tap: the key's letter goes into the next free place with that place's key sound.
    // Returns false when nothing moved (no such shown key, or the holder is full).
    bool onKeyTapped(int row, int col);

    // Each entry takes the first shown key with its letter (row by row, left to right) into
    // place `index`, so equal letters take different keys. Entries without a key are skipped.
    void lettersToHolder(const std::vector<ExposedLetter>& entries, bool fixed);
    void keyToHolder(Cell keyCell, int place, bool fixed);
    // Sends a non-fixed letter back to the key it came from; fixed letters and empty places stay.
    void holderToKeys(int place, bool sound, bool animate);
    // Every non-fixed letter back to its key at once, silently.
    void clearWord();
    // Hides one shown key per letter (equal letters hide different keys); letters without a
    // shown key are skipped.
    void removeKeys(const std::vector<std::string>& letters);
    std::optional<FoundKey> findKey(std::string_view letter, bool shownOnly) const;
    void hideAllKeys();
    // The empty places of the holder, in ascending order.
    std::vector<int> getHiddenLetters() const;

    void animateIn();
    // Flashes the letters the player placed in red.
    void wrongAnimate();
    // Flashes every letter of the holder, fixed ones included, in gold.
    void correctAnimate();

    // Typing: a letter taps the first shown key carrying it; returns whether a letter moved.
    bool typeLetter(std::string_view letter);
    // Backspace: the last non-fixed letter of the holder goes back to its key, like a tap on it.
    bool backspace();

    Keys* keys() const { return keys_.get(); }
    WordHolder* wordHolder() const { return wordHolder_.get(); }

private:
    void onHolderTileClicked(int place, LetterTile& tile) override;
    void onFullAnswer(const std::string& value) override;

    engine::Scope& scope_;
    const Sounds& sounds_;
    engine::Ref<Keys> keys_;
    engine::Ref<WordHolder> wordHolder_;
    FullAnswerFn onFullAnswerListener_;
    std::map<int, Cell> keysOrigin_;  // holder place → the key cell its letter came from
};
