// The house games: which ids may name a game (and so a file), the configured and built-in lists,
// and the store pages they lead to.
#include "dialogs/house_games.h"

#include <gtest/gtest.h>

#include "config/app_configuration.h"
#include "dialogs/comm_follow.h"
#include "engine/base/console.h"
#include "support/fake_platform.h"
#include "support/fake_remote_config.h"

namespace dialogs {
namespace {

TEST(HouseGameIds, OnlyShortPlainIdsNameAGame) {
    // gameIdRefusal gives a reason when an id is refused and nothing when it is accepted, so false
    // is the good result here.
    for (const char* id : {"huroof", "A-Z_09", "6400000101", "x"}) EXPECT_FALSE(gameIdRefusal(id)) << id;
    // 64 characters is the longest id accepted; the list below has one of 65.
    EXPECT_FALSE(gameIdRefusal(std::string(64, 'a')));
    // The last entry passes its length of 3, because without it the string would stop at the zero
    // byte and become "a", which is a good id.
    const std::string refused[] = {"",       "a/b",          "a\\b", "..",  "../icon", "/etc/passwd",
                                   "C:icon", "a b",          "a.png", "حروف", "café",    "a\nb",
                                   std::string(65, 'a'), std::string("a\0b", 3)};
    for (const std::string& id : refused) EXPECT_TRUE(gameIdRefusal(id)) << '"' << id << '"';
}

// Members are built in this order and depend on it: configuration takes the address of remote,
// services come from fakes, and follow uses both configuration and services.
struct HouseGameLists : ::testing::Test {
    testing_support::FakeRemoteConfig remote;
    AppConfiguration configuration{{.isiOS = false, .isSimulator = false}, &remote};
    testing_support::FakePlatform fakes;
    platform::Services services = fakes.make();
    CommFollow follow{configuration, *services.share};
    engine::ConsoleCapture console;

    // Makes a new HouseGames for each question, so a test can change remote and ask again.
    HouseGames games(bool ios = false) { return HouseGames(configuration, ios, follow); }
    static std::vector<std::string> ids(const std::vector<HouseGameRow>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.id);
        return out;
    }
};

TEST_F(HouseGameLists, TheBuiltInListIsTheOtherGamesThenTheMakersPageAndTheEditionWhenPromoted) {
    const auto rows = games().list();
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"kalimatalsir", "huroof", "sualwajawab", "fennaro"}));
    EXPECT_TRUE(rows[0].addGamePref);
    // Row 0 has the prefix flag and its name begins with the word for "game"; the maker's page
    // stands under its bare name.
    EXPECT_EQ(rows[0].getName(), "لعبة كلمة السر");
    EXPECT_EQ(rows[3].getName(), "فنارو");
    // On iOS a game's id is its number in the App Store, so the ids differ from those of the other
    // platform.
    EXPECT_EQ(ids(games(true).list()).front(), "6400000101");
    remote.set("promoteIslamic", "true");
    EXPECT_EQ(ids(games().list()).back(), "tilwanislamic");
}

TEST_F(HouseGameLists, AConfiguredListIsReadRowByRowAndFilledUpToThree) {
    // Row 2 has no flag and is still accepted, and row 3 loses only its icon. Row 4 has a refused
    // id, row 5 is too short and row 6 is no list, so three rows remain. The messages count rows
    // from 1.
    remote.set("adBannerList", R"([["//icons.test/a.png", "ألغاز", "alghaz", true],
                                   ["res/ui/house/sual.png", "سؤال", "sual"],
                                   ["../../etc/icon.png", "رحلة", "rihla", false],
                                   ["https://icons.test/x.png", "شرير", "../x", false],
                                   ["https://icons.test/y.png", "ناقص"],
                                   "not a row"])");
    const auto rows = games().list();
    ASSERT_EQ(ids(rows), (std::vector<std::string>{"alghaz", "sual", "rihla"}));
    // An address that starts with two slashes is given https.
    EXPECT_EQ(rows[0].icon, "https://icons.test/a.png");
    EXPECT_TRUE(rows[0].iconIsWebAddress());
    EXPECT_EQ(rows[1].icon, "res/ui/house/sual.png");
    EXPECT_EQ(rows[2].icon, "") << "an icon outside res/ is dropped";
    EXPECT_TRUE(console.contains("its id \"../x\" is refused"));
    EXPECT_TRUE(console.contains("row 5 of adBannerList is not [icon, name, id, prefix flag]"));

    // Only a scheme at the start makes a web address: "http" elsewhere is a path like any other.
    remote.set("adBannerList", R"([["../http/icon.png", "شبكة", "shabaka"], ["ftp://x/http.png", "ملف", "milaf"],
                                   ["res/ui/house/http.png", "محلي", "mahalli"], ["\u001b[2Jx", "تحكم", "tahakkum"]])");
    const auto schemes = games().list();
    // Four good rows all stay: three is the number to fill up to, not a limit.
    ASSERT_EQ(schemes.size(), 4u);
    EXPECT_TRUE(console.contains("the icon \"\\x1B[2Jx\" of tahakkum")) << "a control byte is shown, not sent";
    EXPECT_EQ(schemes[0].icon, "");
    EXPECT_EQ(schemes[1].icon, "");
    EXPECT_EQ(schemes[2].icon, "res/ui/house/http.png");
    EXPECT_FALSE(schemes[2].iconIsWebAddress());

    // One good row is followed by built-in games until there are three. A value that is no list
    // gives three built-in games, without the maker's page that ends the list when nothing is
    // configured.
    remote.set("adBannerList", R"([["res/ui/house/sual.png", "سؤال", "sual", false]])");
    EXPECT_EQ(ids(games().list()), (std::vector<std::string>{"sual", "kalimatalsir", "huroof"}));
    remote.set("adBannerList", R"({"not": "a list"})");
    EXPECT_EQ(ids(games().list()), (std::vector<std::string>{"kalimatalsir", "huroof", "sualwajawab"}));
}

TEST_F(HouseGameLists, LinksLeadToTheStoreOfThePlatformAndTheMakersPageToTheFollowLink) {
    EXPECT_EQ(games(false).getLink("huroof"), "https://play.google.com/store/apps/details?id=app.fennaro.huroof");
    EXPECT_EQ(games(true).getLink("6400000102"),
              "https://apps.apple.com/app/id6400000102?pt=118000000&ct=tilwanbanner&mt=8");
    // This id stands for the maker's page and not for a store entry, so its link depends on the
    // installed apps and may be empty.
    EXPECT_EQ(games().getLink("fennaro"), "") << "no network app installed: no follow link";
    // Counts at the next question, although services and follow were made before it.
    fakes.installed.insert("twitter");
    EXPECT_EQ(games().getLink("fennaro"), "https://twitter.com/tilwangame");
    EXPECT_EQ(games(false).promotedGameLink(),
              "https://play.google.com/store/apps/details?id=app.fennaro.tilwanislamic");
    EXPECT_EQ(games(true).promotedGameLink(),
              "https://apps.apple.com/app/id6400000104?pt=118000000&ct=tilwanbanner&mt=8");
}

}  // namespace
}  // namespace dialogs
