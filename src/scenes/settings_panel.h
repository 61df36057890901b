// The settings overlay "popup_settings", opened from the main menu: the sound switch, a column
// of rows (more games, follow, send the game, restore progress) and the privacy line. Rows that
// do not apply at the moment the panel is made are left out and the panel is shorter by theirs.
#pragma once

#include <vector>

#include "engine/display/display_object.h"
#include "engine/scene/scene.h"
#include "scenes/game_context.h"

namespace engine {
class Group;
class Rect;
}  // namespace engine

namespace dialogs {
class ImageButton;
}

namespace nav {

class ProgressRestore;

inline constexpr const char* settingsSceneName = "popup_settings";

enum class SettingsRow { moreGames, follow, sendGame, restore };

// The rows listed, top to bottom: sending is left out while the review window of mode 2 is
// open, restoring while it is switched off.
std::vector<SettingsRow> settingsRows(bool restoreEnabled, bool reviewWindowOpen);
// The panel's height in content units with `rows` of the four rows listed.
float settingsPanelHeight(int rows);

class SettingsPanel final : public engine::Scene {
public:
    SettingsPanel(GameContext& context, ProgressRestore& restore) : context_(context), restore_(restore) {}

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

private:
    void addSoundSwitch(engine::Group& panel, float y);
    void addRow(engine::Group& panel, SettingsRow row, float y);
    void rowTapped(SettingsRow row);
    void dismissForRestore();
    bool back();

    GameContext& context_;
    ProgressRestore& restore_;
    engine::Ref<engine::Rect> veil_;
    engine::Ref<engine::Group> panel_;
    bool swallowing_ = false;
    bool closing_ = false;
};

}  // namespace nav
