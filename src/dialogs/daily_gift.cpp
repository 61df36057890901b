/*
 * Builds the gift panel and its veil on the stage's top layer and animates them in, while running
 * and out. showGift clears an earlier panel, lays out the tiles, band, footer and button, then
 * takes the back step; the button and the back step both end in close, whose veil animation
 * finishes with removePanel. Delayed work reaches display objects through Refs and checks them
 * first, because the panel may have been removed meanwhile. closing_ covers the time between the
 * start of the exit and the removal.
 */
#include "dialogs/daily_gift.h"

#include <iterator>
#include <string>

#include "dialogs/dialog_veil.h"
#include "dialogs/image_button.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"
#include "ui/sounds.h"

namespace dialogs {
namespace {

constexpr int giftCoins[] = {1, 2, 4};

}  // namespace

// Levels count from 1 and the table from 0, so level 3 reads giftCoins[2], which is 4; the range
// test keeps the index inside the table.
int DailyGift::coinsOf(int level) {
    if (level < 1 || level > static_cast<int>(std::size(giftCoins))) return 0;
    return giftCoins[level - 1];
}

DailyGift::DailyGift(engine::Stage& stage, const AppSettings& settings, const Sounds& sounds)
    : scope_(stage), settings_(settings), sounds_(sounds), backStep_(stage.scenes().nav) {}

DailyGift::~DailyGift() { removePanel(); }

// Also works with nothing showing, which showGift, the destructor and the end of close rely on.
// Clearing closing_ lets the next panel be closed in its turn.
void DailyGift::removePanel() {
    backStep_.giveBack();
    if (auto* panel = panel_.get()) panel->removeSelf();
    if (auto* veil = veil_.get()) veil->removeSelf();
    panel_ = {};
    veil_ = {};
    closing_ = false;
}

void DailyGift::showGift(int level) {
    removePanel();
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    const float r = static_cast<float>(comm::utils::scaleRatio(width));
    const float H = 500 * r, P = 0.95f * width;
    const std::string font = settings_.getText(AppSettings::fontKey);

    auto& veil = addVeil(stage.topLayer(), width, height, "dailygift_veil", 0, swallowing_);
    veil_ = engine::Ref<engine::Rect>(veil);
    scope_.to(veil, {.alpha = 0.6f, .time = 500});

    auto& panel = stage.topLayer().add<engine::Group>();
    panel.name = "dailygift_panel";
    panel_ = engine::Ref<engine::Group>(panel);
    panel.x = width / 2;
    panel.alpha = 0;
    panel.add<engine::Image>("res/ui/dialog_big_mid1px.png", P, H);

    // Three tiles and two gaps take 3s + s/3, about 0.88 of P, which leaves roughly 0.06 of P free
    // on either side.
    const float s = P / 3.8f, gap = s / 6;
    const float bandHeight = P * 85 / 762;
    // The tiles sit in the room between the band and the footer line.
    const float tilesY = (-H / 2 + 20 + bandHeight / 2 + H / 2 - 80 - 20) / 2;
    for (int day = 1; day <= 3; ++day) {
        // Day 1 on the left: the row reads as a calendar, not as text.
        addTile(panel, day, level, static_cast<float>(day - 2) * (s + gap), tilesY, s);
    }

    auto& band = panel.add<engine::Image>("res/ui/dialog_big_top.png", P, bandHeight);
    band.y = -H / 2 + 20;
    auto& title = panel.add<engine::Text>(uiTexts::dailyGiftTitle, engine::TextStyle{font, 50, P, engine::TextAlign::center});
    title.name = "dailygift_title";
    title.y = band.y;

    auto& footer = panel.add<engine::Text>(uiTexts::dailyGiftFooter(level),
                                           engine::TextStyle{font, 40, P, engine::TextAlign::center});
    footer.name = "dailygift_footer";
    footer.y = H / 2 - 80;

    auto& confirm = panel.add<ImageButton>(stage, "res/ui/dialog_gift_confirm.png", "res/ui/dialog_gift_confirm_down.png",
                                           P, P * 102 / 762);
    confirm.name = "dailygift_confirm";
    confirm.y = H / 2 + 25;
    confirm.setTapSound(sounds_);
    confirm.releasesAnywhere = true;
    confirm.setLabel(uiTexts::dailyGiftConfirm, engine::TextStyle{font, 52});
    // The veil stays nearly as dark as its 0.6 until it is removed; the back step below fades it
    // out completely instead.
    confirm.onRelease = [this](const engine::TouchEvent&) { close(0.5f); };

    const float restY = height * 2 / 5;
    // Starts a tenth of the screen below its resting place and rises: on a height of 1000, from
    // 500 to 400.
    panel.y = restY + height / 10;
    scope_.to(panel, {.y = restY, .alpha = 1, .time = 400, .easing = engine::easing::outQuad});
    // removePanel has already given back the step of an earlier panel, so the one saved here is
    // not a leftover of this object.
    backStep_.take([this] {
        close(0);
        return true;
    });
}

// The outer group swells once and the inner face breathes, so the two animations never write the
// same scale. Together they reach 1.05 × 1.12, about 1.18, which adds some 0.09 of the width per
// side and stays within the gap of a sixth.
void DailyGift::addTile(engine::Group& panel, int day, int level, float x, float y, float width) {
    const float height = width * 228 / 220;
    const bool today = day == level;
    const std::string font = settings_.getText(AppSettings::fontKey);
    auto& tile = panel.add<engine::Group>();
    tile.name = "dailygift_day" + std::to_string(day);
    tile.x = x;
    tile.y = y;
    auto& face = tile.add<engine::Group>();
    auto& image = face.add<engine::Image>(today ? "res/ui/dialog_gift_button.png" : "res/ui/dialog_gift_button_down.png",
                                          width, height);
    if (!today) image.tint = engine::Color::grey(0.98f);
    const engine::Color amountColor = day == 3 ? colors::toRGB(colors::yellow) : engine::Color::white();
    auto& amount = face.add<engine::Text>(uiTexts::dailyGiftAmount(coinsOf(day)),
                                          engine::TextStyle{font, 38.0f + static_cast<float>(day - 1) * 2, 0,
                                                            engine::TextAlign::center},
                                          amountColor);
    // Clear of the tile's bow above, and inside its sides even while the tile breathes.
    amount.y = -height * 0.1f;
    const float room = 0.8f * width;
    // Only ever shrinks: with room for 80, a text 100 wide is scaled to 0.8, and a shorter one
    // keeps its size.
    if (amount.textWidth() > room) amount.xScale = amount.yScale = room / amount.textWidth();
    auto& label = face.add<engine::Text>(uiTexts::dailyGiftDay(day), engine::TextStyle{font, 34, 0, engine::TextAlign::center},
                                         colors::toRGB(colors::lightBlue));
    label.y = height * 0.28f;  // above the bottom rim and today's frame
    sounds_.play(sounds_.groupOpened);
    if (!today) return;
    scope_.to(tile, {.xScale = 1.05f, .yScale = 1.05f, .time = 500, .delay = 500});
    engine::Ref<engine::Group> breathing(face);
    scope_.performWithDelay(100, [this, breathing] {
        if (auto* face = breathing.get()) breathe(*face);
    });
}

// Repeats itself through callbacks: a second growing, a second shrinking, a 10 ms pause, then a
// new call. The chain ends when the Ref comes back empty, since no further step is then scheduled.
void DailyGift::breathe(engine::Group& face) {
    engine::Ref<engine::Group> breathing(face);
    scope_.to(face, {.xScale = 1.12f, .yScale = 1.12f, .time = 1000, .easing = engine::easing::outSine,
                     .onComplete = [this, breathing] {
                         auto* grown = breathing.get();
                         if (!grown) return;
                         scope_.to(*grown, {.xScale = 1, .yScale = 1, .time = 1000, .easing = engine::easing::inSine,
                                            .onComplete = [this, breathing] {
                                                scope_.performWithDelay(10, [this, breathing] {
                                                    if (auto* again = breathing.get()) breathe(*again);
                                                });
                                            }});
                     }});
}

void DailyGift::close(float veilAlpha) {
    auto* panel = panel_.get();
    auto* veil = veil_.get();
    // A second tap or back press during the exit must not start it again.
    if (!panel || !veil || closing_) return;
    closing_ = true;
    // Given back at the start of the exit, so a back press during the slide already reaches the
    // screen's own step.
    backStep_.giveBack();
    // The panel may still be flying in; without this its entry animation would go on pulling y
    // towards the resting place while the exit moves it up.
    scope_.cancelAll(*panel);
    scope_.to(*panel, {.y = -scope_.stage().contentHeight() / 2, .time = 500});
    // Both animations last 500 ms, and the veil's end removes the panel as well.
    scope_.to(*veil, {.alpha = veilAlpha, .time = 500, .onComplete = [this] { removePanel(); }});
}

}  // namespace dialogs
