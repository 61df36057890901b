/*
 * Checks how a configuration key gets its value: the remote service's text read as JSON when it is
 * usable, otherwise the platform's default. The plain get accepts a value of any kind, while the
 * typed reads fall back to the default when the kind is wrong. Picker turns a weighted list into
 * one choice by comparing a draw with thresholds, and AppConfiguration::pick keeps that choice for
 * the rest of the run. A fake remote service and scripted draws make the results predictable.
 */
#include "config/app_configuration.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/base/console.h"
#include "support/fake_remote_config.h"

namespace {

using nlohmann::json;
using testing_support::FakeRemoteConfig;

// Builds a Picker whose draws are scripted. The lambda owns its copy of the list, and the last
// number is never removed, so it repeats for as long as draws are asked for: {95, 10, 99} gives
// 95, 10, 99, 99 and so on. The list must not be empty, because front() needs an element.
comm::Picker drawing(std::deque<int> draws) {
    return comm::Picker([draws]() mutable {
        const int next = draws.front();
        if (draws.size() > 1) draws.pop_front();
        return next;
    });
}

TEST(AppConfiguration, KeysWithoutRemoteValuesAnswerThePlatformsDefault) {
    // Built without a remote service, so each answer is the platform's default.
    const AppConfiguration ios(comm::DevicePlatform::iOS());
    const AppConfiguration android(comm::DevicePlatform::android());
    struct Case {
        std::string_view key;
        json iosValue, androidValue;
    };
    // A nullptr in the table is JSON null, which is the answer for a known key that has no
    // default. The rating page differs by platform: Android answers its app link, iOS a page of
    // its own, as checked after the loop.
    const Case cases[] = {
        {AppConfiguration::gcWaitTime, 1000, 2500},
        {AppConfiguration::leaderBoardId, "korba_leader", "CgkItilwanLBEAIQAQ"},
        {AppConfiguration::googleServiceChecks, 0, 3},
        {AppConfiguration::appPageLinkKey, ios.get(AppConfiguration::appIphoneLinkKey),
         android.get(AppConfiguration::appAndroidLinkKey)},
        {AppConfiguration::appRatingPageKey, ios.get(AppConfiguration::appRatingPageKey),
         android.get(AppConfiguration::appAndroidLinkKey)},
        {AppConfiguration::hintRevealCostKey, 1, 1},
        {AppConfiguration::sessionLength, 40, 40},
        {AppConfiguration::interstitialNetworks, json::array({"admob"}), json::array({"admob"})},
        {AppConfiguration::offerwallProb, json::array({1}), json::array({1})},
        {AppConfiguration::adsFsReviewDate4, "15 Feb 2018 15:59:00", "15 Feb 2018 15:59:00"},
        {AppConfiguration::shareHashTags, "#لعبة #تلوان #كوربا من #فنارو", "#لعبة #تلوان #كوربا من #فنارو"},
        {AppConfiguration::extraInfoLink, "xxx", "xxx"},
        {AppConfiguration::bannerLimitH, 3.6, 3.6},
        {AppConfiguration::adsRecordClose, nullptr, nullptr},
        {AppConfiguration::iphoneXBannerH, nullptr, nullptr},
        {AppConfiguration::consentMyTitle3, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ios.get(c.key), c.iosValue) << c.key;
        EXPECT_EQ(android.get(c.key), c.androidValue) << c.key;
    }
    EXPECT_NE(ios.get(AppConfiguration::appRatingPageKey), ios.get(AppConfiguration::appIphoneLinkKey));
    // The follow links are web pages on both platforms, which the desktop's URL opener takes.
    for (const AppConfiguration* configuration : {&ios, &android}) {
        const json follow = configuration->get(AppConfiguration::followUsLinks);
        ASSERT_EQ(follow.size(), 3u);
        for (const json& link : follow) EXPECT_TRUE(link.get<std::string>().starts_with("https://")) << link;
    }
}

TEST(AppConfiguration, FieldsHoldTheKeyTextsTheRemoteServiceKnows) {
    // The texts on the right are what the service is asked for, and some differ from the field
    // names. Changing one would silently cut the key off from its remote value.
    EXPECT_EQ(AppConfiguration::interstitialNetworks, "interstitialNetworks2");
    EXPECT_EQ(AppConfiguration::useCrashLog, "useCrashLog2");
    EXPECT_EQ(AppConfiguration::adsFsReviewDate3, "ReviewDate13");
    EXPECT_EQ(AppConfiguration::developerPageURL, "developerURL");
    EXPECT_EQ(AppConfiguration::bannerHeightKey(1080, 2340), "banner_h_1080_2340");
}

TEST(AppConfiguration, RemoteValuesOverrideDefaultsEvenWhenFalsyOrOfAnotherKind) {
    // The configuration gets a pointer to this object, so it is declared first and destroyed last.
    FakeRemoteConfig remote;
    AppConfiguration configuration(comm::DevicePlatform::android(), &remote);
    // Remote values arrive as text and are parsed, so "0" becomes the number 0 and "false" a
    // boolean. Both count as real values and must not fall through to the default.
    remote.set("dailyGiftEnabled", "0");
    remote.set("showRankInGame", "false");
    remote.set("hintRevealCost", "\"two\"");
    remote.set("camInitOpen", "");
    remote.set("adsFreshSec", "[1,2");
    remote.set("banner_h_1080_2340", "150");
    remote.set("newKey", "{\"a\": 1}");
    EXPECT_EQ(configuration.get(configuration.dailyGiftEnabled), json(0));
    EXPECT_EQ(configuration.get(configuration.showRankInGame), json(false));
    EXPECT_EQ(configuration.get(configuration.hintRevealCostKey), json("two")) << "kinds are not checked";
    EXPECT_EQ(configuration.get(configuration.camInitOpen), json(15)) << "an empty text is no value";
    EXPECT_EQ(configuration.get(configuration.adsFreshSec), json(3500)) << "broken JSON";
    // A remote value is found even for a key built at run time, and the next line shows the same
    // for a key the class does not declare.
    EXPECT_EQ(configuration.get(AppConfiguration::bannerHeightKey(1080, 2340)), json(150));
    EXPECT_EQ(configuration.get("newKey"), json({{"a", 1}}));
    // Unknown and empty keys answer null instead of throwing.
    EXPECT_TRUE(configuration.get("noSuchKey").is_null());
    EXPECT_TRUE(configuration.get("").is_null());

    remote.set("dailyGiftEnabled", "30");
    EXPECT_EQ(configuration.get(configuration.dailyGiftEnabled), json(30)) << "no cache of its own";
    configuration.refresh();
    EXPECT_EQ(remote.refreshes(), 1);
}

TEST(AppConfiguration, TypedReadsUseTheDefaultForARemoteValueOfAnotherKind) {
    FakeRemoteConfig remote;
    AppConfiguration configuration(comm::DevicePlatform::iOS(), &remote);
    remote.set("hintRevealCost", "\"two\"");
    // The number 1 is not taken for true: getBool wants a real boolean and answers the default,
    // false.
    remote.set("allOpen", "1");
    // A bare word without quotes is not valid JSON, yet getText still has to answer it.
    remote.set("promoType", "link");
    engine::ConsoleCapture console;
    EXPECT_EQ(configuration.getInt(configuration.hintRevealCostKey), 1);
    EXPECT_EQ(configuration.getInt(configuration.hintRevealCostKey), 1);
    EXPECT_FALSE(configuration.getBool(configuration.allOpen));
    EXPECT_EQ(configuration.getText(configuration.promoType), "link");
    EXPECT_FALSE(configuration.getBool(configuration.adsRecordClose)) << "no value and no default";
    // Three of the reads meet a value of the wrong kind but only two lines appear, so the warning
    // is not repeated at every read.
    EXPECT_EQ(console.lines().size(), 2u);
    EXPECT_TRUE(
        console.contains("configuration: hintRevealCost is \"two\", not a number; using its default"));
}

TEST(Picker, AWeightedListAnswersTheFirstChoiceWhoseThresholdReachesTheDraw) {
    // Thresholds are running totals, not weights: 30 and 100 give the first choice 30 draws in a
    // hundred and the second the other 70. A draw equal to the threshold still belongs to it, so
    // 30 picks the first and 31 the second.
    const json weighted = json::parse(R"([[30, ["admob"]], [100, ["other", "admob"]]])");
    struct Case {
        int draw;
        json chosen;
    };
    const Case cases[] = {
        {1, json::array({"admob"})},
        {30, json::array({"admob"})},
        {31, json::array({"other", "admob"})},
        {100, json::array({"other", "admob"})},
    };
    for (const auto& c : cases) EXPECT_EQ(drawing({c.draw}).pick(weighted), c.chosen) << c.draw;

    comm::Picker never = drawing({50});
    // A value that is not a list of pairs is already the choice and comes back unchanged, whatever
    // the draw; this holds for an empty list and null too.
    for (const json& plain : {json::array({"admob"}), json::array(), json("admob"), json(3), json(nullptr)})
        EXPECT_EQ(never.pick(plain), plain) << "passes through: " << plain.dump();
    // A draw of 91 lies above the last threshold, 90, so nothing is chosen.
    EXPECT_TRUE(drawing({91}).pick(json::parse(R"([[90, "a"]])")).is_null());

    engine::ConsoleCapture console;
    // The broken entry is reported and skipped without ending the search: 50 is above 10, then
    // within 60, which picks "b".
    EXPECT_EQ(drawing({50}).pick(json::parse(R"([[10, "a"], "junk", [60, "b"]])")), json("b"));
    EXPECT_TRUE(console.contains("picker: \"junk\" is not a [threshold, choice] pair"));
}

TEST(AppConfiguration, PickDrawsOncePerRunAndDrawsAgainAfterChoosingNothing) {
    FakeRemoteConfig remote;
    remote.set("bannerNetworks2", R"([[90, ["admob"]]])");
    remote.set("interstitialNetworks2", R"([[50, ["a"]], [100, ["b"]]])");
    AppConfiguration run(comm::DevicePlatform::android(), &remote, drawing({95, 10, 99}));
    // Choosing nothing is not remembered, so the next line draws again and gets 10, which is
    // within 90.
    EXPECT_TRUE(run.pick(run.bannerNetworks).is_null()) << "95 is above the last threshold";
    EXPECT_EQ(run.pick(run.bannerNetworks), json::array({"admob"})) << "drawn again: 10";
    EXPECT_EQ(run.pick(run.interstitialNetworks), json::array({"b"})) << "99";
    // Any new draw would now be 99 and pick "changed", so the unchanged answers below show that
    // the first choice is kept for the run.
    remote.set("bannerNetworks2", R"([[100, ["changed"]]])");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run.pick(run.bannerNetworks), json::array({"admob"}));
        EXPECT_EQ(run.pick(run.interstitialNetworks), json::array({"b"}));
    }

    // A new object stands for a new run: it shares the remote values but not the earlier choices,
    // and its draw of 10 falls within the first threshold, 50.
    AppConfiguration nextRun(comm::DevicePlatform::android(), &remote, drawing({10}));
    EXPECT_EQ(nextRun.pick(nextRun.interstitialNetworks), json::array({"a"}));
    // Without a remote service the default is a plain list, which passes through as it is.
    AppConfiguration offline(comm::DevicePlatform::android());
    EXPECT_EQ(offline.pick(offline.bannerNetworks), json::array({"admob"}));
}

TEST(AppConfiguration, AWeightedPickSpreadsRunsByTheThresholds) {
    FakeRemoteConfig remote;
    remote.set("interstitialNetworks2", R"([[30, ["admob"]], [100, ["other"]]])");
    int admob = 0;
    // Each seed gets its own configuration, since one object would keep repeating its first
    // choice. The seeds are fixed, so the share does not vary from one execution to the next.
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        AppConfiguration run(comm::DevicePlatform::android(), &remote, comm::Picker(seed));
        if (run.pick(run.interstitialNetworks) == json::array({"admob"})) ++admob;
    }
    // For 2000 draws at 30 percent the standard deviation is about 0.01, so the tolerance of 0.04
    // is roughly four of them.
    EXPECT_NEAR(admob / 2000.0, 0.30, 0.04);
}

}  // namespace
