/*
 * Decides what a press on a hint leads to. With enough coins the hint is applied at once;
 * otherwise the player gets at most one popup, tried in the order share, follow, video. The share
 * and follow answers update counters in the settings, which canOfferShare() and canOfferFollow()
 * read on the next press. onHintCompleted() is where a hint is paid for, so applying one takes no
 * coins by itself.
 */
#include "hints/hint_offers.h"

#include "dialogs/comm_follow.h"
#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/system/url_opener.h"
#include "model/coins_manager.h"
#include "model/ui_texts.h"
#include "platform/achievements.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "storage/app_settings.h"
#include "ui/sounds.h"

namespace {

dialogs::PopupOptions yesNo(std::string title, std::string text, std::function<void(bool yes)> answered) {
    dialogs::PopupOptions options;
    options.title = std::move(title);
    options.text = std::move(text);
    options.positiveText = uiTexts::yes;
    options.negativeText = uiTexts::no;
    options.onComplete = [answered = std::move(answered)](const std::string& button,
                                                          const engine::TouchEvent&) {
        // Any button other than the positive one counts as a no.
        answered(button == "positive");
    };
    return options;
}

void addTo(AppSettings& settings, std::string_view counter) {
    settings.set(counter, settings.getInt(counter) + 1);
}

}  // namespace

HintOffers::HintOffers(HintModules modules, int levelNum, std::string answer)
    : m_(std::move(modules)), levelNum_(levelNum), answer_(std::move(answer)) {}

bool HintOffers::canOfferShare() const {
    // offerShare() raises shareSuggested on either answer, so a refusal also ends this offer for
    // good.
    return m_.clockSynced() && m_.settings.getInt(AppSettings::shareSuggested) < 1 &&
           m_.settings.getInt(AppSettings::shareTimes) == 0;
}

bool HintOffers::canOfferFollow() const {
    return m_.clockSynced() && m_.settings.getInt(AppSettings::followSuggested) < 1 &&
           m_.settings.getInt(AppSettings::followUsCount) == 0;
}

void HintOffers::offerHint(Hint& hint) {
    m_.video.load();
    // A balance equal to the price is enough: 50 coins buy a hint that costs 50.
    if (hint.cost() <= m_.coinsManager.coins()) {
        hint.apply();
        m_.analytics.reportOnce("hintAvailClicked");
        // Read after apply(), so that a price taken on completion already shows in the balance.
        if (m_.coinsManager.coins() == 0) m_.analytics.reportOnce("hintNotAvail");
        m_.analytics.report("Hints", "level" + std::to_string(levelNum_), answer_);
        return;
    }
    if (canOfferShare()) return offerShare();
    if (canOfferFollow()) {
        // Only asked for when the other rules allow the offer: the link is the slow question.
        if (const auto link = m_.follow.getMyNetworkLink()) return offerFollow(*link);
    }
    if (m_.video.isAvailable()) offerVideo(hint);
}

// The answers may come after the screen has gone, so they hold the app's modules, not this
// object.
void HintOffers::offerShare() {
    HintModules modules = m_;
    m_.showPopup(yesNo(uiTexts::freeHelpTitle, uiTexts::shareOffer, [modules](bool yes) {
        // Counted when the player answers, not when the popup opens.
        addTo(modules.settings, AppSettings::shareSuggested);
        if (yes) modules.showGetHints("share");
    }));
}

void HintOffers::offerFollow(const std::string& link) {
    const std::string network = m_.follow.getMyNetworkName().value_or(" ");
    HintModules modules = m_;
    m_.showPopup(yesNo(uiTexts::freeHelpTitle, uiTexts::followOffer(network), [modules, link](bool yes) {
        AppSettings& settings = modules.settings;
        // Comes before the early return so that a no uses up the offer too.
        addTo(settings, AppSettings::followSuggested);
        if (!yes) return;
        dialogs::followForCoins(link, {followRewardDelayMs, followReward}, modules.urls, settings,
                                modules.coinsManager, modules.appScope);
    }));
}

void HintOffers::offerVideo(const Hint& hint) {
    // Only the video module is captured: the hint may be gone by the time of the answer, so its
    // name is put into the texts now. A yes shows the video and does not apply the hint.
    platform::RewardedVideo& video = m_.video;
    m_.showPopup(yesNo(hint.name(), uiTexts::videoOffer(hint.name()), [&video](bool yes) {
        if (yes) video.show();
    }));
}

void HintOffers::onHintCompleted(const Hint& hint) {
    m_.coinsManager.update(-hint.cost());
    // Testing for equality unlocks the achievement just once, as the count reaches 4, and not
    // again on later hints.
    if (++hintsCount_ == 4) m_.achievements.unlock("manyHints");
    const Sounds& sounds = m_.sounds;
    // The sound is chosen by the hint's name, so a renamed or new hint without a branch here gets
    // the remove sound.
    if (hint.name() == uiTexts::hintReveal)
        sounds.play(sounds.hintExpose);
    else if (hint.name() == uiTexts::hintShutter)
        sounds.play(sounds.camFocus);
    else
        sounds.play(sounds.hintRemove);
}
