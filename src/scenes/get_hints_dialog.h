// The get-hints overlay "popup_GetHints": the ways to earn hint coins that are open right now,
// one large row each (share the game, follow the maker's page, watch a rewarded video, install an
// app from an offerwall), or a single row saying
// none is. Opened from the puzzle screen's coin counter and from its hint offers; it closes
// itself when the coins change and no further video is ready.
#pragma once

#include <vector>

#include "engine/display/display_object.h"
#include "engine/scene/scene.h"
#include "scenes/game_context.h"

namespace engine {
class Group;
class Rect;
}  // namespace engine

namespace nav {

inline constexpr const char* getHintsSceneName = "popup_GetHints";

enum class GetHintsRow { share, follow, video, offerwall, nothing };

struct GetHintsConditions {
    bool clockSynced = false;
    int shareTimes = 0;
    int followUsCount = 0;
    bool followLink = false;
    bool videoAvailable = false;
    bool android = false;
    bool showOfferWall = false;  // configured
};

// The rows listed, in order, for what holds when the dialog is made.
std::vector<GetHintsRow> getHintsRows(const GetHintsConditions& conditions);

class GetHintsDialog final : public engine::Scene {
public:
    explicit GetHintsDialog(GameContext& context) : context_(context) {}

    // The follow reward: 3 coins, 10 s after the link opened.
    static constexpr int followDelayMs = 10000;
    static constexpr int followCoins = 3;

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

private:
    void addRow(engine::Group& panel, GetHintsRow row, float y, float rowWidth);
    void rowTapped(GetHintsRow row);
    void close(int fadeMs);
    void openSharePanel();

    GameContext& context_;
    engine::Ref<engine::Rect> veil_;
    engine::Ref<engine::Group> panel_;
    engine::Ref<engine::Group> sharePanel_;
    bool swallowing_ = false;
    bool closing_ = false;
};

}  // namespace nav
