/*
 * Builds the main menu as a mosaic of square cells, with the buttons and decorative tiles placed
 * by column and row through `MosaicGrid`. `create` lays everything out and starts the entrance
 * animations; `willShow` and `didShow` then deal with banners, music, the sign-in refusal message
 * and the promotion button. The leaderboard and achievement buttons share `gameNetworkButton`,
 * each with its own flag for a login in progress. Work that must outlast the menu goes to the
 * app's scope, the rest to the scene's own.
 */
#include "scenes/scene_main_menu.h"

#include <string>

#include "config/app_configuration.h"
#include "config/comm_datetime_utils.h"
#include "config/network_clock.h"
#include "dialogs/image_button.h"
#include "dialogs/popup.h"
#include "dialogs/share_texts.h"
#include "engine/display/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/system/url_opener.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace nav {
namespace {

// A picture 142 wide holds a tile 120 wide, so drawing it at 142/120 of a cell makes the visible
// tile fill the cell exactly, while the shadow spills over into the gaps.
constexpr float buttonShare = 142.0f / 120;  // a button's picture carries a shadow around its tile
constexpr float playShare = 262.0f / 242;

dialogs::PopupOptions okDialog(std::string title, std::string text) {
    return dialogs::okDialog(std::move(title), std::move(text), uiTexts::ok);
}

// Swaps the last four characters for the pressed ending: "button_play.png" becomes
// "button_play_down.png". The name has to end in a four-character extension such as ".png".
std::string pressedImage(const std::string& image) { return image.substr(0, image.size() - 4) + "_down.png"; }

}  // namespace

// Six cells, five gaps and two margins fill the width: for 640 the margin is 27.2, the gap 9.6 and
// a tile (640 - 54.4 - 48) / 6 = 89.6. The height only decides whether the screen counts as short:
// 800 / 640 = 1.25 does, 960 / 640 = 1.5 does not.
MosaicGrid::MosaicGrid(float width, float height, float safeTop, float safeBottom)
    : width(width), height(height), safeTop(safeTop), safeBottom(safeBottom) {
    margin = 0.0425f * width;
    gap = 0.015f * width;
    tile = (width - 2 * margin - 5 * gap) / 6;
    isShort = height / width < 1.4f;
}

// Columns count from 1 and may be fractions: 3.5 lies between the third and fourth, at 27.2 +
// 268.8 + 24 = 320 on a width of 640, the middle of the screen.
float MosaicGrid::columnX(float column) const { return margin + (column - 0.5f) * tile + (column - 1) * gap; }

float MosaicGrid::topRowY(float row) const {
    return margin + (row - 0.5f) * tile + (row - 1) * gap + safeTop;
}

float MosaicGrid::bottomRowY(float row) const {
    // Rows count upwards from 1 at the bottom. On a short screen each takes the place of the one
    // below it, and row 1 leaves the screen: on 640 × 800 without a safe area its centre is at
    // 827.2.
    if (isShort) row -= 1;
    return height - margin - (row - 0.5f) * tile - (row - 1) * gap - safeBottom;
}

void showConnectionDialog(engine::SceneManager& scenes) {
    dialogs::popup::show(scenes, okDialog(uiTexts::connectionTitle, uiTexts::connectionBody));
}

// Makes a square button with its pressed picture and tap sound. The caller sets `onRelease` and
// starts the entrance animation on the returned reference.
dialogs::ImageButton& SceneMainMenu::addButton(const char* name, const char* image, float x, float y,
                                               float side) {
    auto& button = view().add<dialogs::ImageButton>(stage(), image, pressedImage(image), side, side);
    button.name = name;
    button.x = x;
    button.y = y;
    button.setTapSound(context_.sounds);
    return button;
}

void SceneMainMenu::create(const engine::SceneParams&) {
    engine::Stage& stage = this->stage();
    engine::Scope& transitions = scope();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    const MosaicGrid grid(width, height, context_.device.safeAreaTop, context_.device.safeAreaBottom);
    const float t = grid.tile, m = grid.margin;

    auto& background = view().add<engine::Image>(backgroundPicture, 800, 1422);
    background.name = "mainmenu_bg";
    // Takes the larger of the two scales, so the picture covers the screen and the excess is cut
    // off. On 640 × 960 the ratio 1.5 is below 1.78, so the scale is 0.8 and the picture 640 ×
    // 1137.6.
    background.xScale = background.yScale = height / width < 1422.0f / 800 ? width / 800 : height / 1422;
    background.x = width / 2;
    background.y = height / 2;

    auto& logo = view().add<engine::Image>("res/ui/mainmenu_logotype.png");
    logo.name = "mainmenu_logo";
    logo.x = width / 2;
    logo.y = 0.4f * height;
    logo.xScale = logo.yScale = 0.8f;
    // `from` starts at the given values and ends at the ones the object has now, so position and
    // scale have to be set first. The three transitions overlap, but each drives properties of its
    // own.
    transitions.from(
        logo, {.xScale = 0.1f, .yScale = 0.1f, .time = 1800, .easing = comm::utils::inOutCubicOvershoot});
    transitions.from(logo, {.y = logo.y - 250, .time = 600, .easing = engine::easing::inSine});
    transitions.from(logo, {.alpha = 0, .time = 400});

    const auto tile = [&](bool top, float row, float column, float alpha) {
        // On a short screen the bottom rows sit one row lower, which puts the last one half off
        // the screen: a cut tile reads as a fault, so it is left out.
        if (!top && grid.bottomRowY(row) + t / 2 > height) return;
        auto& image = view().add<engine::Image>("res/ui/mainmenu_bgtile.png", t, t);
        image.name = "mosaic_tile";
        image.x = grid.columnX(column);
        image.y = top ? grid.topRowY(row) : grid.bottomRowY(row);
        image.alpha = alpha;
    };
    // These cells leave out the ones the buttons take: the corners of the top row, column 2 of
    // bottom row 3, column 5 of bottom row 2, and the block in the middle for the Play button.
    for (float column : {2, 3, 4, 5}) tile(true, 1, column, 0.5f);
    for (float column : {1, 6}) tile(true, 2, column, 0.3f);
    for (float column : {1, 2, 6}) tile(false, 4, column, 0.3f);
    for (float column : {1, 6}) tile(false, 3, column, 0.5f);
    tile(false, 2, 6, 0.5f);
    for (float column : {3, 4}) tile(false, 1, column, 0.5f);
    for (float column : {5, 6}) tile(false, 1, column, 0.3f);

    const float side = t * buttonShare;
    auto& settings =
        addButton("button_settings", "res/ui/button_settings.png", grid.columnX(1), grid.topRowY(1), side);
    settings.onRelease = [this](const engine::TouchEvent&) {
        scenes().showOverlay("popup_settings", {engine::SceneEffect::fade, 150, {}, true});
    };
    // The four small buttons slide in from roughly one cell away. The delays bring the buttons in
    // one after another: share at 500 ms, settings at 850, leaderboards at 1200, Play at 1300 and
    // achievements at 1500.
    transitions.from(settings, {.x = settings.x + t + 0.35f * m, .time = 250, .delay = 850});

    auto& share =
        addButton("button_share", "res/ui/button_sharegame.png", grid.columnX(6), grid.topRowY(1), side);
    share.onRelease = [this](const engine::TouchEvent&) { shareGame(context_, shareTexts::mainMenu(context_.configuration)); };
    transitions.from(share, {.y = share.y + t, .time = 250, .delay = 500});
    if (context_.device.isiOS && context_.dateTimeUtils.withReviewGuy(2)) share.isVisible = false;

    auto& leaders = addButton("button_leaderboards", "res/ui/button_leaderboards.png", grid.columnX(2),
                              grid.bottomRowY(3), side);
    leaders.onRelease = [this](const engine::TouchEvent&) {
        gameNetworkButton(leaderboardLogin_, "leader-clicked", true);
    };
    transitions.from(leaders, {.y = leaders.y - (t + 0.5f * m), .time = 250, .delay = 1200});

    auto& aches = addButton("button_achievements", "res/ui/button_achievements.png", grid.columnX(5),
                            grid.bottomRowY(2), side);
    aches.onRelease = [this](const engine::TouchEvent&) {
        gameNetworkButton(achievementsLogin_, "ach-clicked", false);
    };
    transitions.from(aches, {.x = aches.x + t + 0.35f * m, .time = 250, .delay = 1500});

    // Play covers two by two cells with the gap between them, columns 3 to 4 and bottom rows 2 to
    // 3, hence the half positions. With tiles of 89.6 that is 188.8, drawn at 204.4 to allow for
    // the shadow.
    auto& play = addButton("button_play", "res/ui/button_play.png", grid.columnX(3.5f), grid.bottomRowY(2.5f),
                           (2 * t + grid.gap) * playShare);
    play.onRelease = [this](const engine::TouchEvent&) {
        context_.platform.fullScreenAds->showWithSpan(
            "enterance", static_cast<int>(context_.configuration.getInt(AppConfiguration::adsFsSpanSec)));
        scenes().gotoScene("scene_packs", {engine::SceneEffect::slideLeft, 200});
    };
    transitions.from(play, {.alpha = 0,
                            .xScale = 0.1f,
                            .yScale = 0.1f,
                            .time = 1200,
                            .delay = 1300,
                            .easing = comm::utils::inOutCubicOvershoot});

    // The setting may hold any JSON value. A string is taken as it is, since `dump` would put
    // quotes around it; anything else is reported as its JSON text.
    const nlohmann::json promoValue = context_.configuration.get(AppConfiguration::promoUpdates);
    const std::string promoUpdates =
        promoValue.is_string() ? promoValue.get<std::string>() : promoValue.dump();
    // The callback uses `this` but is handed to the news service, so it is wrapped in the guard of
    // the scene's scope.
    context_.platform.news->showLogo(100 + context_.device.safeAreaBottom, 500, false,
                                     scope().guard([this, promoUpdates] {
                                         context_.platform.achievements->logoTapped();
                                         context_.platform.analytics->report("Logo", "tapped", promoUpdates);
                                     }));
}

// Opens the leaderboards or the achievements, after a login attempt if the player is not
// connected. `inProgress` refers to a member flag of the scene, one for each button, so a login
// started from one does not block the other.
void SceneMainMenu::gameNetworkButton(bool& inProgress, const char* label, bool leaderboard) {
    context_.platform.analytics->report("features", "gameNetwork", label);
    // An unsynced network clock is treated as having no connection, and the player gets the dialog
    // instead of a login attempt.
    if (!context_.networkClock.isSynced()) {
        showConnectionDialog(scenes());
        return;
    }
    const std::string board = context_.configuration.getText(AppConfiguration::leaderBoardId);
    platform::GameNetwork& network = *context_.platform.gameNetwork;
    const auto showView = [&network, board, leaderboard] {
        if (leaderboard) {
            network.showLeaderboards(board);
        } else {
            network.showAchievements();
        }
    };
    if (network.isConnected()) {
        showView();
        return;
    }
    // Further taps during the two seconds are ignored; otherwise each would start another login
    // and open the view again.
    if (inProgress) return;
    inProgress = true;
    network.login(true);
    // The view is shown whatever came of the login; it asks again itself when still signed out.
    scope().performWithDelay(
        2000,
        [&inProgress, showView] {
            // Cleared before the view opens, so the button can be used again from then on.
            inProgress = false;
            showView();
        },
        1, engine::Ref<>(view()));
}

void shareGame(GameContext& context, const std::string& text) {
    context.platform.share->shareSheet(text, "");
    // Earned even when the player has left the screen by then.
    platform::Achievements& achievements = *context.platform.achievements;
    // The achievement depends on the delay alone, not on what the player did in the share sheet.
    context.appScope.performWithDelay(5000, [&achievements] { achievements.unlock("share"); });
}

void SceneMainMenu::addPromotion() {
    const MosaicGrid grid(stage().contentWidth(), stage().contentHeight(), context_.device.safeAreaTop,
                          context_.device.safeAreaBottom);
    auto& promotion = view().add<dialogs::ImageButton>(stage(), "res/ui/ramadan1.png", "res/ui/ramadan2.png",
                                                       grid.tile * buttonShare, grid.tile * buttonShare);
    promotion.name = "button_promotion";
    promotion.x = grid.columnX(6);
    // This is the cell of a decorative tile, bottom row 4 in column 6, which the button covers.
    promotion.y = grid.bottomRowY(4);
    promotion.setTapSound(context_.sounds);
    promotion.onRelease = [this](const engine::TouchEvent&) {
        context_.urls.openURL(context_.platform.houseAds->promotedGameLink());
    };
    // Starts with its centre 80 units beyond the right edge of the screen, so it slides in from
    // outside.
    scope().from(
        promotion,
        {.x = stage().contentWidth() + 80, .time = 250, .delay = 1000, .easing = engine::easing::inOutSine});
}

void SceneMainMenu::willShow() {
    context_.platform.banners->hide();
    // The menu is where going back ends, so no scene is named to return to.
    scenes().nav.returnTo.reset();
    // Only loads the banner ahead of time, without showing it; `SceneLevels::willShow` is one
    // place that does so.
    scope().performWithDelay(500, [this] {
        if (context_.configuration.getBool(AppConfiguration::preloadBanner))
            context_.platform.banners->load();
    });
}

void SceneMainMenu::didShow() {
    context_.platform.crashLog->log("scene_main_menu did show");
    context_.platform.analytics->showScene("scene_main");
    context_.sounds.play(context_.sounds.intro);
    if (!context_.platform.gameNetwork->isConnected()) {
        // Kept by the game network beyond this visit: it refers to nothing of the scene.
        engine::SceneManager& scenes = this->scenes();
        // The listener is set only if the player is not connected as the menu appears. It captures
        // the scene manager instead of `this`, and shows its message on the first refusal but not
        // on later ones.
        context_.platform.gameNetwork->setRefuseListener(context_.appScope.guard([&scenes](int refusals) {
            if (refusals == 1)
                dialogs::popup::show(scenes,
                                     okDialog(uiTexts::signInOptionalTitle, uiTexts::signInOptionalBody));
        }));
    }
    // Added after the menu is on screen and therefore on top of the mosaic that `create` made.
    if (context_.configuration.getBool(AppConfiguration::promoteIslamic)) addPromotion();
}

void SceneMainMenu::willHide() { context_.platform.news->hideLogoIfNoPromo(); }

void SceneMainMenu::didHide() {
    context_.platform.analytics->hideScene("scene_main");
    scenes().removeHidden();
}

}  // namespace nav
