/*
 * Builds the message box, runs its buttons and the back key, and hands the answer to the caller.
 * `popup::show` wraps the options in scene parameters. `create` reads them back and stacks veil,
 * panel, pictures, caller's elements, texts and buttons, then fits the body into what room is
 * left. A button release or the back key sets `answered_`, which is never reset, so one scene
 * instance closes on the first of them only. The answer itself runs later on the `answers` scope,
 * after the overlay was told to hide.
 */
#include "dialogs/popup.h"

#include <algorithm>

#include "dialogs/dialog_veil.h"
#include "dialogs/image_button.h"
#include "engine/anim/transitions.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"

namespace dialogs {
namespace {

// `popup::show` stores the options under this key and `create` looks them up by it, so both must
// use the same key and the same type.
constexpr const char* optionsParam = "options";
const ButtonImages defaultPositiveImages{"res/ui/dialog_answer_right.png",
                                         "res/ui/dialog_answer_right_down.png"};
constexpr float bodyMargin = 16;  // between the body and the band or the buttons, before scaling
const ButtonImages defaultNegativeImages{"res/ui/dialog_answer_left.png",
                                         "res/ui/dialog_answer_left_down.png"};

}  // namespace

// Everything here follows the content width except the height, which stays in content units. At
// scale 1 the width is 618, the side margin 90 and the band 618 * 85 / 762 * 1.2, about 82.7.
DialogSizes dialogSizes(float contentWidth, std::optional<float> newHeight) {
    DialogSizes sizes;
    sizes.scale = comm::utils::scaleRatio(contentWidth);
    sizes.width = 618 * sizes.scale;
    sizes.sideMargin = 90 * sizes.scale;
    sizes.height = newHeight.value_or(436);
    sizes.bandHeight = sizes.width * 85 / 762 * 1.2;
    return sizes;
}

// Half a column is added to the left edge of column k. With a width of 618 and two buttons the
// centres are 154.5 and 463.5; a single button gets 309. `buttons` must not be zero.
double buttonColumnCentre(double dialogWidth, int buttons, int column) {
    return dialogWidth / buttons * column + dialogWidth / (2.0 * buttons);
}

void PopupScene::create(const engine::SceneParams& params) {
    options_ = params.getObject<PopupOptions>(optionsParam);
    // The other methods dereference `options_` without a check, so a missing parameter becomes a
    // set of defaults.
    if (!options_) options_ = std::make_shared<PopupOptions>();
    PopupOptions& options = *options_;
    engine::Stage& stage = this->stage();
    const float contentWidth = stage.contentWidth(), contentHeight = stage.contentHeight();
    const DialogSizes sizes = dialogSizes(contentWidth, options.newHeight);
    const float width = static_cast<float>(sizes.width), height = static_cast<float>(sizes.height);
    const float band = static_cast<float>(sizes.bandHeight);
    const std::string font = settings_.getText(AppSettings::fontKey);

    // Added before the dialog so that it lies beneath it.
    auto& veil = dialogs::addVeil(view(), contentWidth, contentHeight, "popup_veil", 0.6f, swallowing_);
    veil_ = engine::Ref<engine::Rect>(veil);

    // The dialog's origin is its top centre.
    auto& dialog = view().add<engine::Group>();
    dialog.name = "popup_dialog";
    dialog.x = contentWidth / 2;
    dialog.y = (contentHeight - height) / 2;

    auto& panel = dialog.add<engine::RoundedRect>(width, height, 20);
    panel.anchorY = 0;
    panel.fillColor = colors::toRGB(colors::darkBlue);
    // Starts halfway down the band and ends half a band above the dialog's bottom, so the top
    // picture covers its upper edge and the rounded panel shows below it.
    auto& middle = dialog.add<engine::Image>("res/ui/dialog_big_mid1px.png", width, height - band);
    middle.anchorY = 0;
    middle.y = band / 2;
    auto& top = dialog.add<engine::Image>("res/ui/dialog_big_top.png", width, band);
    top.anchorY = 0;

    // Ownership passes to the dialog and null entries are skipped. The options are left without
    // elements, so building again from the same options object would add none.
    for (auto& element : options.elements)
        if (element) dialog.insert(std::move(element));
    options.elements.clear();

    if (options.title) {
        auto& title = dialog.add<engine::Text>(*options.title,
                                               engine::TextStyle{font, 52, 0, engine::TextAlign::center});
        title.name = "popup_title";
        title.y = band / 2 + 2;
        comm::utils::fitText(title, static_cast<float>(width - sizes.sideMargin), 0.8f * band);
    }
    auto& body = dialog.add<engine::Text>(
        options.text, engine::TextStyle{font, 44, static_cast<float>(sizes.width - sizes.sideMargin),
                                        engine::TextAlign::center});
    body.name = "popup_text";
    // Provisional: `fitBody` sets the final position once the buttons exist.
    body.y = height / 2;

    // A text or a picture alone is enough to ask for a button. Without a picture it gets the
    // default faces, without a text it has no label.
    const bool negative = options.negativeText || options.negativeImage;
    const bool positive = options.positiveText || options.positiveImage;
    const int buttons = (negative ? 1 : 0) + (positive ? 1 : 0);
    int column = 0;
    const double buttonY = height - sizes.sideMargin / 2;
    // The negative button goes first and so takes the left column. Subtracting half the width
    // turns a distance from the left edge into one from the dialog's centre: with two buttons on
    // 618, -154.5 and 154.5.
    if (negative) {
        addButton(dialog, "negative", options.negativeText,
                  options.negativeImage.value_or(defaultNegativeImages),
                  buttonColumnCentre(width, buttons, column++) - width / 2, buttonY, sizes.scale);
    }
    if (positive) {
        addButton(dialog, "positive", options.positiveText,
                  options.positiveImage.value_or(defaultPositiveImages),
                  buttonColumnCentre(width, buttons, column++) - width / 2, buttonY, sizes.scale);
    }

    // Must follow the buttons, which it finds by name to learn where the free room ends.
    fitBody(body, dialog, band, height, static_cast<float>(sizes.scale));
    scope().from(dialog, {.xScale = 0.1f, .yScale = 0.1f, .time = 200});
}

// The body is centred in the room between the band and the buttons, with a margin on both sides,
// and made smaller when its lines do not fit there.
void PopupScene::fitBody(engine::Text& body, const engine::Group& dialog, float band, float height,
                         float scale) {
    const float margin = bodyMargin * scale;
    float bottom = height - margin;
    for (const char* name : {"popup_negative", "popup_positive"}) {
        // The button's height is unscaled, so it is multiplied by `yScale`; half of it lies above
        // the centre. An absent button leaves `bottom` as it was. At scale 1 and height 436, a
        // button 80 high centred at 391 gives 391 - 40 - 16 = 335.
        if (const engine::DisplayObject* button = dialog.findByName(name))
            bottom = std::min(bottom, button->y - button->height() * button->yScale / 2 - margin);
    }
    const float top = band + margin;
    const float room = bottom - top;
    comm::utils::fitText(body, body.style().wrapWidth, room);
    body.y = top + room / 2;
}

void PopupScene::addButton(engine::Group& dialog, const std::string& id,
                           const std::optional<std::string>& text, const ButtonImages& images, double centreX,
                           double y, double scale) {
    auto& button = dialog.add<ImageButton>(stage(), images.first, images.second);
    // `fitBody` searches for these names, so the prefix and the ids must stay in step with its
    // list.
    button.name = "popup_" + id;
    button.x = static_cast<float>(centreX);
    button.y = static_cast<float>(y);
    button.xScale = button.yScale = static_cast<float>(scale);
    if (text)
        button.setLabel(*text, {settings_.getText(AppSettings::fontKey), 50}).name = "popup_" + id + "_label";
    button.setTapSound(sounds_);
    // The handler is a member of the button it refers to, so that reference lasts as long as the
    // handler does.
    button.onRelease = [this, &button, id](const engine::TouchEvent& event) { released(button, id, event); };
}

void PopupScene::released(ImageButton& button, const std::string& id, const engine::TouchEvent& event) {
    // Ignores a release on the second button, or a repeated one, while the dialog fades out.
    if (answered_) return;
    answered_ = true;
    button.xScale *= 0.95f;
    button.yScale *= 0.95f;
    scenes().hideOverlay({engine::SceneEffect::fade, 100});
    // The dialog is gone by the time the caller hears of it, so the caller may open another.
    if (auto onComplete = options_->onComplete) {
        // The delayed call works on its own copies of the callback, id and event and does not
        // capture the scene. The target is cleared because the button it may point to can be gone
        // by then.
        engine::TouchEvent release = event;
        release.target = nullptr;
        answers_.performWithDelay(200, [onComplete, id, release] { onComplete(id, release); });
    }
}

// Closing this way does not call `onComplete`. The result is true even when the dialog stays open.
bool PopupScene::back() {
    if (options_->closeable && !answered_) {
        answered_ = true;
        scenes().hideOverlay({engine::SceneEffect::fade, 200});
    }
    return true;
}

void PopupScene::willShow() {
    swallowing_ = true;
    if (!options_->silent) sounds_.play(options_->sound.value_or(sounds_.dialogAppear));
}

void PopupScene::didShow() {
    // The handler captures this scene, so `willHide` takes it away again. It is set only once the
    // dialog is shown, so it is not in place during the opening fade.
    scope().setOverlayOnBack([this] { return back(); });
}

void PopupScene::willHide() { scenes().nav.overlayOnBack = {}; }

void PopupScene::didHide() { swallowing_ = false; }

// No negative side and no `onComplete`: a caller who wants the answer sets it on the result before
// showing it.
PopupOptions okDialog(std::string title, std::string text, std::string buttonText) {
    PopupOptions options;
    options.title = std::move(title);
    options.text = std::move(text);
    options.positiveText = std::move(buttonText);
    options.positiveImage = ButtonImages{"res/ui/ok-Rectangle-1.png", "res/ui/ok-Rectangle-2.png"};
    return options;
}

// The factory keeps references, so settings, sounds and scope must outlive the registration.
void registerPopupScene(engine::SceneManager& scenes, const AppSettings& settings, const Sounds& sounds,
                        engine::Scope& answers) {
    scenes.registerScene(popupSceneName, [&settings, &sounds, &answers] {
        return std::make_unique<PopupScene>(settings, sounds, answers);
    });
}

namespace popup {

void show(engine::SceneManager& scenes, PopupOptions options) {
    engine::SceneParams params;
    // The options own their elements through unique pointers and cannot be copied, so they travel
    // behind a shared pointer.
    params.set(optionsParam, std::make_shared<PopupOptions>(std::move(options)));
    scenes.showOverlay(popupSceneName, {engine::SceneEffect::fade, 150, std::move(params), true});
}

}  // namespace popup
}  // namespace dialogs
