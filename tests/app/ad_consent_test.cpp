// The ad consent: when the form is loaded and shown, one consent request per launch, the consent
// flag that every ad request carries, and whole launches on the desktop's ads in each region.
#include "ads/consent.h"

#include <gtest/gtest.h>

#include "app/ads_world.h"
#include "dialogs/house_ad_sdk.h"

namespace ads {
namespace {

using game_testing::GameWorld;
using platform::ConsentInfo;

// A form is needed only when its status is "available"; "unavailable" and "unknown" give false for
// every setting tried here. With a form at hand, the considered setting decides which answers
// count as settled: 2 accepts both "notRequired" and "obtained", 1 accepts only "notRequired", and
// 0 accepts not even that. So "obtained" with true gives no form under 2 but asks again under 1.
TEST(AdConsent, TheFormIsNeededOnlyWhenTheRulesSaySo) {
    struct Case {
        int considered;
        ConsentInfo info;
        bool needed;
    };
    const Case cases[] = {
        {2, {"available", "required", false}, true},
        {2, {"available", "unknown", false}, true},
        {2, {"available", "notRequired", false}, false},
        {2, {"available", "obtained", true}, false},
        {1, {"available", "obtained", true}, true},
        {1, {"available", "notRequired", false}, false},
        {0, {"available", "notRequired", false}, true},
        {2, {"unavailable", "required", false}, false},
        {0, {"unknown", "required", false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(consentFormNeeded(c.considered, c.info), c.needed)
            << c.considered << " " << c.info.formStatus << " " << c.info.consentStatus;
}

struct ConsentWorld : GameWorld {
    // The consent slot is emptied before the App uses it, and the tests then call through
    // platform.adConsent, so what they drive is the game's own consent code talking to the
    // scripted SDK.
    explicit ConsentWorld(std::map<std::string, std::string> remote = {})
        : GameWorld({.remote = std::move(remote),
                     .services =
                         [](platform::Services& services, const std::filesystem::path&) {
                             services.adConsent.reset();
                         },
                     .scriptedAdSdk = true}) {}
    // Consent events belong to no ad unit, hence the empty unit. The false says that the event is
    // not a failure.
    void send(const std::string& phase) { fakes.sdkSend(phase, "", false, platform::adFormat::consent); }
};

TEST(AdConsent, OneRequestALaunchThenTheFormLoadsWhenNeededAndShowsOnceLoaded) {
    ConsentWorld world;
    EXPECT_EQ(world.fakes.count("sdk.updateConsent"), 0) << "queued until the SDK starts";
    // Calling start before the SDK has started must only queue the request. The count of exactly 1
    // after the started event shows that this extra call adds no second request to the launch.
    world.app->platform.adConsent->start();
    world.fakes.sdkHandler(platform::AdSdkEvent::started());
    EXPECT_EQ(world.fakes.count("sdk.updateConsent"), 1);
    // The event carries only its phase, so the consent state has to be in place before "refreshed"
    // is sent; the decision to load the form is taken from it.
    world.fakes.sdkConsent = {"available", "required", false};
    world.send("refreshed");
    EXPECT_EQ(world.fakes.count("sdk.loadConsentForm"), 1);
    EXPECT_EQ(world.fakes.count("sdk.showConsentForm"), 0);
    world.send("loaded");
    EXPECT_EQ(world.fakes.count("sdk.showConsentForm"), 1);
}

TEST(AdConsent, AnAnswerGivenEarlierIsNotAskedAgainUnlessTheSettingCountsOnlyNotRequired) {
    // Both runs give the same answer, "obtained" with true. Setting "2" treats it as settled and
    // loads no form, while "1" loads the form once more.
    for (const char* considered : {"2", "1"}) {
        ConsentWorld world(std::map<std::string, std::string>{{"consentConsiderStatus", considered}});
        world.fakes.sdkHandler(platform::AdSdkEvent::started());
        world.fakes.sdkConsent = {"available", "obtained", true};
        world.send("refreshed");
        EXPECT_EQ(world.fakes.count("sdk.loadConsentForm"), std::string(considered) == "1" ? 1 : 0) << considered;
    }
}

TEST(AdConsent, EveryRequestCarriesTheConsentKnownWhenItGoesOut) {
    struct Case {
        ConsentInfo info;
        const char* flag;
    };
    // Two states allow personalised ads: "obtained" together with true, and "notRequired", where
    // the flag may be false. The form status plays no part, as the last row shows: no form is
    // available, yet the request is personalised.
    const Case cases[] = {
        {{"unknown", "unknown", false}, "non-personalised"},      // the SDK has not answered
        {{"available", "required", false}, "non-personalised"},   // not given yet, or the form failed
        {{"unavailable", "required", false}, "non-personalised"}, // no form to give it with
        {{"available", "obtained", false}, "non-personalised"},   // answered no
        {{"available", "obtained", true}, "personalised"},        // answered yes
        {{"unavailable", "notRequired", false}, "personalised"},
    };
    for (const Case& c : cases) {
        // A load asked before the answer arrives goes out with the answer known by then.
        GameWorld late({.services =
                            [](platform::Services& services, const std::filesystem::path&) {
                                // The full-screen and banner slots are emptied so that the game's
                                // own code makes these requests. The consent slot is left alone,
                                // so the flag is checked without going through the form.
                                services.fullScreenAds.reset();
                                services.banners.reset();
                            },
                        .scriptedAdSdk = true});
        late.fakes.sdkConsent = c.info;
        // Requests written down while the world was built are dropped, so the loop below sees only
        // those sent after the answer was set.
        late.fakes.sdkRequests.clear();
        late.app->platform.rewardedVideo->load();
        late.fakes.sdkHandler(platform::AdSdkEvent::started());
        // Without this check an empty list would pass the loop below without testing anything.
        ASSERT_FALSE(late.fakes.sdkRequests.empty());
        // The space before the flag matters: "non-personalised" also ends with "personalised", and
        // only the leading space tells the two apart.
        for (const std::string& request : late.fakes.sdkRequests)
            EXPECT_TRUE(request.ends_with(std::string(" ") + c.flag)) << request << " for " << c.info.consentStatus;
        // The first word of a request is its format. Collecting these proves that each of the
        // three formats sent something, so no format can escape the flag check by staying silent.
        const Calls formats = [&] {
            Calls seen;
            for (const std::string& request : late.fakes.sdkRequests) seen.push_back(request.substr(0, request.find(' ')));
            return seen;
        }();
        for (const char* format : {"interstitial", "banner", "rewardedVideo"})
            EXPECT_NE(std::find(formats.begin(), formats.end(), format), formats.end()) << format;
    }
}

// Launches of the game on the desktop's ads, the answer kept in the documents folder.
struct DesktopConsent : GameWorld {
    explicit DesktopConsent(dialogs::HouseAdOptions options) : GameWorld({.houseAds = options}) {}
    // A missing form and one that is on the stage but hidden both count as not showing.
    bool formShows() { return find("ad_consent") && find("ad_consent")->worldVisible(); }
    // A full-screen ad loaded now: whether the player sees it marked as not personalised.
    bool nextAdNotPersonalised() {
        platform::AdmobWrapper& wrapper = *app->platform.admob;
        wrapper.loadFullscreen("probe");
        settle(600);
        wrapper.showFullscreen("probe");
        settle(50);
        // The mark is looked up while the ad is still up; the back key is sent only after the
        // result is stored.
        const bool marked = find("house_ad_not_personalised") != nullptr;
        houseAdSdk->handleBackKey();
        return marked;
    }
};

TEST(AdConsent, DesktopLaunchesInEachRegion) {
    using dialogs::ConsentRegion;
    using dialogs::HouseAdMode;
    struct Case {
        ConsentRegion region;
        HouseAdMode form;
        const char* answer;  // the button the player taps, when the form shows
        bool formShows;
        bool notPersonalised;
    };
    const Case cases[] = {
        {ConsentRegion::notRequired, HouseAdMode::normal, nullptr, false, false},
        {ConsentRegion::required, HouseAdMode::normal, "ad_consent_accept", true, false},
        {ConsentRegion::required, HouseAdMode::normal, "ad_consent_refuse", true, true},
        {ConsentRegion::noForm, HouseAdMode::normal, nullptr, false, true},
        {ConsentRegion::required, HouseAdMode::fail, nullptr, false, true},
    };
    for (const Case& c : cases) {
        // The region alone would not tell the three required rows apart, so the answer is added. A
        // null answer becomes an empty string, because a std::string cannot be built from null.
        const std::string label = std::to_string(static_cast<int>(c.region)) + (c.answer ? c.answer : "");
        dialogs::HouseAdOptions options{.formats = {.consentForm = c.form}, .consentRegion = c.region};
        DesktopConsent world(options);
        // The path lies in the world's own documents folder, which is known only once the world
        // exists. The restart that follows makes a launch run with the file set, and the second
        // restart finds the same file.
        world.houseAdOptions->consentFile = world.headless.documents.path() / "adConsent";
        world.restart();
        world.settle(1500);
        // This has to stop the test on a mismatch, because the tap below dereferences the button
        // it finds.
        ASSERT_EQ(world.formShows(), c.formShows) << label;
        if (c.answer) {
            world.tap(*world.find(c.answer));
            world.settle(100);
            EXPECT_FALSE(world.formShows()) << label;
        }
        EXPECT_EQ(world.nextAdNotPersonalised(), c.notPersonalised) << label;
        // The second launch must remember a refusal as well as an acceptance: the form stays away,
        // and the ad is marked just as it was before the restart.
        world.restart();
        world.settle(1500);
        EXPECT_FALSE(world.formShows()) << label << ": asked once";
        EXPECT_EQ(world.nextAdNotPersonalised(), c.notPersonalised) << label << " at the next launch";
    }
}

}  // namespace
}  // namespace ads
