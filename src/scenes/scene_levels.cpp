/*
 * Shows a pack's levels as tiles and leads from a tapped tile to its board. `create` picks the
 * pack, lets `LevelGrid` work out the measures and has `addTile` build each tile, with
 * `starsShown` deciding which stars are animated. The count of newly earned stars is shared
 * through the settings: `create` copies it into `gains_` before tiles are made, and `didShow` sets
 * it back to 0, so the same gain is not animated twice. `didShow` also runs the rating question
 * or, failing that, the one-time messages and the sign-in invitation.
 */
#include "scenes/scene_levels.h"

#include <algorithm>
#include <string>

#include "config/app_configuration.h"
#include "dialogs/app_rater.h"
#include "dialogs/image_button.h"
#include "dialogs/popup.h"
#include "dialogs/toast.h"
#include "engine/base/console.h"
#include "engine/display/image.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/crossword_db.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "scenes/scene_header.h"
#include "storage/app_settings.h"
#include "storage/comm_event_recorder.h"
#include "ui/comm_device.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace nav {
namespace {

void showOkDialog(engine::SceneManager& scenes, std::string title, std::string text, std::string button) {
    dialogs::popup::show(scenes, dialogs::okDialog(std::move(title), std::move(text), std::move(button)));
}

}  // namespace

// Fits the tiles into the free area by whichever of width and height is the tighter limit, then
// centres the columns. The rows start at the top of the area, so spare height is left below them.
LevelGrid::LevelGrid(int levels, float width, float height, float headerHeight, float bottomReserve) {
    // Rounds up to whole rows: 10 levels give (10 + 2) / 3 = 4. Zero or negative counts give no
    // rows.
    rows = (std::max(levels, 0) + columns - 1) / columns;
    top = headerHeight + 100;
    const float areaWidth = width - 35;
    // The banner's strip at the bottom stays free: the tiles end above it.
    const float areaHeight = bottomReserve > 0 ? std::min(height - 200, height - bottomReserve - top) : height - 200;
    const float rowGaps = gap * static_cast<float>(std::max(rows - 1, 0)), columnGaps = gap * (columns - 1);
    // Compares the grid's shape without gaps with that of the area. On 640 × 1136 with no reserve,
    // 535 × 831 is left for 4 rows: 1.35 against 1.55, so the width decides and cells are 178.3
    // wide. With 6 rows it is 2.03 against 1.42, so the height decides: 761 / 6 = 126.8 high and
    // 125.1 wide. The test for rows also keeps the division below from dividing by zero.
    if (rows > 0 &&
        cellAspect * static_cast<float>(rows) / columns > (areaHeight - rowGaps) / (areaWidth - columnGaps)) {
        cellHeight = (areaHeight - rowGaps) / static_cast<float>(rows);
        cellWidth = cellHeight / cellAspect;
    } else {
        cellWidth = (areaWidth - columnGaps) / columns;
        cellHeight = cellWidth * cellAspect;
    }
    left = (width - (columns * cellWidth + columnGaps)) / 2;
}

float LevelGrid::centreX(int index) const {
    // Positions run left to right, then down: index 4 is the second column of the second row.
    return left + cellWidth / 2 + static_cast<float>(index % columns) * (cellWidth + gap);
}

float LevelGrid::centreY(int index) const {
    return top + cellHeight / 2 + static_cast<float>(index / columns) * (cellHeight + gap);
}

// With 3 stars of which 2 were just gained, firstNew is 3 - 2 + 1 = 2 and filled is 1, so stars 2
// and 3 grow in. For any other level firstNew is 4 and filled is 3, so nothing grows. A gain of 0
// gives the same result as a level that was not just left.
StarsShown starsShown(int stars, bool isLevelJustLeft, int gains) {
    StarsShown shown;
    shown.last = stars;
    shown.firstNew = isLevelJustLeft ? stars - gains + 1 : stars + 1;
    shown.filled = std::min(stars, shown.firstNew - 1);
    return shown;
}

void SceneLevels::create(const engine::SceneParams& params) {
    engine::Stage& stage = this->stage();
    AppSettings& settings = context_.settings;
    const float width = stage.contentWidth(), height = stage.contentHeight();

    int packNum = 1;
    // A pack given by the caller is also saved, so a later visit without the parameter comes back
    // to it. If the setting holds no integer, pack 1 stays chosen.
    if (auto index = params.getInt("packIndex")) {
        packNum = *index;
        settings.set(AppSettings::sceneCurrentPackKey, packNum);
    } else if (settings.get(AppSettings::sceneCurrentPackKey).is_number_integer()) {
        packNum = static_cast<int>(settings.getInt(AppSettings::sceneCurrentPackKey));
    }
    pack_ = context_.crosswordDB.pack(packNum);
    // The fallback can fail too, so `pack_` may still be null after this; the code below tests it.
    if (!pack_ && packNum != 1) {
        engine::console("scene_levels: there is no pack " + std::to_string(packNum) + "; showing pack 1");
        pack_ = context_.crosswordDB.pack(1);
    }
    // Without a "level" parameter `animatedLevel_` stays empty and equals no level number, so no
    // tile animates its stars.
    if (auto level = params.getInt("level")) {
        animatedLevel_ = *level;
        gains_ = static_cast<int>(settings.getInt(AppSettings::newGratedStars));
    }

    // The header is added before the test for a missing pack, so even an empty database leaves the
    // player a way back to the packs.
    auto& header = view().add<SceneHeader>(
        width, context_.device.safeAreaTop, settings, context_.sounds,
        SceneHeader::Options{pack_ ? pack_->name : "", 42, context_.levelStars.total(), [this] {
                                 scenes().gotoScene("scene_packs", {engine::SceneEffect::slideRight, 300});
                             }});
    header_ = engine::Ref<SceneHeader>(header);
    if (!pack_) {
        engine::console("scene_levels: the puzzle database has no packs; no level to show");
        return;
    }
    // A banner 100 high over a safe area of 34 reserves 100 + 34 + 35 = 169 units. A height of 0
    // reserves nothing, not even the safe area.
    const float bannerHeight = context_.platform.banners->Height();
    const LevelGrid grid(pack_->numOfLevels, width, height, header.barHeight(),
                         bannerHeight > 0 ? bannerHeight + context_.device.safeAreaBottom + LevelGrid::gap : 0);
    for (int level = pack_->startLevel; level <= pack_->endLevel; ++level)
        addTile(level, grid, level - pack_->startLevel);
}

void SceneLevels::addTile(int level, const LevelGrid& grid, int index) {
    const float s = grid.side();
    auto& tile = view().add<dialogs::ImageButton>(stage(), "res/ui/Level icon_big.png",
                                                  "res/ui/Level icon_big_down.png", s, s);
    tile.name = "level_" + std::to_string(level);
    tile.x = grid.centreX(index);
    tile.y = grid.centreY(index);
    // The tile's children are placed from its centre.
    const float top = -s / 2, leftEdge = -s / 2;

    // Read once here and captured by the tap handler below, so the lock picture and the reaction
    // to a tap agree for as long as the tile exists.
    const bool open = context_.levelProgress.isLevelOpen(level);
    if (open) {
        auto& number = tile.add<engine::Text>(
            std::to_string(level), engine::TextStyle{"Colaborate-Medium", 120, 0, engine::TextAlign::center});
        number.name = "level_number";
        comm::utils::fitText(number, 0.8f * s, 0.5f * s);
        number.y = -0.2903225806451613f * s / 2;
    } else {
        const float lockWidth = 0.37f * s;
        auto& lock = tile.add<engine::Image>("res/ui/new_lock.png", lockWidth, 1.275f * lockWidth);
        lock.name = "level_lock";
        // With the anchor at the top, y gives the lock's upper edge and not its middle.
        lock.anchorY = 0;
        lock.y = top + 0.11682242990654206f * s;
    }

    const int stars = context_.levelStars.get(level);
    const StarsShown shown = starsShown(stars, animatedLevel_ == level, gains_);
    // The star measures are for a tile 213 wide and scale with it: there a star is 53 × 51, with
    // centres 50, 108 and 166 from the left edge and 160 from the top. Only the 5 units between
    // stars stay fixed.
    const float starWidth = 53.0f / 213 * s, starHeight = 0.9622641509433962f * starWidth;
    for (int i = 1; i <= 3; ++i) {
        const float x = leftEdge + 50.0f / 213 * s + static_cast<float>(i - 1) * (starWidth + 5);
        const float y = top + 160.0f / 213 * s;
        auto& star = tile.add<engine::Image>(
            i <= shown.filled ? "res/ui/starFilled.png" : "res/ui/starEmpty.png", starWidth, starHeight);
        star.name = "level_star_" + std::to_string(i);
        star.x = x;
        star.y = y;
        // A new star has an empty one drawn under it by the lines above, which stays in view while
        // the filled copy grows over it.
        if (i >= shown.firstNew && i <= shown.last) {
            auto& grown = tile.add<engine::Image>("res/ui/starFilled.png", starWidth, starHeight);
            grown.name = "level_new_star_" + std::to_string(i);
            grown.x = x;
            grown.y = y;
            grown.alpha = 0;
            grown.xScale = grown.yScale = 0.2f;
            // The delay follows the star's place, not its turn among the new ones: stars 1, 2 and
            // 3 start at 0, 300 and 600 ms, so a lone third star still waits 600 ms.
            scope().to(grown, {.alpha = 1,
                               .xScale = 1,
                               .yScale = 1,
                               .time = 1000,
                               .delay = (i - 1) * 300,
                               .easing = comm::utils::overShoot});
        }
    }

    tile.onRelease = [this, level, open](const engine::TouchEvent&) {
        if (!open) {
            showOkDialog(scenes(), uiTexts::levelLockedTitle, uiTexts::levelLockedBody, uiTexts::ok);
            return;
        }
        context_.sounds.play(context_.sounds.tap);
        openLevel(level);
    };
}

void SceneLevels::openLevel(int level) {
    // The ad is requested before the change of scene; the configured span in seconds is passed
    // along as its limit.
    context_.platform.fullScreenAds->showWithSpan(
        "enterance", static_cast<int>(context_.configuration.getInt(AppConfiguration::adsFsSpanSec)));
    engine::SceneParams params;
    params.set("levelNum", level);
    scenes().gotoScene("scene_board", {engine::SceneEffect::slideLeft, 300, std::move(params)});
}

// Refreshes the header's total only; stars on the tiles stay as `create` drew them.
void SceneLevels::updateStars() {
    if (SceneHeader* header = header_.get()) header->setStars(context_.levelStars.total());
}

void SceneLevels::willShow() {
    // Names the same scene that the header's back control goes to, so the two have to be changed
    // together.
    scenes().nav.returnTo = "scene_packs";
    if (context_.configuration.getBool(AppConfiguration::preloadBanner)) context_.platform.banners->load();
    context_.platform.banners->show();
}

void SceneLevels::didShow() {
    AppSettings& settings = context_.settings;
    context_.platform.crashLog->log("scene_levels did show");
    context_.platform.analytics->showScene("scene_levels");

    const int maxSolved = static_cast<int>(settings.getInt(AppSettings::maxSolvedLevelKey));
    bool askedForRating = false;
    if (dialogs::isRatingMoment(maxSolved, settings.getInt(AppSettings::appRatingAskedOn))) {
        // Saved before the question is put, so this moment is recorded whether or not the rating
        // service ends up asking.
        settings.set(AppSettings::appRatingAskedOn, maxSolved);
        askedForRating = context_.platform.rating->ratingMomentHappened();
    }

    // One dialog at a time: the one-time messages wait for a visit without the rating question.
    if (!askedForRating) {
        // Needs at least one counted in `Ach_3Stars`; the flag is set before the dialog opens, so
        // the message comes once.
        if (!settings.getBool(AppSettings::popHintsForStars) && settings.getInt(AppSettings::Ach_3Stars) > 0) {
            settings.set(AppSettings::popHintsForStars, true);
            showOkDialog(scenes(), uiTexts::hintsForStarsTitle, uiTexts::hintsForStarsBody, uiTexts::great);
        }
        signInInvitation(maxSolved);
    }
    settings.set(AppSettings::newGratedStars, 0);
}

// Invites the player to the game network once, unless a refusal is on record or too few levels are
// solved. With a `gcAutoLoginLevel` of 5, maxSolved has to be at least 4.
void SceneLevels::signInInvitation(int maxSolved) {
    AppSettings& settings = context_.settings;
    if (settings.getBool(AppSettings::popedShouldLogin) ||
        context_.eventRecorder.hasOccured("gcWasRefused") ||
        maxSolved < context_.configuration.getInt(AppConfiguration::gcAutoLoginLevel) - 1)
        return;
    platform::GameNetwork& network = *context_.platform.gameNetwork;
    // Comes before the connection test on purpose of order: it applies to players who are already
    // signed in as well.
    if (context_.device.isiOS) network.setRefreshOnResume(true);
    // Once signed in there is nothing to invite to; the test runs again on the next visit.
    if (network.isConnected()) return;
    if (context_.device.isAndroid)
        context_.toast.show(uiTexts::signInToast, dialogs::ToastOptions{.duration = 1200});
    settings.set(AppSettings::popedShouldLogin, true);
    // The invitation is spent from here on, so the sign-in comes even when the player has left
    // the levels by then.
    context_.appScope.performWithDelay(500, [&network] { network.login(true); });
}

void SceneLevels::didHide() {
    context_.platform.analytics->hideScene("scene_levels");
    scenes().removeHidden();
}

}  // namespace nav
