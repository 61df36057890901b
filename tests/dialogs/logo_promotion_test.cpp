// The maker's logo and its news, on the game's own news module: the rule for what counts as news,
// the badge, the four kinds of news, the card from the top and the picture promotion.
#include "dialogs/logo_promotion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/app_configuration.h"
#include "dialogs/image_button.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "scenes/game_world.h"
#include "scenes/scroll_view.h"
#include "storage/app_settings.h"
#include "support/png_bytes.h"

namespace dialogs {
namespace {

using game_testing::GameWorld;
using game_testing::WorldOptions;

// Every helper reads through `world`, which is null until start() has run, so a test calls start()
// before anything else. The building is not done in SetUp because the remote values differ from
// test to test and must be in place before the game starts.
class LogoPromotionTest : public ::testing::Test {
protected:
    // Builds the game with `remote` as its remote configuration. The services hook empties the
    // news slot, so that the slot ends up holding the LogoPromotion that news() casts to.
    void start(std::map<std::string, std::string> remote = {}) {
        WorldOptions options;
        options.remote = std::move(remote);
        options.services = [](platform::Services& services, const std::filesystem::path&) {
            services.news.reset();
        };
        world = std::make_unique<GameWorld>(std::move(options));
        world->settle(1500);  // the logo and its badge are in
    }
    // The cast is to a reference, so another kind of module in the slot throws std::bad_cast and
    // fails the test at once.
    LogoPromotion& news() { return dynamic_cast<LogoPromotion&>(*world->app->platform.news); }
    engine::DisplayObject* logo() { return world->find("news_logo"); }
    // The alpha is compared exactly, so a badge still fading in counts as not showing. This is why
    // start() settles before it returns.
    bool badgeShows() {
        auto* badge = world->find("badge");
        return badge && badge->alpha == 1;
    }
    void tapLogo() { world->tap(world->get<engine::DisplayObject>("news_logo_image")); }
    std::string popupTitle() { return world->get<engine::Text>("popup_title").text(); }
    // Presses a popup's button by name, then lets the world run, so that what the button sets off
    // has happened before the caller looks.
    void answer(const char* button) {
        world->tap(world->get<ImageButton>(button));
        world->settle(400);
    }
    std::int64_t setting(std::string_view key) { return world->app->settings.getInt(key); }
    std::string config(std::string_view key) { return world->app->configuration.getText(key); }
    // Start-up's own requests go unanswered, so the answers below reach the promotion.
    void dropStartUpRequests() {
        while (world->http().fail()) world->http().deliver();
    }

    // Held by pointer because it can only be built once start() knows its options.
    std::unique_ptr<GameWorld> world;
};

// Two separate rules meet in the table. An item is news while promosShown is below promoUpdates
// and the highest solved level has reached promoLevelLimit. A newVersion is news when its content
// is a number above the running release, and then neither the level nor the count of shown items
// matters.
TEST_F(LogoPromotionTest, NewsIsAnItemNotYetOpenedFromTheLevelLimitOnOrANewerRelease) {
    start();
    struct Case {
        const char* what;
        const char* type;
        const char* content;
        // The four numbers stand in the order in which the rows give them: promoUpdates,
        // promoLevelLimit, the highest solved level and promosShown.
        int updates, levelLimit, maxSolved, shown;
        // A double, because releases may have fractions: content 2 against release 2.5 is older
        // and so is no news.
        double release;
        bool news;
    };
    // With limit 5, 4 solved levels give no news and 5 do, so the limit itself is included. For
    // releases, equal is not enough: 1 against 1 is no news, while 1.5 against 1 is. The text
    // "inf" must be refused as a number, since infinity would be above every release and the news
    // would never end.
    const Case cases[] = {
        {"the defaults", "newVersion", "0", 0, 0, 0, 0, 1, false},
        {"an item not opened", "text", "0", 1, 0, 0, 0, 1, true},
        {"an item opened", "text", "0", 1, 0, 0, 1, 1, false},
        {"below the level limit", "link", "0", 1, 5, 4, 0, 1, false},
        {"at the level limit", "link", "0", 1, 5, 5, 0, 1, true},
        {"a newer release, whatever the level", "newVersion", "2", 0, 50, 0, 0, 1, true},
        {"a newer release as a number", "newVersion", "1.5", 1, 0, 0, 1, 1, true},
        {"the same release", "newVersion", "1", 0, 0, 0, 0, 1, false},
        {"an older release", "newVersion", "2", 0, 0, 0, 0, 2.5, false},
        {"a release that is no number", "newVersion", "\"two\"", 0, 0, 0, 0, 1, false},
        {"a release that reads as infinity", "newVersion", "\"inf\"", 0, 0, 0, 0, 1, false},
    };
    // One world serves all rows. Each row writes all six stored and remote inputs, so nothing
    // carries over from the row before.
    for (const Case& c : cases) {
        world->setRemote("promoType", c.type);
        world->setRemote("promoContent", c.content);
        world->setRemote("promoUpdates", std::to_string(c.updates));
        world->setRemote("promoLevelLimit", std::to_string(c.levelLimit));
        world->app->settings.set(AppSettings::maxSolvedLevelKey, c.maxSolved);
        world->app->settings.set(AppSettings::promosShown, c.shown);
        // The rule is called directly with the row's release, which lets the table try releases
        // other than the one the game runs as.
        EXPECT_EQ(hasNews(world->app->configuration, world->app->settings, c.release), c.news) << c.what;
    }
}

TEST_F(LogoPromotionTest, WithoutNewsTheMenuLogoHasNoBadgeOpensTheFollowLinkAndThePacksShowNone) {
    start();
    // The follow link comes from an installed network, so one has to be installed before the logo
    // is tapped.
    world->fakes.installed.insert("instagram");
    ASSERT_NE(logo(), nullptr);
    EXPECT_NEAR(logo()->y, world->height() - 100, 1e-3);
    EXPECT_FALSE(badgeShows());
    EXPECT_FALSE(news().hasPromo());
    tapLogo();
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://www.instagram.com/tilwan.game"});
    EXPECT_EQ(world->fakes.count("logoTapped"), 1);
    EXPECT_EQ(world->fakes.count("report Logo/tapped/0"), 1);

    // A configured logoLink goes before the follow link. It takes effect without a restart, as the
    // link is looked up when the logo is tapped.
    world->setRemote("logoLink", "https://maker.test/page");
    tapLogo();
    EXPECT_EQ(world->urls->opened.back(), "https://maker.test/page");

    world->go("scene_packs");
    world->settle(1200);
    EXPECT_EQ(logo(), nullptr) << "the menu's logo went as it hid, and the packs show none without news";
}

// The question mark at the end of promoContent makes this a question with yes and no. A text
// without one gets a single button, as the link test below shows.
TEST_F(LogoPromotionTest, ATextQuestionWaitsForTheNetworkThenAsksAndIsMarkedSeen) {
    start({{"promoUpdates", "1"}, {"promoType", "text"}, {"promoContent", "هل جربت لعبتنا الجديدة?"}});
    ASSERT_TRUE(badgeShows());
    EXPECT_TRUE(news().hasPromo());

    // The clock has not been synced yet, so the tap brings up the connection popup instead of the
    // news. The item must stay unseen and the tap uncounted, or the player would lose news never
    // read.
    tapLogo();
    world->settle(300);
    EXPECT_EQ(popupTitle(), "تعذّر الاتصال");
    EXPECT_EQ(setting(AppSettings::promosShown), 0);
    EXPECT_EQ(world->fakes.count("logoTapped"), 0);
    answer("popup_positive");
    EXPECT_TRUE(badgeShows());

    // From here the game counts as having reached the network, and the same tap now shows the
    // question.
    world->syncClock();
    tapLogo();
    world->settle(300);
    EXPECT_EQ(popupTitle(), "أخبار فنارو");
    EXPECT_TRUE(world->showsText("هل جربت لعبتنا الجديدة?"));
    EXPECT_EQ(world->get<engine::Text>("popup_positive_label").text(), "نعم");
    EXPECT_EQ(world->get<engine::Text>("popup_negative_label").text(), "لا");
    // The item is marked as soon as the question shows, before any answer. promosShown becomes 1,
    // equal to promoUpdates, so hasNews turns false.
    EXPECT_EQ(setting(AppSettings::promosShown), 1);
    EXPECT_EQ(world->fakes.count("logoTapped"), 1);
    answer("popup_positive");
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{config(AppConfiguration::promoLink)});
    world->settle(600);
    EXPECT_EQ(logo(), nullptr);

    // The mark lives in the stored settings and so outlasts the restart: the logo returns, now
    // without a badge.
    world->restart();
    world->settle(1500);
    ASSERT_NE(logo(), nullptr);
    EXPECT_FALSE(badgeShows()) << "opened news does not come back";
}

// No level is solved and the limit is 50, which would hold back any other kind of news.
TEST_F(LogoPromotionTest, ANewVersionShowsWhateverTheLevelAndComesBackUntilInstalled) {
    start({{"promoType", "newVersion"}, {"promoContent", "2"}, {"promoLevelLimit", "50"}});
    ASSERT_TRUE(badgeShows());
    world->syncClock();
    tapLogo();
    world->settle(300);
    EXPECT_EQ(popupTitle(), "نسخة جديدة");
    EXPECT_EQ(world->get<engine::Text>("popup_positive_label").text(), "حسنًا");
    // The back key must leave the popup in place, so the title is read again after it.
    world->back();
    world->settle(300);
    EXPECT_EQ(popupTitle(), "نسخة جديدة") << "not closed by the back key";
    answer("popup_positive");
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{config(AppConfiguration::appPageLinkKey)});
    // Opening the store page marks nothing. Only a running release that is no longer below
    // promoContent ends this news, hence the badge after the restart.
    EXPECT_EQ(setting(AppSettings::promosShown), 0);

    world->restart();
    world->settle(1500);
    EXPECT_TRUE(badgeShows());
}

TEST_F(LogoPromotionTest, ALinkOpensAtOnceAndTheOtherKindsTheirDialogs) {
    start({{"promoUpdates", "3"}, {"promoType", "link"}, {"promoLink", "https://maker.test/news"}});
    world->syncClock();
    tapLogo();
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://maker.test/news"});
    // promosShown takes the value of promoUpdates, not one more than before: a single tap moves it
    // from 0 to 3, and items 1 and 2 are not offered afterwards.
    EXPECT_EQ(setting(AppSettings::promosShown), 3);

    world->setRemote("promoType", "text");
    world->setRemote("promoContent", "وصلت مراحل جديدة");
    // The item is already marked as opened by now. presentNews() shows the current content all the
    // same, so whether there is news is for its caller to ask.
    news().presentNews();
    world->settle(300);
    EXPECT_EQ(world->get<engine::Text>("popup_positive_label").text(), "حسنًا");
    EXPECT_EQ(world->find("popup_negative"), nullptr);
    answer("popup_positive");
    EXPECT_EQ(world->urls->opened.back(), "https://maker.test/news");
}

// The card has its own mark, headersShown, kept apart from promosShown. That lets the card show
// once while the badge stays until the news is opened from the logo.
TEST_F(LogoPromotionTest, TheCardSlidesDownOncePerItemAndLeadsToTheNews) {
    start({{"promoUpdates", "2"}, {"promoType", "link"}, {"promoShowHeader", "true"},
           {"promoLink", "https://maker.test/news"}});
    auto* card = world->find("news_card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(world->get<engine::Text>("news_card_text").text(), "هناك خبر من فنارو، اضغط على الأيقونة بالأسفل");
    // A top edge above 0 means that the card has slid fully onto the screen.
    EXPECT_GT(card->contentBounds().yMin, 0);
    // Like promosShown, this takes the item's number, here 2, so a later item with a higher number
    // can bring a card again.
    EXPECT_EQ(setting(AppSettings::headersShown), 2);
    world->tap(*card);
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://maker.test/news"});
    world->settle(6500);
    EXPECT_EQ(world->find("news_card"), nullptr);

    world->restart();
    world->settle(1500);
    // The tap on the card opened the link but did not mark the item as opened, so the badge is
    // back after the restart.
    EXPECT_TRUE(badgeShows());
    EXPECT_EQ(world->find("news_card"), nullptr) << "shown once per item";
}

TEST_F(LogoPromotionTest, ALogoWithNewsStaysIntoThePacksUntilTheirPanelRowShows) {
    start({{"promoUpdates", "1"}, {"promoType", "link"}});
    // The address is kept so that the check in the packs can tell the same logo from a new one
    // with the same name.
    const engine::DisplayObject* menuLogo = logo();
    world->go("scene_packs");
    world->settle(1200);
    EXPECT_EQ(logo(), menuLogo) << "the one logo lives on above the scenes";
    EXPECT_TRUE(news().hasPromo());
    EXPECT_EQ(world->fakes.count("banners.hide"), 1);
    auto& list = world->get<nav::ScrollView>("scroll_view");
    // The end of the list brings the panel row into view, and with it there the logo has to go.
    list.scrollTo(list.maxOffset());
    world->settle(600);
    EXPECT_EQ(logo(), nullptr);
}

// Starts each test with a picture item and no open requests. After presentNews() the picture's
// request is then the one that arrive() or fail() reaches.
class PicturePromotionTest : public LogoPromotionTest {
protected:
    void SetUp() override {
        start({{"promoUpdates", "1"}, {"promoType", "image"}, {"promoContent", "https://promo.test/p.png"},
               {"promoLink", "https://maker.test/offer"}});
        dropStartUpRequests();
    }
    // The path is built from the module's own file name, so the tests write to and look at the
    // very file that the promotion uses.
    std::filesystem::path file() { return world->app->engine.folders().temporary / PicturePromotion::fileName; }
    // Answers the picture's request with `body` in its file.
    void arrive(const std::string& body) {
        // The response carries only a path, so the bytes must be on disk before the answer is
        // given. The stream is a temporary and closes at the end of this statement.
        std::ofstream(file(), std::ios::binary) << body;
        engine::net::HttpResponse response;
        response.status = 200;
        response.file = file();
        world->http().answer(response);
        world->settle(1200);
    }
};

TEST_F(PicturePromotionTest, ThePictureIsFetchedCappedAndShownFittedOverADimmedScreen) {
    world->syncClock();
    tapLogo();
    const auto& request = world->http().requests().back();
    EXPECT_EQ(request.url, "https://promo.test/p.png");
    EXPECT_EQ(request.downloadTo, file());
    EXPECT_EQ(request.limits.maxBytes, PicturePromotion::maxBytes);
    // The item is marked when the picture is asked for, before any answer has come.
    EXPECT_EQ(setting(AppSettings::promosShown), 1);
    arrive(testing_support::pngBytes(400, 300));
    auto& picture = world->get<engine::Image>("news_picture_image");
    EXPECT_NEAR(picture.width(), 0.8f * world->width(), 1e-3);
    // The width sets the size here: 400 × 300 scaled to 0.8 of the screen's width is 0.8 × 300 /
    // 400 = 0.6 of that width in height.
    EXPECT_NEAR(picture.height(), 0.6f * world->width(), 1e-3);
    EXPECT_NEAR(world->get<engine::DisplayObject>("news_picture_veil").alpha, 0.6f, 1e-3);

    world->tap(picture);
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://maker.test/offer"});
    world->settle(50);
    EXPECT_EQ(world->find("news_picture"), nullptr);
}

TEST_F(PicturePromotionTest, TheCloseMarkAndTheBackKeyOnlyClose) {
    news().presentNews();
    arrive(testing_support::pngBytes(300, 900));
    // A tall picture is held by the height instead. At 0.8 of the width, 300 × 900 would be 2.4
    // screen widths high, so 0.7 of the screen's height is the tighter limit.
    EXPECT_NEAR(world->get<engine::Image>("news_picture_image").height(), 0.7f * world->height(), 1e-3);
    EXPECT_TRUE(world->back());
    world->settle(50);
    EXPECT_EQ(world->find("news_picture"), nullptr);
    EXPECT_FALSE(world->scenes().nav.overlayOnBack) << "the back step goes with the picture";

    news().presentNews();
    arrive(testing_support::pngBytes(300, 900));
    world->settle(2400);
    world->tap(world->get<engine::DisplayObject>("news_picture_close_area"));
    world->settle(50);
    EXPECT_EQ(world->find("news_picture"), nullptr);
    // Neither way of closing opened the link; only a tap on the picture itself does that.
    EXPECT_TRUE(world->urls->opened.empty());
}

// Each of the three failures must end at the link, so the player's tap is never without a result.
// The count of opened links grows by one each time.
TEST_F(PicturePromotionTest, WhatCannotBeShownAsAPictureLeadsToTheLinkInstead) {
    news().presentNews();
    // The status is still 200, so it is the content of the file that gets it refused, and the file
    // is deleted as well.
    arrive("<html><body>offer</body></html>");
    EXPECT_EQ(world->find("news_picture"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(world->urls->opened, std::vector<std::string>{"https://maker.test/offer"});

    news().presentNews();
    world->http().fail("the body passed its limit");
    world->settle(50);
    EXPECT_EQ(world->urls->opened.size(), 2u);

    // The number of requests is noted first, because the refusal of the plain address shows only
    // in no request being added.
    const auto made = world->http().requests().size();
    world->setRemote("promoContent", "http://promo.test/p.png");
    news().presentNews();
    EXPECT_EQ(world->http().requests().size(), made) << "a plain-http picture is not fetched";
    EXPECT_EQ(world->urls->opened.size(), 3u);
}

}  // namespace
}  // namespace dialogs
