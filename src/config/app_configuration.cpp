/*
 * Holds the built-in value of every configured key and lays remote values over them. The
 * constructor fills the defaults table once for the platform; `get` then combines it with the
 * remote source on each call, and both `pick` and the typed getters go through `get`. Two further
 * pieces of state build up during a run: the memo of weighted draws and the set of keys already
 * warned about. Neither is cleared by `refresh`.
 */
#include "config/app_configuration.h"

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace {

using nlohmann::json;

// The app's own accounts and pages: configuration content shipped with the app, replaced by
// remote values where the live ones differ.
struct ShippedContent {
    const char* androidLeaderboard = "CgkItilwanLBEAIQAQ";
    const char* androidStorePage = "https://play.google.com/store/apps/details?id=app.tilwan.crossword";
    const char* iosStorePage = "https://apps.apple.com/app/id6400000000";
    const char* iosReviewPage = "https://apps.apple.com/app/id6400000000?action=write-review";
    const char* iosDeveloperPage = "https://apps.apple.com/developer/id6400000001";
    const char* androidDeveloperPage = "https://play.google.com/store/apps/dev?id=6400000000000000001";
    const char* privacyPage = "https://tilwan.example/privacy";
    const char* shortLink = "https://tilwan.example/get";
    // The ad network's published test unit, until the live one is configured remotely.
    const char* backPlacementUnit = "ca-app-pub-3940256099942544/1033173712";
    // The maker's pages, as web links: a device opens them in the network's app, and the
    // desktop's URL opener takes nothing but web and mail addresses.
    const char* instagramPage = "https://www.instagram.com/tilwan.game";
    const char* twitterPage = "https://twitter.com/tilwangame";
    const char* facebookPage = "https://www.facebook.com/100000000000001";
};

}  // namespace

// Width comes first: 1170 by 2532 pixels gives "banner_h_1170_2532". The table has no default for
// such keys, so `get` answers null unless the remote source has one.
std::string AppConfiguration::bannerHeightKey(int widthPixels, int heightPixels) {
    return "banner_h_" + std::to_string(widthPixels) + "_" + std::to_string(heightPixels);
}

AppConfiguration::AppConfiguration(comm::DevicePlatform platform, comm::RemoteConfigSource* remote,
                                   comm::Picker picker)
    : remote_(remote), picker_(std::move(picker)) {
    const bool ios = platform.isiOS;
    // Needed only while the table is filled, since json copies each text it is given.
    const ShippedContent shipped;
    // Any platform that is not iOS takes the second value, so swapping the arguments would give
    // each platform the other's setting. Taking both as json lets the two values start out as
    // different C++ types.
    auto byPlatform = [ios](json iosValue, json androidValue) { return ios ? iosValue : androidValue; };
    const json instagram = shipped.instagramPage;
    const json androidLink = shipped.androidStorePage;
    const json iosLink = shipped.iosStorePage;

    // `emplace` keeps the first value of a key, so putting the same key text twice would silently
    // ignore the later line.
    auto put = [this](Field key, json value) { defaults_.emplace(std::string(key), std::move(value)); };

    put(hintRevealCostKey, 1);
    put(hintRemoveCostKey, 1);
    put(hintRemoveCountKey, 3);
    put(camInitOpen, 15);
    put(dailyGiftEnabled, 20);
    put(allOpen, false);
    put(debugKey, false);
    put(extraInfoLink, "xxx");
    put(showRankInGame, true);
    put(enableRestore, false);

    put(leaderBoardId, byPlatform("korba_leader", shipped.androidLeaderboard));
    put(gcAutoLoginLevel, 3);
    put(gcRefuseMemorySec, 200);
    put(gcWaitTime, byPlatform(1000, 2500));

    put(sessionLength, 40);
    put(useMetric, true);
    put(firebaseAnalytics, true);
    put(fbAnalyInit, true);
    put(useCrashLog, true);
    put(showOpenNotiLevel, 4);
    put(notiSetupLimit, 2);
    // The table is keyed by the field's text, not its name: this default is stored under
    // "ReviewDate13" and the next under "ReviewDate14".
    put(adsFsReviewDate3, "15 Feb 2018 14:59:00");
    put(adsFsReviewDate4, "15 Feb 2018 15:59:00");

    // `adsRecordClose` and `iphoneXBannerH` belong to this group but get no default, so reading
    // them gives null until the remote source supplies a value.
    put(interstitialNetworks, json::array({"admob"}));
    put(bannerNetworks, json::array({"admob"}));
    put(crossBackPlacement, shipped.backPlacementUnit);
    put(admobInitTimeout, 10000);
    put(adsFsSpanSec, 120);
    put(adsFreshSec, 3500);
    put(preloadBanner, true);
    put(adsBannerCalc, "screen");
    put(adsBannerCalc2, "sdk");
    put(adsBannerMargin, 0);
    put(consentConsiderStatus, 2);
    // An explicit empty array, because a plain `json()` is null and would look the same as a key
    // without a default.
    put(offerwalls, json::array());
    put(offerwallProb, json::array({1}));
    put(showOfferWall, false);

    put(appPageLinkKey, ios ? iosLink : androidLink);
    put(appAndroidLinkKey, androidLink);
    put(appIphoneLinkKey, iosLink);
    // The explicit json gives both branches of the conditional the same type, as `androidLink` is
    // already json.
    put(appRatingPageKey, ios ? json(shipped.iosReviewPage) : androidLink);
    put(developerPageURL, byPlatform(shipped.iosDeveloperPage, shipped.androidDeveloperPage));
    put(privacyUrl, shipped.privacyPage);
    put(followUsLinks, json::array({instagram, shipped.twitterPage, shipped.facebookPage}));
    put(promoLink, instagram);

    put(shareHashTags, "#لعبة #تلوان #كوربا من #فنارو");
    // The std::string makes the `+` a concatenation; two plain character pointers cannot be added.
    put(socialPostLinks, std::string(" #أيفون #اندرويد  ") + shipped.shortLink);
    put(privacyText, "سياسة الخصوصية");
    put(moreGamesText, "المزيد من ألعابنا");
    put(fennaroAdsText, "- إعلان -");
    put(fennaroAdsText2, "إعلانات");

    put(promoUpdates, 0);
    put(promoContent, "0");
    put(promoType, "newVersion");
    put(promoShowHeader, false);
    put(promoLevelLimit, 0);
    put(logoLink, "follow");
    put(promoAlways, false);
    put(adBannerList, "xxx");
    put(promoteIslamic, false);
    put(crossLevelRate, 7);
    put(crossPackA, 10);
    put(crossPackB, 5);

    // Held though unread; the ones without a plain value have no built-in one.
    put(videoNetworks, json::array({"admobVideo"}));
    put(levelCompletedGift, 1);
    put(maddict_enabled, false);
    put(maddict_banner, false);
    put(madFailLimit2, 10);
    put(madLowFreq2, 3);
    put(googleServiceChecks, byPlatform(0, 3));
    put(adsFsSpanSecP1, 130);
    put(adsFsResumeSpanSec, 60);
    put(adsFsLevel, 2);
    put(adsBannerLevel, 1);
    put(noBannerInShort, true);
    // The one fractional number in the table, so `getNumber` is the typed read that fits it.
    put(bannerLimitH, 3.6);
    put(idfaLevel3, 0);
    put(showMyIfdaPopup3, false);
    put(consentAdmobLevel3, -1);
    put(consentMyPopupLevel3, -1);
    put(consentMyOnlyEU3, false);
    put(consentPlacement3, 2);
    put(consentMyToAdmob3, true);
    put(interP1WaitSec, 2200);
    put(showFyberHints2, false);
    put(extraInfoVer, 1);
    put(showPlusOneLevel, 4);
    put(shareByPanel, true);
    put(appInvite, false);
    put(crossLevel, 100);
    put(crossBackFreq, 0);
    put(blackScreenWAtime, 100);
}

// The map's transparent comparison finds a string_view without building a std::string. The answer
// is a copy, so callers can change it without touching the table.
nlohmann::json AppConfiguration::defaultValue(std::string_view key) const {
    const auto found = defaults_.find(key);
    return found == defaults_.end() ? json() : found->second;
}

nlohmann::json AppConfiguration::get(std::string_view key) const {
    if (key.empty()) return json();
    // Looked up before the remote check because it serves both paths: the whole answer without a
    // source, and the fallback handed to `getVal` with one.
    json fallback = defaultValue(key);
    if (!remote_) return fallback;
    return comm::getVal(*remote_, key, fallback);
}

nlohmann::json AppConfiguration::pick(std::string_view key) {
    // The memo is consulted before `get`, so a key once drawn keeps its choice even when a later
    // refresh brings a different list.
    if (const auto found = pickMemo_.find(key); found != pickMemo_.end()) return found->second;
    json chosen = picker_.pick(get(key));
    // Storing a null would fix "nothing chosen" for the rest of the run and stop a later call from
    // drawing among newly fetched values.
    if (!chosen.is_null()) pickMemo_.emplace(std::string(key), chosen);
    return chosen;
}

void AppConfiguration::refresh() {
    // No remote value is cached in this class, so there is nothing to invalidate here; only
    // choices already drawn by `pick` stay as they were.
    if (remote_) remote_->refresh();
}

template <class T>
T AppConfiguration::typed(std::string_view key) const {
    const json value = get(key);
    // The callback refers to the local `value` and to `key`, so it may be used only during this
    // call. `insert` reports true just the first time a key is added, which limits the console to
    // one line per key, even if the key is later read as another kind.
    return comm::readOrDefault<T>(value, defaultValue(key), [&](const char* kind) {
        if (warned_.insert(std::string(key)).second)
            engine::console("configuration: " + std::string(key) + " is " + comm::encodeJson(value) +
                            ", not a " + kind + "; using its default");
    });
}

// The body of `typed` is visible only in this file, so a getter for a further kind has to be
// defined here too.
std::int64_t AppConfiguration::getInt(std::string_view key) const { return typed<std::int64_t>(key); }
double AppConfiguration::getNumber(std::string_view key) const { return typed<double>(key); }
bool AppConfiguration::getBool(std::string_view key) const { return typed<bool>(key); }
std::string AppConfiguration::getText(std::string_view key) const { return typed<std::string>(key); }
