// The app's general-purpose modal message box, shown as the overlay "popup_scene": a title in
// the header band, a wrapped body text, up to two picture buttons and any display objects the
// caller adds. It swallows every touch below it and answers through `onComplete`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/touch_events.h"
#include "engine/scene/scene.h"
#include "ui/sounds.h"

class AppSettings;

namespace engine {
class Group;
class Rect;
class Text;
class SceneManager;
class Scope;
}  // namespace engine

namespace dialogs {

class ImageButton;

inline constexpr const char* popupSceneName = "popup_scene";

// Faces of a picture button: normal, pressed.
using ButtonImages = std::pair<std::string, std::string>;

struct PopupOptions {
    std::optional<std::string> title{};
    std::string text{};
    std::optional<std::string> positiveText{};
    std::optional<ButtonImages> positiveImage{};
    std::optional<std::string> negativeText{};
    std::optional<ButtonImages> negativeImage{};
    // Called 200 ms after a button is released, with "positive" or "negative" and the release.
    // The dialog is gone by then and so may be the screen under it: the answer runs on the
    // app's scope, so it may only hold what lives as long as the app (a screen that needs
    // itself passes its scope's guard()).
    std::function<void(const std::string& button, const engine::TouchEvent& release)> onComplete{};
    // Placed above the panel and below the texts and buttons, relative to the dialog's top centre.
    std::vector<std::unique_ptr<engine::DisplayObject>> elements{};
    // Played as the dialog is about to show; none: the `dialogAppear` sound.
    std::optional<Sounds::SoundId> sound{};
    bool silent = false;               // no sound at all
    bool closeable = true;             // whether the back key closes the dialog
    std::optional<float> newHeight{};  // content units, not scaled
};

struct DialogSizes {
    double scale = 1;
    double width = 0;
    double sideMargin = 0;
    double height = 0;
    double bandHeight = 0;
};
DialogSizes dialogSizes(float contentWidth, std::optional<float> newHeight);

// The columns of n buttons, counted from the dialog's left edge: the centre of column k.
double buttonColumnCentre(double dialogWidth, int buttons, int column);

class PopupScene final : public engine::Scene {
public:
    PopupScene(const AppSettings& settings, const Sounds& sounds, engine::Scope& answers)
        : settings_(settings), sounds_(sounds), answers_(answers) {}

    void create(const engine::SceneParams& params) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

private:
    void addButton(engine::Group& dialog, const std::string& id, const std::optional<std::string>& text,
                   const ButtonImages& images, double centreX, double y, double scale);
    void fitBody(engine::Text& body, const engine::Group& dialog, float band, float height, float scale);
    void released(ImageButton& button, const std::string& id, const engine::TouchEvent& event);
    bool back();

    const AppSettings& settings_;
    const Sounds& sounds_;
    engine::Scope& answers_;
    std::shared_ptr<PopupOptions> options_;
    engine::Ref<engine::Rect> veil_;
    bool swallowing_ = false;
    bool answered_ = false;
};

// Registers the overlay "popup_scene"; the answers run on `answers`, the app's scope.
void registerPopupScene(engine::SceneManager& scenes, const AppSettings& settings, const Sounds& sounds,
                        engine::Scope& answers);

// A message with a title and a single confirming button on the usual "ok" pictures.
PopupOptions okDialog(std::string title, std::string text, std::string buttonText);

namespace popup {
// Opens the dialog as a modal overlay with a 150 ms fade; any overlay on screen goes first,
// without its `onComplete`.
void show(engine::SceneManager& scenes, PopupOptions options);
}  // namespace popup

}  // namespace dialogs
