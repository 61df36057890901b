/*
 * Lets the player ask friends about a clue by sharing a picture of the puzzle screen. The
 * constructor makes the buttons, `place` gives each one a tucked-in and a slid-out x, and `slide`
 * moves a button between the two, so `place` has to run before the first toggle. A tap on the
 * share icon swaps it for the network buttons; a tap on a network button takes the snapshot,
 * queues the share and swaps them back. Buttons, headers and logo are held through `engine::Ref`s,
 * which are tested before use.
 */
#include "scenes/question_share.h"

#include "dialogs/share_pictures.h"
#include "dialogs/share_texts.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "platform/services.h"
#include "scenes/game_context.h"
#include "ui/colors.h"

namespace play {
namespace {

constexpr float shareIconSize = 88;
constexpr float networkIconSize = 90;
constexpr float networkIconPitch = 110;
constexpr int toggleMs = 400;
constexpr int shareDelayMs = 600;
constexpr int achievementDelayMs = 5000;
constexpr dialogs::PressMotion questionPress{.xScale = 1.04f, .yScale = 1.03f, .x = 10, .pressMs = 100, .releaseMs = 120};

}  // namespace

QuestionShare::QuestionShare(GameContext& context, engine::Scope& scope, engine::Group& view)
    : context_(context), scope_(scope), view_(view) {
    std::vector<std::string> networks;
    for (const char* network : {"facebook", "twitter", "instagram"})
        if (context_.platform.share->isInstalled(network)) networks.emplace_back(network);
    // WhatsApp only fills up the list: with Facebook and Instagram installed it becomes the third
    // button, with all three others installed it is not even looked up. There are never more than
    // three buttons.
    if (networks.size() < 3 && context_.platform.share->isInstalled("whatsapp")) networks.emplace_back("whatsapp");
    for (const std::string& network : networks) {
        auto& button = view_.add<dialogs::ShareButton>(
            scope_, context_.sounds,
            dialogs::ShareButtonLook{.normal = "res/ui/share/" + network + "-q-1.png",
                                     .pressed = "res/ui/share/" + network + "-q-2.png",
                                     .pictureWidth = networkIconSize,
                                     .pictureHeight = networkIconSize,
                                     .touchWidth = 130,
                                     .touchHeight = 110,
                                     .press = questionPress});
        button.name = network;
        // The button starts tucked away, so it takes no taps until `slide` brings it out and
        // enables it.
        button.enabled = false;
        // `network` is captured by value because the loop's string is gone by the time of a tap.
        button.onTap = [this, network] { share(network); };
        networkIcons_.emplace_back(button);
    }
    auto& icon = view_.add<dialogs::ShareButton>(
        scope_, context_.sounds,
        dialogs::ShareButtonLook{.normal = "res/ui/share/share-icon-Que-1.png",
                                 .pressed = "res/ui/share/share-icon-Que-2.png",
                                 .pictureWidth = shareIconSize,
                                 .pictureHeight = shareIconSize,
                                 .touchWidth = 125,
                                 .touchHeight = 125,
                                 .press = questionPress});
    icon.name = "question_share";
    icon.onTap = [this] { toggleShareAppear(false); };
    shareIcon_ = engine::Ref<dialogs::ShareButton>(icon);
}

void QuestionShare::place(const QuestionFrameGeometry& frame, int levelNum) {
    // The right edge of a frame centred on the screen: for a content width of 640 and a question
    // width of 500 it is 250 + 320 = 570.
    const float edge = frame.questionWidth / 2 + frame.contentWidth / 2;
    if (auto* icon = shareIcon_.get()) {
        // Tucked in, the icon's right side ends 1 unit inside the frame's edge (hideX + 44 = edge
        // - 1). Slid out, about 15 units of its left side stay behind the frame.
        icon->hideX = edge - shareIconSize / 2 - 1;
        icon->showX = edge + shareIconSize / 3;
        icon->x = icon->hideX;
        icon->y = frame.questionTop + frame.clueTitleHeight + shareIconSize / 2 - 9;
        // On level 1 the icon is left at its tucked-in place; nothing in this method brings it
        // out.
        if (levelNum >= 2)
            scope_.to(*icon, {.x = icon->showX, .time = 500, .delay = slideOutDelayMs});
    }
    const auto count = static_cast<float>(networkIcons_.size());
    for (std::size_t k = 0; k < networkIcons_.size(); ++k) {
        dialogs::ShareButton* button = networkIcons_[k].get();
        if (!button) continue;
        button->hideX = edge - networkIconSize / 2;
        button->showX = edge + 30;
        button->x = button->hideX;
        // The column is centred 90 units below the clue's middle. Three buttons stand at -20, +90
        // and +200 from that middle, a single one at +90.
        button->y = frame.questionCenter - (count - 1) * networkIconPitch / 2 + 90 +
                    static_cast<float>(k) * networkIconPitch;
    }
}

void QuestionShare::buildShareHeader(engine::DisplayObject& header, float headerHeight, float headerMiddle,
                                     float questionBottom) {
    // Only a reference to the usual header is kept, for `share` to hide it during the snapshot.
    // The group and the logo made below start invisible and are switched on for that moment alone.
    header_ = engine::Ref<engine::DisplayObject>(header);
    const float W = context_.stage.contentWidth();
    auto& group = view_.add<engine::Group>();
    group.name = "share_header";
    group.isVisible = false;
    auto& bar = group.add<engine::Rect>(W, headerHeight);
    bar.fillColor = colors::toRGB(colors::newBlue);
    bar.x = W / 2;
    bar.y = headerHeight / 2;
    auto& line = group.add<engine::Image>("res/ui/LogoLine.png");
    line.x = W / 2;
    // Below the safe area, where the usual header's title stands.
    line.y = headerMiddle;
    shareHeader_ = engine::Ref<engine::Group>(group);

    auto& logo = view_.add<engine::Image>("res/ui/logoPromotion2.png", 2 * headerHeight, 2 * headerHeight);
    logo.name = "share_logo";
    logo.isVisible = false;
    logo.x = headerHeight;
    // The logo is a square of two header heights, so this centre puts its left side on the
    // screen's edge and its bottom on `questionBottom`.
    logo.y = questionBottom - headerHeight;
    makerLogo_ = engine::Ref<engine::DisplayObject>(logo);
}

void QuestionShare::slide(dialogs::ShareButton& button, bool out) {
    // A move still under way or waiting, such as the delayed slide-out from `place`, would
    // otherwise fight with the new one over x.
    scope_.cancelAll(button);
    scope_.to(button, {.x = out ? button.showX : button.hideX, .time = toggleMs});
    // Set at once and not after the 400 ms, so a button on its way in no longer reacts to taps.
    button.enabled = out;
}

void QuestionShare::toggleShareAppear(bool shareIconOut) {
    for (const auto& ref : networkIcons_)
        if (auto* button = ref.get()) slide(*button, !shareIconOut);
    if (auto* icon = shareIcon_.get()) slide(*icon, shareIconOut);
}

void QuestionShare::share(const std::string& network) {
    // The snapshot shows the branded header and the maker's logo, not the back control, the
    // coins or the share buttons.
    const auto showForSnapshot = [this](bool snapshot) {
        // The share icon is not switched here: network buttons are enabled only by a toggle that
        // also sends the icon back in.
        if (auto* header = header_.get()) header->isVisible = !snapshot;
        for (const auto& ref : networkIcons_)
            if (auto* button = ref.get()) button->isVisible = !snapshot;
        if (auto* group = shareHeader_.get()) group->isVisible = snapshot;
        if (auto* logo = makerLogo_.get()) logo->isVisible = snapshot;
    };
    // The order matters: the screen is switched, captured and switched back within this one call,
    // before the buttons start to move.
    showForSnapshot(true);
    const std::string picture = context_.sharePictures.snapshotScreen();
    showForSnapshot(false);

    platform::Services& platform = context_.platform;
    // Both delayed calls run in the app's scope and capture the services and copies of the
    // strings, not `this`, so they still work once the puzzle screen is gone.
    context_.appScope.performWithDelay(achievementDelayMs, [&platform] { platform.achievements->unlock("askHelp"); });
    const std::string text = shareTexts::askHelp(context_.configuration);
    context_.appScope.performWithDelay(shareDelayMs, [&platform, network, text, picture] {
        platform.share->shareTo(network, text, picture);
    });
    toggleShareAppear(true);
}

}  // namespace play
