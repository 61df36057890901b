// The list of packs: open packs with their stars, locked ones with the stars they need, house-ad
// rows between them and the house-ad panel at the end. An open pack leads to its levels.
#pragma once

#include <optional>

#include "engine/display/display_object.h"
#include "engine/scene/scene.h"
#include "scenes/game_context.h"
#include "scenes/scroll_view.h"

struct PackInfo;

namespace nav {

class SceneHeader;

inline constexpr const char* packsSceneName = "scene_packs";

// Where the house-ad rows go, from the configured period `crossPackA` and place `crossPackB`.
struct HouseAdRule {
    int period = 10;
    int place = 5;
    // A period of 3 or less is taken as 5 with place 6: no row at all.
    static HouseAdRule from(int crossPackA, int crossPackB);
    bool after(int pack) const { return (pack - 1) % period + 1 == place; }
};

// The stars-card tier of a total: 0 below 10, 1 below 20, then one more for every 20.
int starsCardTier(int totalStars);

class ScenePacks final : public engine::Scene {
public:
    explicit ScenePacks(GameContext& context) : context_(context) {}

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void didHide() override;

    void updateStars();
    int lastOpenPack() const { return lastOpenPack_; }
    float rowHeight() const { return rowHeight_; }
    ScrollView* list() const { return list_.get(); }

private:
    void packTapped(const PackInfo& pack, bool open);
    void addHouseAdRow();

    GameContext& context_;
    engine::Ref<ScrollView> list_;
    engine::Ref<SceneHeader> header_;
    float rowHeight_ = 0;
    float listHeight_ = 0;
    float totalHeight_ = 0;
    int lastOpenPack_ = 0;
    int totalStars_ = 0;
};

// The dialog of a pack that needs more stars.
void showLockedPackDialog(engine::SceneManager& scenes, int openLimit);

}  // namespace nav
