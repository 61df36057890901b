// The modules the board and puzzle screens work with, borrowed from the app (or from a test):
// every reference outlives the scenes made with it.
#pragma once

#include <random>

#include "scenes/nav_context.h"

class CoinsManager;
class ClueHintsState;
class HintServices;
class LevelMapper;

namespace play {

class PlayServices;
class HowToPlay;
class ScenePuzzle;

struct PlayContext {
    nav::NavContext& nav;
    CoinsManager& coinsManager;
    ClueHintsState& clueHintsState;
    LevelMapper& levelMapper;
    std::mt19937& random;
    PlayServices& services;
    HowToPlay& howToPlay;
    HintServices& hintServices;
    // The puzzle screen while it shows, the target of desktop typing.
    ScenePuzzle* typingTarget = nullptr;
};

}  // namespace play
