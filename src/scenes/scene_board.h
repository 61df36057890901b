// One level's crossword: a grid of cells where a tap or a drag picks a clue to open, the solved
// words written in, the level's stars in the header and the celebrations of a gain.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"
#include "engine/time/timers.h"
#include "input/crossword_tile.h"
#include "input/grid.h"
#include "model/crossword.h"
#include "scenes/board_input_handler.h"
#include "scenes/level_completion.h"

struct GameContext;

namespace play {

class PlayHeader;

inline constexpr const char* boardSceneName = "scene_board";

// How far a tile flies in from or out to: anywhere across the width, from below the screen
// when it starts near the middle.
engine::Point randomFlyOffset(float width, float height, std::mt19937& random);

class SceneBoard final : public engine::Scene, private UserInputListener {
public:
    explicit SceneBoard(GameContext& context) : context_(context) {}
    ~SceneBoard() override;

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    Crossword* currentCrossword() const { return currentCrossword_.get(); }
    Grid* grid() const { return grid_.get(); }
    CrosswordTile* tileAt(Cell cell) const;
    float scaleRatio() const { return scaleRatio_; }
    LevelCompletion* completion() const { return completion_.get(); }

    // The back action: the tiles fly out, then the levels scene comes back.
    bool leaveToLevels();
    void fillBoard();

private:
    void gridInputUpdate(const std::vector<Cell>& cells) override;
    void gridInputEnd(const std::vector<Cell>& cells) override;

    void showHeader();
    void buildGrid();
    void markClue(const Clue& clue, const std::vector<Cell>& cells);
    void showClue(const Clue& clue);
    void unmarkClue(const Clue& clue);
    void highlightSolved(const Clue& clue);
    void animateCross();
    void animateCrossOut(int duration);
    void showHelp();
    void newSolvedEffects();
    const Clue* clueFromParams() const;

    GameContext& context_;
    int currentLevelNum_ = 1;
    std::shared_ptr<Crossword> currentCrossword_;
    engine::Ref<Grid> grid_;
    engine::Ref<engine::Image> finger_;
    std::array<engine::Ref<engine::Image>, 3> stars_;
    engine::Ref<PlayHeader> header_;
    UserInputHandler handler_;
    std::unique_ptr<LevelCompletion> completion_;
    std::vector<Cell> lastSelection_;
    float scaleRatio_ = 1;
    bool enterBoard_ = false;
    bool isBoardVisible_ = false;
    bool leaving_ = false;
    engine::TimerId unmarkClueTime_;
    engine::TimerId markTimer_;
};

}  // namespace play
