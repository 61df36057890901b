// The offerwall front: which networks the configured lists make active, which one a show opens
// for a draw, how often each is chosen, and that nothing reaches an SDK off Android.
#include "platform/comm_offerwalls.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/console.h"

namespace platform {
namespace {

using nlohmann::json;

// Writes every call into one list, so that a test can compare the order across networks and
// methods as well as the calls themselves. The coins listener is dropped, so no test here sees
// coins arrive.
struct RecordingSdk final : OfferwallSdk {
    std::vector<std::string> calls;
    void setUp(const std::string& network, const OfferwallKeys& keys) override {
        // Both separating spaces are written even when the keys are empty, so a network without
        // keys records as its name followed by two spaces.
        calls.push_back("setUp " + network + " " + keys.appId + " " + keys.token + (keys.debug ? " debug" : ""));
    }
    void show(const std::string& network) override { calls.push_back("show " + network); }
    void load(const std::string& network) override { calls.push_back("load " + network); }
    void refreshCoins(const std::string& network, OfferwallCoinsListener) override {
        calls.push_back("refreshCoins " + network);
    }
};

// Only Fyber has keys, which lets a test show that an empty Tapjoy key does not keep that network
// from being set up.
const OfferwallsSetUp android{.android = true,
                               .fyber = {.appId = "12345", .token = "0123456789abcdef0123456789abcdef", .debug = false},
                               .tapjoyAppKey = {}};

TEST(ChooseOfferwall, TheOnlyOneOrTheFirstWhoseThresholdReachesTheDraw) {
    struct Case {
        std::size_t active;
        std::vector<double> thresholds;
        double draw;
        std::optional<std::size_t> chosen;
    };
    // A lone network is chosen whatever the thresholds and the draw. With more, the first
    // threshold at or above the draw gives the index: 0.4 passes over 0.2 and stops at 0.5, so
    // index 1. Thresholds are therefore cumulative, and {0.2, 0.5, 1} means shares of 0.2, 0.3 and
    // 0.5. A draw above them all chooses nothing.
    const std::vector<Case> cases{
        {0, {1}, 0.5, std::nullopt},
        {1, {}, 0.99, 0},
        {1, {0.1}, 0.99, 0},
        {2, {0.7, 1}, 0, 0},
        {2, {0.7, 1}, 0.7, 0},
        {2, {0.7, 1}, 0.71, 1},
        {2, {0.7, 1}, 0.999, 1},
        {2, {0.3, 0.6}, 0.8, std::nullopt},
        {2, {0.3}, 0.8, std::nullopt},
        {3, {0.2, 0.5, 1}, 0.4, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseOfferwall(c.active, c.thresholds, c.draw), c.chosen) << c.active << " " << c.draw;
}

TEST(CommOfferwalls, TheDefaultsMakeNoNetworkActiveAndAShowOpensNothing) {
    RecordingSdk sdk;
    // A threshold without any name must not be enough to open something.
    CommOfferwalls offerwalls(json::array(), json::array({1}), android, &sdk, [] { return 0.5; });
    EXPECT_FALSE(offerwalls.isEnabled());
    offerwalls.configure();
    offerwalls.load();
    offerwalls.show();
    offerwalls.refreshCoins([](int) {});
    EXPECT_TRUE(sdk.calls.empty());
}

TEST(CommOfferwalls, KnownNamesInTheirOrderGetTheirKeysAndTheirCalls) {
    RecordingSdk sdk;
    // The unknown name is dropped before thresholds are matched, so 0.5 belongs to Tapjoy and 1 to
    // Fyber. The draw of 0.9 is above 0.5 and within 1, which opens Fyber.
    CommOfferwalls offerwalls(json::array({"tapjoy", "ironsrc", "fyber"}), json::array({0.5, 1}), android, &sdk,
                              [] { return 0.9; });
    EXPECT_TRUE(offerwalls.isEnabled());
    EXPECT_EQ(offerwalls.activeNames(), (std::vector<std::string>{"Tapjoy", "Fyber"}));
    offerwalls.configure();
    offerwalls.load();
    offerwalls.refreshCoins([](int) {});
    offerwalls.show();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{
                             "setUp Tapjoy  ",  // no key in the identifier table, debugging off
                             "setUp Fyber 12345 0123456789abcdef0123456789abcdef",
                             "load Tapjoy",  // the Fyber offerwall needs no load
                             "refreshCoins Tapjoy",
                             "refreshCoins Fyber",
                             "show Fyber",
                         }));
}

TEST(CommOfferwalls, WithOneKnownNameThatOneAlwaysOpensWithoutADraw) {
    RecordingSdk sdk;
    int draws = 0;
    // Declared before the front, so that a message printed while the lists are being read is
    // caught too.
    engine::ConsoleCapture console;
    // The draw would miss the first threshold of 0.1, so opening Fyber all the same shows that one
    // remaining network bypasses the choice.
    CommOfferwalls offerwalls(json::array({"fyber", "other"}), json::array({0.1, 1}), android, &sdk, [&] {
        ++draws;
        return 0.99;
    });
    for (int i = 0; i < 3; ++i) offerwalls.show();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>(3, "show Fyber")));
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(console.contains("offerwall: unknown network \"other\" skipped"));
}

TEST(CommOfferwalls, ThresholdsOfSevenInTenChooseTheFirstNetworkAboutSevenTimesInTen) {
    RecordingSdk sdk;
    // The fixed seed repeats the same draws on each run, so the test can't fail now and then by
    // chance.
    std::mt19937 random(7);
    CommOfferwalls offerwalls(json::array({"fyber", "tapjoy"}), json::array({0.7, 1}), android, &sdk,
                              [&] { return std::uniform_real_distribution<double>(0, 1)(random); });
    constexpr int shows = 10000;
    for (int i = 0; i < shows; ++i) offerwalls.show();
    const auto fyber = std::count(sdk.calls.begin(), sdk.calls.end(), "show Fyber");
    const auto tapjoy = std::count(sdk.calls.begin(), sdk.calls.end(), "show Tapjoy");
    // The last threshold is 1 and no draw goes above it, so every show must open one of the two.
    EXPECT_EQ(fyber + tapjoy, shows);
    // The share's standard deviation over 10000 draws is about 0.0046, the root of 0.7 × 0.3 /
    // 10000, so the tolerance of 0.02 is more than four of them wide.
    EXPECT_NEAR(static_cast<double>(fyber) / shows, 0.7, 0.02);
}

TEST(CommOfferwalls, OffAndroidTheNetworksAreActiveButNothingReachesTheirSdk) {
    RecordingSdk sdk;
    // Only the flag differs from the other tests. The keys and the draw would otherwise lead to
    // calls, so the empty record can come only from the platform check.
    OfferwallsSetUp ios = android;
    ios.android = false;
    CommOfferwalls offerwalls(json::array({"fyber", "tapjoy"}), json::array({0.7, 1}), ios, &sdk, [] { return 0.1; });
    EXPECT_TRUE(offerwalls.isEnabled());
    offerwalls.configure();
    offerwalls.load();
    offerwalls.show();
    offerwalls.refreshCoins([](int) {});
    EXPECT_TRUE(sdk.calls.empty());
}

TEST(CommOfferwalls, ListsOfAnotherFormCountAsEmptyAndABadThresholdIsNeverChosen) {
    RecordingSdk sdk;
    EXPECT_FALSE(CommOfferwalls(json("fyber"), json::array({1}), android, &sdk, [] { return 0.5; }).isEnabled());
    // A bare number instead of an array leaves two networks without thresholds, so this show
    // chooses none and records nothing.
    CommOfferwalls noThresholds(json::array({"fyber", "tapjoy"}), json(0.7), android, &sdk, [] { return 0.5; });
    noThresholds.show();
    // Read as a number, "0.9" would reach the draw of 0.5 and open Fyber. As a string it is passed
    // over but keeps its place, so the 1 still belongs to Tapjoy.
    CommOfferwalls badFirst(json::array({"fyber", "tapjoy"}), json::array({"0.9", 1}), android, &sdk, [] { return 0.5; });
    badFirst.show();
    // Both fronts share the recorder, so a single entry also proves that the first show opened
    // nothing.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"show Tapjoy"}));
    EXPECT_FALSE(CommOfferwalls(json::array({"fyber"}), json::array({1}), android, nullptr, [] { return 0.5; }).isEnabled())
        << "no SDK, no network";
}

}  // namespace
}  // namespace platform
