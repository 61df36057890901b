/*
 * Answers the offerwall interface with a panel of its own: show() builds a veil and a card with a
 * button on the stage's top layer, and close() takes them away again. The reference panel_ is the
 * only record that the panel is open; isShowing() reads it, and show() uses it to refuse a second
 * one. The button, the back step and the destructor all end in close().
 */
#include "dialogs/house_offerwall_sdk.h"

#include "dialogs/dialog_veil.h"
#include "dialogs/half_rounded_rect.h"
#include "dialogs/image_button.h"
#include "engine/base/console.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "ui/colors.h"

namespace dialogs {

HouseOfferwallSdk::HouseOfferwallSdk(engine::Stage& stage) : scope_(stage), backStep_(stage.scenes().nav) {}

// The panel hangs on the stage, not on this object, and its button calls back into this object, so
// it has to go first.
HouseOfferwallSdk::~HouseOfferwallSdk() { close(); }

void HouseOfferwallSdk::setUp(const std::string& network, const platform::OfferwallKeys& keys) {
    engine::debug("house offerwall: set up for " + network + (keys.appId.empty() ? " without a key" : ""));
}

// The house panel has nothing to fetch ahead, and no offer of it ever pays coins: a desktop has
// no apps to install.
void HouseOfferwallSdk::load(const std::string&) {}

// The listener is dropped without being called, so a caller must not wait for an answer.
void HouseOfferwallSdk::refreshCoins(const std::string&, platform::OfferwallCoinsListener) {}

void HouseOfferwallSdk::show(const std::string& network) {
    // A second panel would overwrite panel_, and close() could then remove only the newer one.
    if (isShowing()) return;
    engine::debug("house offerwall: " + network + " opens");
    engine::Stage& stage = scope_.stage();
    const float width = stage.contentWidth(), height = stage.contentHeight();
    auto& panel = stage.topLayer().add<engine::Group>();
    panel.name = "house_offerwall";
    panel_ = engine::Ref<engine::Group>(panel);
    auto& veil = addVeil(panel, width, height, "house_offerwall_veil", 0, swallowing_);
    scope_.to(veil, {.alpha = 0.6f, .time = 300});

    constexpr float cardWidth = 618, cardHeight = 380, headerHeight = 85;
    auto& card = panel.add<engine::Group>();
    card.x = width / 2;
    card.y = height * 2 / 5;
    auto& body = card.add<engine::RoundedRect>(cardWidth, cardHeight, 20);
    body.fillColor = colors::toRGB(colors::darkBlue);
    // Positions inside the card count from its centre: -190 + 42.5 = -147.5 puts the header's
    // upper edge on the card's.
    const float headerY = -cardHeight / 2 + headerHeight / 2;
    HalfRoundedRect::make(card, 0, headerY, cardWidth, headerHeight, 16, "up").setFillColor(colors::lightBlue);
    auto& title = card.add<engine::Text>(uiTexts::houseOfferwallTitle, engine::TextStyle{"", 40, 0, engine::TextAlign::center});
    title.name = "house_offerwall_title";
    title.y = headerY;
    auto& message = card.add<engine::Text>(uiTexts::houseOfferwallBody,
                                           engine::TextStyle{"", 32, cardWidth - 80, engine::TextAlign::center});
    message.name = "house_offerwall_message";
    message.y = -10;

    auto& ok = card.add<ImageButton>(stage, "res/ui/dialog_big_button.png", "res/ui/dialog_big_button_down.png", 360, 85);
    ok.name = "house_offerwall_close";
    // 190 - 75 = 115, so the button, 85 high, ends at 157.5, which is 32.5 above the card's lower
    // edge.
    ok.y = cardHeight / 2 - 75;
    ok.setLabel(uiTexts::ok, engine::TextStyle{"", 36});
    ok.onRelease = [this](const engine::TouchEvent&) { close(); };
    scope_.from(card, {.alpha = 0, .time = 300});

    backStep_.take([this] {
        close();
        return true;
    });
}

// Also runs when nothing was ever shown, through the destructor, hence the test of the reference.
void HouseOfferwallSdk::close() {
    backStep_.giveBack();
    if (engine::Group* panel = panel_.get()) panel->removeSelf();
    // Makes isShowing() false, so show() can open a new panel.
    panel_ = {};
}

}  // namespace dialogs
