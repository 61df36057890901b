/*
 * Runs the logo from its entry to its exit. showLogo asks hasNews once and sets badge_ if there is
 * news; from then on badge_, not the configuration, tells tapped, hasPromo and hideLogoIfNoPromo
 * that news is waiting. The settings remember the promoUpdates value last opened and the one last
 * shown as a card, so raising that number announces news again. A tap with a badge presents the
 * news and hides the logo; one without opens a link and leaves it.
 */
#include "dialogs/logo_promotion.h"

#include "config/app_configuration.h"
#include "config/network_clock.h"
#include "dialogs/comm_follow.h"
#include "dialogs/news_card.h"
#include "dialogs/notifications_handler.h"
#include "dialogs/popup.h"
#include "engine/base/console.h"
#include "engine/display/image.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "storage/app_settings.h"

namespace dialogs {
namespace {

// Knows the Latin and the Arabic question mark; a space after the mark makes the answer false.
bool endsWithQuestion(const std::string& text) { return text.ends_with("?") || text.ends_with("؟"); }

}  // namespace

bool hasNews(const AppConfiguration& configuration, const AppSettings& settings, double releaseNumber) {
    const bool levelOk = settings.getInt(AppSettings::maxSolvedLevelKey) >=
                         configuration.getInt(AppConfiguration::promoLevelLimit);
    // With promosShown at 2 and promoUpdates at 3 there is news; opening it stores 3, and 3 < 3
    // ends it.
    bool news = levelOk && settings.getInt(AppSettings::promosShown) < configuration.getInt(AppConfiguration::promoUpdates);
    // Can only add news, never take it away: neither the level nor the counter holds a newer
    // release back. If the content is not a number, the result of the counter stands.
    if (configuration.getText(AppConfiguration::promoType) == "newVersion") {
        const nlohmann::json content = configuration.get(AppConfiguration::promoContent);
        if (const auto newest = releaseNumberOf(content)) {
            if (releaseNumber < *newest) news = true;
        } else {
            engine::console("news: the release " + content.dump() + " in promoContent is not a number");
        }
    }
    return news;
}

LogoPromotion::~LogoPromotion() {
    // A logo still held here goes at once, without the slide of hideLogo, because its tap listener
    // calls into this object.
    picture_.reset();
    if (engine::Group* logo = logo_.get()) logo->removeSelf();
}

void LogoPromotion::showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) {
    // While a logo is up, a further call changes nothing; its onTapped is dropped too.
    if (logo_.get()) return;
    const bool news = hasNews(news_.configuration, news_.settings, news_.releaseNumber);
    if (onlyWithNews && !news) return;
    engine::Stage& stage = news_.stage;
    engine::Scope& scope = news_.appScope;
    auto& logo = stage.overlayLayer().add<engine::Group>();
    logo.name = "news_logo";
    auto& picture = logo.add<engine::Image>(logoImage);
    picture.name = "news_logo_image";
    const float width = picture.width();
    // Leaves the picture's left edge 5 beyond the screen's: a width of 200 gives x = 95.
    logo.x = width / 2 - 5;
    // The caller's y counts upwards from the bottom: 80 on a height of 1000 gives 920.
    logo.y = stage.contentHeight() - y;
    logo_ = engine::Ref<engine::Group>(logo);
    onTapped_ = std::move(onTapped);
    // Kept for the tap, which stores this number. If promoUpdates rises in between, the later news
    // is not marked as opened unseen.
    updatesCount_ = news_.configuration.getInt(AppConfiguration::promoUpdates);
    badge_.reset();

    // Takes touches on the logo, so they do not reach what lies beneath it.
    logo.addTouchListener([](const engine::TouchEvent&) { return true; });
    logo.addTapListener([this](const engine::TapEvent&) {
        tapped();
        return true;
    });
    // The logo already stands at its final place; the animation starts it one width further left.
    scope.from(logo, {.x = logo.x - width, .alpha = 0, .xScale = 0.2f, .time = 500, .delay = delayMs,
                      .easing = engine::easing::outSine});
    if (!news) return;
    // Sits near the picture's upper right corner; delayMs + 500 is the moment the slide above
    // ends.
    badge_.emplace(scope, news_.settings, logo, width / 2 - 10, -picture.height() / 2 + 10, 45, 1, delayMs + 500);

    const std::string type = news_.configuration.getText(AppConfiguration::promoType);
    // Counted apart from promosShown, so the card comes once for a value of promoUpdates even if
    // the player never opens the news.
    if (news_.configuration.getBool(AppConfiguration::promoShowHeader) &&
        news_.settings.getInt(AppSettings::headersShown) < updatesCount_) {
        news_.settings.set(AppSettings::headersShown, updatesCount_);
        showNewsCard(news_, type);
    }
}

void LogoPromotion::tapped() {
    if (badge_) {
        // Without a synced clock the player gets the connection dialog instead. Badge and logo
        // stay for another try, and the caller's onTapped does not run.
        if (!news_.networkClock.isSynced()) {
            PopupOptions dialog = okDialog(uiTexts::connectionTitle, uiTexts::connectionBody, uiTexts::ok);
            dialog.closeable = false;
            popup::show(news_.stage.scenes(), std::move(dialog));
            return;
        }
        presentNews();
        // A new version is not marked as opened, so the badge returns with the next logo while the
        // player's release is still older.
        if (news_.configuration.getText(AppConfiguration::promoType) != "newVersion")
            news_.settings.set(AppSettings::promosShown, updatesCount_);
        if (badge_->group()) badge_->group()->removeSelf();
        badge_.reset();
        hideLogo();
    } else {
        const std::string link = news_.configuration.getText(AppConfiguration::logoLink);
        // "follow" stands for the maker's network link; if there is none, nothing opens.
        if (link == "follow") {
            if (const auto follow = news_.follow.getMyNetworkLink()) openLink(news_.urls, *follow);
        } else {
            openLink(news_.urls, link);
        }
    }
    // The logo may be gone by now; what the caller runs must not need it.
    if (auto onTapped = onTapped_) onTapped();
}

void LogoPromotion::presentNews() {
    const AppConfiguration& configuration = news_.configuration;
    const std::string type = configuration.getText(AppConfiguration::promoType);
    const std::string promoLink = configuration.getText(AppConfiguration::promoLink);
    // The dialogs' callbacks capture the opener and a copy of the link, not this object, so they
    // do not depend on the logo.
    engine::UrlOpener& urls = news_.urls;
    if (type == "link") {
        openLink(urls, promoLink);
    } else if (type == "text") {
        const std::string text = configuration.getText(AppConfiguration::promoContent);
        PopupOptions dialog;
        dialog.title = uiTexts::newsTitle;
        dialog.text = text;
        if (endsWithQuestion(text)) {
            dialog.positiveText = uiTexts::yes;
            dialog.negativeText = uiTexts::no;
        } else {
            // Replaces the whole record, title and text included, which is why onComplete is set
            // only after this choice.
            dialog = okDialog(uiTexts::newsTitle, text, uiTexts::ok);
        }
        dialog.onComplete = [&urls, promoLink](const std::string& button, const engine::TouchEvent&) {
            if (button == "positive") openLink(urls, promoLink);
        };
        popup::show(news_.stage.scenes(), std::move(dialog));
    } else if (type == "newVersion") {
        PopupOptions dialog;
        dialog.title = uiTexts::newVersionTitle;
        dialog.text = uiTexts::newVersionBody;
        dialog.positiveText = uiTexts::ok;
        dialog.negativeText = uiTexts::no;
        dialog.closeable = false;
        const std::string appPage = configuration.getText(AppConfiguration::appPageLinkKey);
        dialog.onComplete = [&urls, appPage](const std::string& button, const engine::TouchEvent&) {
            if (button == "positive") openLink(urls, appPage);
        };
        popup::show(news_.stage.scenes(), std::move(dialog));
    } else if (type == "image") {
        // Held as a member so that the picture outlives this call; an earlier one is destroyed
        // once the new one is built.
        picture_ = std::make_unique<PicturePromotion>(news_, configuration.getText(AppConfiguration::promoContent),
                                                      promoLink);
    } else {
        engine::console("news: the news type \"" + engine::printable(type) + "\" is not known; nothing is shown");
    }
}

void LogoPromotion::hideLogo() {
    engine::Group* logo = logo_.get();
    if (!logo) return;
    // Cleared before the slide, so hasPromo() is false at once and showLogo may add a new logo
    // while the old one is still leaving.
    logo_ = {};
    badge_.reset();
    const float width = logo->width();
    news_.appScope.to(*logo, {.x = -width, .xScale = 0.3f, .time = 500, .easing = engine::easing::outSine,
                              .onComplete = [ref = engine::Ref<engine::Group>(*logo)] {
                                  if (engine::Group* l = ref.get()) l->removeSelf();
                              }});
}

void LogoPromotion::hideLogoIfNoPromo() {
    if (!hasPromo()) hideLogo();
}

}  // namespace dialogs
