// The levels of one pack as a grid of tiles, three to a row, each with its number (or a lock)
// and its stars; the stars just earned grow in on the visit after the board that earned them.
// Also where the rating moment, the hints-earned message and the sign-in invitation come up.
#pragma once

#include <optional>

#include "engine/display/display_object.h"
#include "engine/scene/scene.h"
#include "scenes/game_context.h"

struct PackInfo;

namespace nav {

class SceneHeader;

inline constexpr const char* levelsSceneName = "scene_levels";

// The grid of `levels` tiles on a W × H screen below a header `headerHeight` high.
struct LevelGrid {
    static constexpr int columns = 3;
    static constexpr float gap = 35;
    static constexpr float cellAspect = 1.0138888888888888f;  // cell height / width

    int rows = 0;
    float cellWidth = 0, cellHeight = 0;
    float left = 0, top = 0;

    // `bottomReserve`: the strip at the bottom that the tiles leave free (0: none).
    LevelGrid(int levels, float width, float height, float headerHeight, float bottomReserve = 0);
    float side() const { return cellWidth; }  // tiles are squares
    // Centre of the tile in position `index` (0 for the pack's first level).
    float centreX(int index) const;
    float centreY(int index) const;
};

// Which of a level's stars are drawn filled and which grow in: stars first-new to `stars` are
// new when the level is the one just left, after `gains` gains.
struct StarsShown {
    int filled = 0;    // stars 1 to filled are drawn filled
    int firstNew = 0;  // stars firstNew to `last` grow in; none when firstNew > last
    int last = 0;
};
StarsShown starsShown(int stars, bool isLevelJustLeft, int gains);

class SceneLevels final : public engine::Scene {
public:
    explicit SceneLevels(GameContext& context) : context_(context) {}

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void didHide() override;

    void updateStars();
    const PackInfo* pack() const { return pack_; }

private:
    void addTile(int level, const LevelGrid& grid, int index);
    void openLevel(int level);
    void signInInvitation(int maxSolved);

    GameContext& context_;
    const PackInfo* pack_ = nullptr;
    std::optional<int> animatedLevel_;
    int gains_ = 0;
    engine::Ref<SceneHeader> header_;
};

}  // namespace nav
