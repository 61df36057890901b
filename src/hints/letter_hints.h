// The two hints of the left and right buttons for every clue: reveal one letter of the answer
// (kept on the board, so it stays revealed and shows in the crossing words too) and remove
// decoy letters from the keys (kept in the clue's saved extra letters).
#pragma once

#include <random>

#include "hints/hint.h"

class AppConfiguration;
class Clue;
class Crossword;
class Keyboard;

class RevealHint final : public Hint {
public:
    RevealHint(const Clue& clue, Keyboard& keyboard, Crossword& crossword,
               const AppConfiguration& configuration, std::mt19937& random, CompletedFn onCompleted);

    // Typed letters go back to their keys first; a full holder takes nothing and costs nothing.
    void apply() override;

private:
    const Clue& clue_;
    Keyboard& keyboard_;
    Crossword& crossword_;
    std::mt19937& random_;
};

class RemoveHint final : public Hint {
public:
    RemoveHint(Clue& clue, Keyboard& keyboard, const AppConfiguration& configuration, std::mt19937& random,
               CompletedFn onCompleted);

    // Hides up to `hintRemoveCount` decoy keys at random; with no decoys left it costs nothing.
    void apply() override;

private:
    Clue& clue_;
    Keyboard& keyboard_;
    int count_;
    std::mt19937& random_;
};
