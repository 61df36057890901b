// The first screen and the root of the navigation: the logo over a mosaic of square tiles, some
// of them buttons (play, leaderboard, achievements, settings, share, and a promotion when one
// is configured). Its back key ends the app.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "scenes/game_context.h"

namespace dialogs {
class ImageButton;
}

namespace nav {

inline constexpr const char* mainMenuSceneName = "scene_main_menu";

// Places of the six-column mosaic on a W × H screen; rows and columns count from 1, fractions
// allowed. Bottom-anchored rows sit one row lower on a short screen.
struct MosaicGrid {
    float width = 0, height = 0, safeTop = 0, safeBottom = 0;
    float margin = 0, gap = 0, tile = 0;
    bool isShort = false;

    MosaicGrid(float width, float height, float safeTop, float safeBottom);
    float columnX(float column) const;
    float topRowY(float row) const;
    float bottomRowY(float row) const;
};

class SceneMainMenu final : public engine::Scene {
public:
    explicit SceneMainMenu(GameContext& context) : context_(context) {}

    static constexpr const char* backgroundPicture = "res/ui/mainmenu_bg.png";
    // The pictures of the game's first screen worth decoding ahead while the window opens: the
    // background, far the largest (the others decode in a few milliseconds when first drawn).
    static std::vector<std::string> largePictures() { return {backgroundPicture}; }

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

private:
    dialogs::ImageButton& addButton(const char* name, const char* image, float x, float y, float side);
    void gameNetworkButton(bool& inProgress, const char* label, bool leaderboard);
    void addPromotion();

    GameContext& context_;
    bool leaderboardLogin_ = false;
    bool achievementsLogin_ = false;
};

// The dialog shown when an online feature finds no connection.
void showConnectionDialog(engine::SceneManager& scenes);
// The system share panel with an invitation to the game (a text of dialogs/share_texts.h);
// the "share" achievement follows 5 seconds later.
void shareGame(GameContext& context, const std::string& text);

}  // namespace nav
