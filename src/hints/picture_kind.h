// A special clue kind on the puzzle screen (camera, second picture, flag, map, shadow, split
// text): it draws its clue from the saved hint state, uncovers a little more at each hint and
// everything when the clue is solved. Its hint is a KindHint.
#pragma once

#include <vector>

#include "engine/time/timers.h"
#include "hints/hint.h"

class AppConfiguration;

// Where the pictures of the clues are, under the resources: a clue's `q` and `q2` are relative to it.
inline constexpr const char* cluePicturesFolder = "res/x/";

struct SolveReveal {
    int returnDelayMs = 0;                  // how long the screen waits before it goes back
    std::vector<engine::TimerId> timers{};  // the reveal's own steps, cancelled if the screen hides
};

class PictureKind {
public:
    virtual ~PictureKind() = default;

    virtual const char* hintName() const = 0;
    // False once the hint has nothing left to uncover.
    virtual bool canUncover() const = 0;
    // One hint step, saved; returns whether it must be paid (the light hint goes on for free).
    virtual bool hintStep() = 0;
    virtual SolveReveal solveReveal() = 0;
};

// The hint of a kind's button, at the configured price of the picture hints.
class KindHint final : public Hint {
public:
    KindHint(PictureKind& kind, const AppConfiguration& configuration, CompletedFn onCompleted);
    void apply() override;

private:
    PictureKind& kind_;
};
