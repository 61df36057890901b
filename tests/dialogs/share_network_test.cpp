/*
 * Checks the networks the game shares to and follows: their icons, the reading of network lists,
 * the choice of the link to follow, the opening of links and the texts that are shared. Each test
 * is mostly a table run against a fake platform, whose set of installed apps decides the outcome.
 * FollowBench joins that platform to a real configuration over fake remote values, for the tests
 * that need both.
 */
#include "dialogs/share_network.h"

#include <gtest/gtest.h>

#include "config/app_configuration.h"
#include "dialogs/comm_follow.h"
#include "dialogs/link_opener.h"
#include "dialogs/share_texts.h"
#include "scenes/game_world.h"
#include "support/fake_platform.h"
#include "support/fake_remote_config.h"

namespace dialogs {
namespace {

// The clicked icon is "-icon-2" for an installed network and stays "-icon-1" for a missing one, so
// a tap shows no change where there is no app. Facebook counts as installed although the fake set
// holds only twitter.
TEST(ShareNetworkTest, IconsFollowTheInstalledFlagAndFacebookAlwaysCounts) {
    testing_support::FakePlatform fakes;
    auto services = fakes.make();
    fakes.installed = {"twitter"};
    const struct {
        const char* name;
        bool installed;
        const char* clicked;
    } cases[] = {
        {"twitter", true, "res/ui/share/twitter-icon-2.png"},
        {"instagram", false, "res/ui/share/instagram-icon-1.png"},
        {"whatsapp", false, "res/ui/share/whatsapp-icon-1.png"},
        {"facebook", true, "res/ui/share/facebook-icon-2.png"},
    };
    for (const auto& c : cases) {
        const ShareNetwork record(c.name, *services.share);
        EXPECT_EQ(record.isInstalled(), c.installed) << c.name;
        EXPECT_EQ(record.getIcon(), std::string("res/ui/share/") + c.name + "-icon-1.png");
        EXPECT_EQ(record.getClickedIcon(), c.clicked);
    }
    // Asked once, when the record is made.
    const ShareNetwork twitter("twitter", *services.share);
    // The app is removed after the record is made, and the record must still answer as before.
    fakes.installed.clear();
    EXPECT_TRUE(twitter.isInstalled());

    std::vector<std::string> order;
    // The order is fixed and does not depend on what is installed.
    for (const auto& record : ShareNetwork::all(*services.share)) order.push_back(record.name());
    EXPECT_EQ(order, (std::vector<std::string>{"facebook", "twitter", "instagram", "whatsapp"}));
}

// Empty entries between commas are skipped. Names must match in case, so "Twitter" is unknown,
// while "none" gives an empty list without being reported as an unknown word.
TEST(ShareNetworkTest, ANetworkListTakesCommasOrBlanksAndSetsAsideOtherWords) {
    const struct {
        const char* list;
        std::set<std::string> networks;
        std::vector<std::string> unknown;
    } cases[] = {
        {"facebook,twitter,instagram,whatsapp", {"facebook", "twitter", "instagram", "whatsapp"}, {}},
        {" twitter ,, whatsapp ", {"twitter", "whatsapp"}, {}},
        {"", {}, {}},
        {"none", {}, {}},
        {"twitter,Snap", {"twitter"}, {"Snap"}},
        {"Twitter", {}, {"Twitter"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> unknown;
        EXPECT_EQ(parseNetworkList(c.list, unknown), c.networks) << c.list;
        EXPECT_EQ(unknown, c.unknown) << c.list;
    }
}

// The order of the members matters: `configuration` takes the address of `remote`, and `follow` is
// built from `configuration` and `services`, so each must come after what it uses.
struct FollowBench {
    explicit FollowBench(const std::map<std::string, std::string>& values = {}) {
        // The values are set when `configuration` and `follow` are already built, so the tests
        // depend on them being read at the time of use.
        for (const auto& [key, value] : values) remote.set(key, value);
    }
    testing_support::FakePlatform fakes;
    platform::Services services = fakes.make();
    testing_support::FakeRemoteConfig remote;
    AppConfiguration configuration{comm::DevicePlatform{.isiOS = true}, &remote, comm::Picker(1)};
    CommFollow follow{configuration, *services.share};
};

// Instagram is tried before twitter, and followUsLinks holds the links in the order instagram,
// twitter, facebook. An entry of "xxx" means no link, so the choice moves on to twitter. A list of
// two gives no link at all, even with twitter's place filled. Facebook gets no special treatment
// here: with only whatsapp installed there is no link.
TEST(CommFollowTest, TheFirstInstalledNetworkWithALinkIsChosenAndKept) {
    const struct {
        std::set<std::string> installed;
        std::map<std::string, std::string> remote;
        std::optional<std::string> link, name;
    } cases[] = {
        {{"instagram", "twitter"}, {}, "https://www.instagram.com/tilwan.game", "إنستغرام"},
        {{"instagram", "twitter"},
         {{"followUsLinks", R"(["xxx", "https://twitter.com/t", "https://facebook.com/f"])"}},
         "https://twitter.com/t",
         "تويتر"},
        {{"facebook"}, {}, "https://www.facebook.com/100000000000001", "فيسبوك"},
        {{"whatsapp"}, {}, std::nullopt, std::nullopt},
        {{"twitter"}, {{"followUsLinks", R"(["https://i", "https://t"])"}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        FollowBench bench(c.remote);
        // Set after the bench is built, which works because the apps are looked up on the first
        // call for the link.
        bench.fakes.installed = c.installed;
        EXPECT_EQ(bench.follow.getMyNetworkName(), std::nullopt) << "nothing before the first look";
        EXPECT_EQ(bench.follow.getMyNetworkLink(), c.link);
        EXPECT_EQ(bench.follow.getMyNetworkName(), c.name);
    }
    // Found once, then kept for the run; until found, each call looks again.
    FollowBench bench;
    EXPECT_EQ(bench.follow.getMyNetworkLink(), std::nullopt);
    bench.fakes.installed = {"twitter"};
    EXPECT_EQ(bench.follow.getMyNetworkLink(), "https://twitter.com/tilwangame");
    bench.fakes.installed = {"instagram"};
    EXPECT_EQ(bench.follow.getMyNetworkLink(), "https://twitter.com/tilwangame");
}

// Both the empty link and "xxx" count as missing. On Android an instagram link goes to the app, or
// nowhere if the app is not installed; on iOS the same link opens as an ordinary address.
TEST(LinkOpenerTest, MissingLinksOpenNothingAndInstagramOnAndroidNeedsItsApp) {
    const struct {
        const char* link;
        bool android, instagramApp, opened;
        const char* call;  // what reached the platform, if anything
    } cases[] = {
        {"", false, true, false, nullptr},
        {"xxx", false, true, false, nullptr},
        {"xxx", true, true, false, nullptr},
        {"https://www.instagram.com/tilwan.game", false, false, true, "url"},
        {"https://www.instagram.com/tilwan.game", true, false, false, nullptr},
        {"https://www.instagram.com/tilwan.game", true, true, true, "openInApp https://www.instagram.com/tilwan.game"},
        {"https://twitter.com/tilwangame", true, false, true, "url"},
    };
    for (const auto& c : cases) {
        testing_support::FakePlatform fakes;
        auto services = fakes.make();
        if (c.instagramApp) fakes.installed = {"instagram"};
        game_testing::RecordingUrlOpener urls;
        EXPECT_EQ(openLink(c.link, c.android, *services.share, urls), c.opened) << c.link << " " << c.android;
        // A link leaves by one way at most. For "url" the opener must hold exactly this link and
        // the platform must have no such call; for "openInApp" the opener stays empty; with no
        // call expected, both are checked as unused.
        const std::string call = c.call ? c.call : "";
        EXPECT_EQ(urls.opened, call == "url" ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(fakes.called(call), call.starts_with("openInApp")) << c.link;
    }
}

TEST(ShareTextsTest, TheTextsEndWithTheConfiguredHashtagsAndStoreLinks) {
    // The blank before the socialPostLinks value is part of the test: mainMenu() joins it straight
    // to the hashtag, and this blank is what separates the two.
    FollowBench bench({{"shareHashTags", "#تلوان"},
                       {"appIphoneLink", "https://ios.example/t"},
                       {"appAndroidLink", "https://android.example/t"},
                       {"socialPostLinks", " https://t.example"}});
    // The tail begins with its own line break, so the texts add it without one.
    const std::string tail = "\nآيفون: https://ios.example/t\nأندرويد: https://android.example/t";
    EXPECT_EQ(shareTexts::storeLinksTail(bench.configuration), tail);
    EXPECT_EQ(shareTexts::invitation(bench.configuration), "انضم إلى #تلوان" + tail);
    EXPECT_EQ(shareTexts::mainMenu(bench.configuration), "انضم إلى #تلوان https://t.example");
    EXPECT_EQ(shareTexts::askHelp(bench.configuration), "ساعدوني في حل اللغز!\n#تلوان" + tail);
    // Arabic counts 3 to 10 with the plural of the noun and 11 with the singular, so 10 and 11 are
    // the two sides of the change.
    EXPECT_EQ(shareTexts::starsCard(bench.configuration, 10), "جمعت 10 نجوم في #تلوان" + tail);
    EXPECT_EQ(shareTexts::starsCard(bench.configuration, 11), "جمعت 11 نجمة في #تلوان" + tail);
    EXPECT_EQ(shareTexts::starsCard(bench.configuration, 3), "جمعت 3 نجوم في #تلوان" + tail);
}

}  // namespace
}  // namespace dialogs
