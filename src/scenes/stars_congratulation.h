// The stars card "popup_starsCong": shown by the packs scene when the player's total of stars
// passes a milestone. It praises the player, counts the stars up under a star that drops in,
// and offers four share icons; a share posts a picture of the card (with the game's name and
// the maker's logo, without the icons) and pays one coin for a total higher than the last one
// paid for. Back and the close button work only once the card has been up for 4 seconds.
#pragma once

#include <vector>

#include "dialogs/share_button.h"
#include "engine/display/display_object.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"
#include "scenes/game_context.h"

namespace nav {

inline constexpr const char* starsCardSceneName = "popup_starsCong";

class StarsCongratulation final : public engine::Scene {
public:
    static constexpr float panelWidth = 618, panelHeight = 628;
    static constexpr int growMs = 400;
    static constexpr int closableAfterMs = 4000;
    static constexpr int shareDelayMs = 600;

    explicit StarsCongratulation(GameContext& context) : context_(context) {}

    // Parameters: `numOfStars`, the total, and `milestone`, recorded in `starsShared` when the
    // card is about to show.
    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    bool closable() const { return closable_; }

private:
    void entrance();
    void share(const std::string& network);
    void showPictureItems(bool picture);
    void closeNow();
    void close();

    GameContext& context_;
    int stars_ = 0;
    int milestone_ = 0;
    bool swallowing_ = false;
    bool closable_ = false;
    bool closing_ = false;
    engine::Ref<engine::Rect> veil_;
    engine::Ref<engine::Group> card_;
    engine::Ref<engine::Text> collected_, count_, shareLine_;
    engine::Ref<engine::DisplayObject> star_, close_;
    std::vector<engine::Ref<engine::DisplayObject>> pictureOnly_;
    std::vector<engine::Ref<dialogs::ShareButton>> icons_;
};

}  // namespace nav
