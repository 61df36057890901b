/*
 * Builds a scrolling list with a row per pack, house-ad rows where the configured rule puts them,
 * and a panel row last. create lays it out once: it takes the star total, decides from it which
 * packs are open, and records the heights and the last open pack. willShow scrolls by those
 * figures, so create must have run before it. didShow then offers the stars card and unlocks
 * achievements, and packTapped passes an open pack's number on to the levels scene.
 */
#include "scenes/scene_packs.h"

#include <algorithm>
#include <string>

#include "config/app_configuration.h"
#include "config/network_clock.h"
#include "dialogs/popup.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/system/url_opener.h"
#include "model/crossword_db.h"
#include "model/level_progress.h"
#include "model/level_stars.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "scenes/pack_tile.h"
#include "scenes/scene_header.h"
#include "scenes/scroll_view.h"
#include "scenes/stars_congratulation.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/sounds.h"

namespace nav {

// Longer periods pass through unchanged: 10 and 5 put a row after packs 5, 15 and 25, since (15 -
// 1) % 10 + 1 is 5. The cut-off also keeps a period of 0 away from the modulo in after().
HouseAdRule HouseAdRule::from(int crossPackA, int crossPackB) {
    if (crossPackA <= 3) return {5, 6};
    return {crossPackA, crossPackB};
}

// Integer division makes the steps: 19 stars give 1, 20 give 20 / 20 + 1 = 2, 39 still give 2, and
// 40 give 3.
int starsCardTier(int totalStars) {
    if (totalStars < 10) return 0;
    if (totalStars < 20) return 1;
    return totalStars / 20 + 1;
}

void showLockedPackDialog(engine::SceneManager& scenes, int openLimit) {
    dialogs::popup::show(
        scenes, dialogs::okDialog(uiTexts::packLockedTitle, uiTexts::packLockedBody(openLimit), uiTexts::ok));
}

void ScenePacks::create(const engine::SceneParams&) {
    engine::Stage& stage = this->stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    const AppConfiguration& configuration = context_.configuration;

    totalStars_ = context_.levelStars.total();
    auto& header = view().add<SceneHeader>(
        width, context_.device.safeAreaTop, context_.settings, context_.sounds,
        SceneHeader::Options{
            uiTexts::packsTitle, 44, totalStars_, [this] {
                scenes().gotoScene("scene_main_menu", {engine::SceneEffect::slideRight, 300});
            }});
    header_ = engine::Ref<SceneHeader>(header);

    listHeight_ = height - 60;
    // The list runs below the screen's foot by as much as the header is higher than on a plain
    // screen, and the home indicator covers the foot: the space after the last row grows by both,
    // so the house games' names at the end stay in view.
    const float bottomPadding = 200 + context_.device.safeAreaTop + context_.device.safeAreaBottom;
    auto& list =
        view().add<ScrollView>(scope(), ScrollView::Options{width, listHeight_, bottomPadding, 10});
    list.y = header.barHeight() + 40;
    list_ = engine::Ref<ScrollView>(list);

    // On a screen 640 wide, 0.1875 × 640 is 120, and 1.18 times that makes a row 141.6 high.
    rowHeight_ = 0.1875f * width * 1.18f;
    const HouseAdRule rule =
        HouseAdRule::from(static_cast<int>(configuration.getInt(AppConfiguration::crossPackA)),
                          static_cast<int>(configuration.getInt(AppConfiguration::crossPackB)));
    const auto& packs = context_.crosswordDB.packs();
    for (const PackInfo& pack : packs) {
        const bool open = context_.levelProgress.isOpen(pack, totalStars_);
        // The press handler is made apart from the drawing, so both callbacks share this object
        // and the handler sees the faces renderPack fills in. They hold pack by reference: the
        // database's packs must stay in place as long as the rows do.
        auto faces = std::make_shared<TileFaces>();
        auto& row = list.addRow(rowHeight_,
                                {[faces](bool on) { faces->press(on); },
                                 [this, &pack, open] { packTapped(pack, open); }},
                                [this, faces, &pack, open, width](engine::Group& tile) {
                                    *faces = renderPack(tile, pack, open, context_.levelStars.getNumofStars(pack),
                                                        width, context_.settings);
                                });
        row.name = "pack_" + std::to_string(pack.num);
        if (open) lastOpenPack_ = pack.num;
        if (rule.after(pack.num)) addHouseAdRow();
    }
    // The logo would stand over the panel's games: it goes once the panel row comes into view.
    auto& bannerRow = list.addRow(280, {}, [this, width](engine::Group& row) {
        context_.platform.houseAds->showPanel(row, width / 2, 64);
        context_.platform.news->hideLogo();
    });
    bannerRow.name = "house_ad_panel_row";
    totalHeight_ = rowHeight_ * static_cast<float>(packs.size());

    // The header was added first because the list's place depends on its bar height, so it has to
    // be raised above the list again.
    view().toFront(header);
    context_.platform.news->showLogo(100, 500, true, {});
}

// When there is no game to offer, an empty row of the same height still takes the place.
void ScenePacks::addHouseAdRow() {
    const std::optional<platform::HouseGame> game = context_.platform.houseAds->pickHouseGame();
    if (!game) {
        list_->addRow(rowHeight_).name = "house_ad_row";
        return;
    }
    auto faces = std::make_shared<TileFaces>();
    // game ends with this method, so the tap handler keeps its own copy of the link.
    const std::string link = game->link;
    auto& row = list_->addRow(rowHeight_, {[faces](bool on) { faces->press(on); },
                                           [this, link] { context_.urls.openURL(link); }});
    row.name = "house_ad_row";
    *faces = renderHouseGame(row, *game, *context_.platform.houseAds, context_.configuration.getText(AppConfiguration::fennaroAdsText),
                             stage().contentWidth(), context_.settings);
}

void ScenePacks::packTapped(const PackInfo& pack, bool open) {
    if (!open) {
        showLockedPackDialog(scenes(), pack.openLimit);
        return;
    }
    context_.sounds.play(context_.sounds.tap);
    context_.platform.news->hideLogo();
    context_.platform.fullScreenAds->showWithSpan(
        "enterance", static_cast<int>(context_.configuration.getInt(AppConfiguration::adsFsSpanSec)));
    engine::SceneParams params;
    params.set("packIndex", pack.num);
    scenes().gotoScene("scene_levels", {engine::SceneEffect::slideLeft, 300, std::move(params)});
}

void ScenePacks::updateStars() {
    totalStars_ = context_.levelStars.total();
    if (SceneHeader* header = header_.get()) header->setStars(totalStars_);
}

void ScenePacks::willShow() {
    if (context_.platform.news->hasPromo() || context_.configuration.getBool(AppConfiguration::promoAlways))
        context_.platform.banners->hide();
    scenes().nav.returnTo = "scene_main_menu";
    // The last open pack near the middle of the screen.
    const float offset =
        std::min(rowHeight_ * static_cast<float>(lastOpenPack_) - stage().contentHeight() / 2,
                 totalHeight_ - listHeight_);
    // With rows of 141.6, pack 10 the last open and a screen 1136 high, the offset is 1416 - 568 =
    // 848, unless the list ends sooner. Early packs, or too few to fill the list, give zero or
    // less, and nothing scrolls.
    if (offset > 0) list_->scrollTo(offset, lastOpenPack_ > 2 ? 0 : 500);
}

void ScenePacks::didShow() {
    context_.platform.crashLog->log("scene_packs did show");
    context_.platform.analytics->showScene("scene_packs");

    const int tier = starsCardTier(totalStars_);
    // 45 stars are tier 45 / 20 + 1 = 3, so the card shows while starsShared is 2 or less; with 3
    // recorded, the next waits for 60 stars.
    if (context_.networkClock.isSynced() && context_.settings.getInt(AppSettings::starsShared) < tier) {
        // The card records the milestone in `starsShared` as it shows.
        engine::SceneParams params;
        params.set("numOfStars", totalStars_);
        params.set("milestone", tier);
        scenes().showOverlay(starsCardSceneName, {engine::SceneEffect::fade, 150, std::move(params), true});
    }

    // Runs before the check of the second pack, so a pack opened here can count on the same visit.
    context_.levelProgress.openNextPack();

    const auto& packs = context_.crosswordDB.packs();
    if (packs.size() >= 2 && context_.levelProgress.isOpen(packs[1]))
        context_.platform.achievements->unlock("journey");
    // The search skips the first pack; min keeps its start at end() when the list is empty. A pack
    // of 20 levels counts as cleared from 60 stars.
    const auto cleared = std::find_if(
        packs.begin() + std::min<std::size_t>(1, packs.size()), packs.end(), [this](const PackInfo& pack) {
            return context_.levelStars.getNumofStars(pack) >= 3 * pack.numOfLevels;
        });
    if (cleared != packs.end()) context_.platform.achievements->unlock("packClear");
}

void ScenePacks::didHide() {
    context_.platform.analytics->hideScene("scene_packs");
    scenes().removeHidden();
}

}  // namespace nav
