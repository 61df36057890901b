/*
 * Builds one card on the overlay layer and leaves the rest to two animations in the app's scope:
 * one brings it in, the other takes it out and removes it. Line and link are chosen once, from
 * promoType and the configuration at that moment. A tap opens the link but neither removes the
 * card nor marks the news as opened.
 */
#include "dialogs/news_card.h"

#include "config/app_configuration.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/ui_texts.h"
#include "storage/app_settings.h"

namespace dialogs {

void showNewsCard(const NewsContext& news, const std::string& promoType) {
    engine::Stage& stage = news.stage;
    const float W = stage.contentWidth();
    const AppConfiguration& configuration = news.configuration;
    const bool newVersion = promoType == "newVersion";
    const std::string line = newVersion              ? uiTexts::newsCardNewVersion
                             : promoType == "text" ? configuration.getText(AppConfiguration::promoContent)
                                                   : uiTexts::newsCardOther;

    auto& card = stage.overlayLayer().add<engine::Group>();
    card.name = "news_card";
    card.x = W / 2;
    auto& background = card.add<engine::Image>("res/ui/white_card.png");
    // Lines wrap inside the card's rounded edges.
    const float cardWidth = 0.98f * W;
    // Leaves 40 free on each side: W = 640 gives a card of 627.2 and a text of 547.2.
    const float textWidth = cardWidth - 80;
    auto& text = card.add<engine::Text>(
        line,
        engine::TextStyle{news.settings.getText(AppSettings::fontKey), 35, textWidth, engine::TextAlign::center},
        engine::Color::grey(0.1f));
    text.name = "news_card_text";
    // Needs the wrapped text's height, so the text is made first. A text 120 high asks for 180; a
    // taller picture keeps its own height.
    background.setSize(cardWidth, std::max(background.height(), text.height() + 60));
    // y is the card's centre: a safe area of 40 and a height of 180 give 140, with the upper edge
    // 10 below the safe area.
    card.y = news.safeAreaTop + 10 + background.height() / 2;

    const std::string link = configuration.getText(newVersion ? AppConfiguration::appPageLinkKey
                                                              : AppConfiguration::promoLink);
    engine::UrlOpener& urls = news.urls;
    card.addTapListener([&urls, link](const engine::TapEvent&) {
        openLink(urls, link);
        return true;
    });
    engine::Scope& scope = news.appScope;
    const float place = card.y;
    card.y = place - 300;
    scope.to(card, {.y = place, .time = 500, .delay = 1000});
    // The card arrives after 1.5 seconds, starts back at 6.5 and is removed at 7.5, so it rests
    // for 5 seconds.
    scope.to(card, {.y = place - 300,
                    .time = 1000,
                    .delay = 6500,
                    .onComplete = [ref = engine::Ref<engine::Group>(card)] {
                        if (engine::Group* c = ref.get()) c->removeSelf();
                    }});
}

}  // namespace dialogs
