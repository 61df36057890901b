// The table of tuning values, switches, links and texts that the rest of the game reads. Every
// key has a built-in default (some differ between iOS and Android); the remote configuration can
// override any key by its text.
//
// Callers pass an accessor field, never a key text: `configuration.get(configuration.gcWaitTime)`.
// A field's value is the key text the remote service knows, digit suffixes included
// (`interstitialNetworks` is "interstitialNetworks2"). The text "xxx" marks a text or link that
// is not set; the readers decide what it means.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "config/comm_picker.h"
#include "config/remote_config_source.h"
#include "storage/device_platform.h"

class AppConfiguration {
public:
    using Field = std::string_view;

    // Hints, coins and progress.
    static constexpr Field hintRevealCostKey = "hintRevealCost";
    static constexpr Field hintRemoveCostKey = "hintRemoveCost";
    static constexpr Field hintRemoveCountKey = "hintRemoveCount";
    static constexpr Field camInitOpen = "camInitOpen";
    static constexpr Field dailyGiftEnabled = "dailyGiftEnabled";
    static constexpr Field allOpen = "allOpen";
    static constexpr Field debugKey = "debugKey";
    static constexpr Field extraInfoLink = "extraInfoLink";
    static constexpr Field showRankInGame = "showRankInGame";
    static constexpr Field enableRestore = "enableRestore";

    // Game network.
    static constexpr Field leaderBoardId = "leaderBoardId";
    static constexpr Field gcAutoLoginLevel = "gcAutoLoginLevel";
    static constexpr Field gcRefuseMemorySec = "gcRefuseMemorySec";
    static constexpr Field gcWaitTime = "gcWaitTime";

    // Remote values, start-up and telemetry. "ParseTTL" has no field: the remote client reads it
    // by its text.
    static constexpr Field sessionLength = "sessionLength";
    static constexpr Field useMetric = "useMetric";
    static constexpr Field firebaseAnalytics = "firebaseAnalytics2";
    static constexpr Field fbAnalyInit = "fbAnalyInit2";
    static constexpr Field useCrashLog = "useCrashLog2";
    static constexpr Field showOpenNotiLevel = "showOpenNotiLevel";
    static constexpr Field notiSetupLimit = "notiSetupLimit";
    static constexpr Field adsFsReviewDate3 = "ReviewDate13";
    static constexpr Field adsFsReviewDate4 = "ReviewDate14";

    // Advertising. The per-screen banner heights are read by the text `bannerHeightKey` builds.
    static constexpr Field interstitialNetworks = "interstitialNetworks2";
    static constexpr Field bannerNetworks = "bannerNetworks2";
    static constexpr Field crossBackPlacement = "crossBackPlacement";
    static constexpr Field admobInitTimeout = "admobInitTimeout";
    static constexpr Field adsFsSpanSec = "adsFsSpanSec";
    static constexpr Field adsFreshSec = "adsFreshSec";
    static constexpr Field adsRecordClose = "adsRecordClose";
    static constexpr Field preloadBanner = "preloadBanner";
    static constexpr Field adsBannerCalc = "adsBannerCalc";
    static constexpr Field adsBannerCalc2 = "adsBannerCalc2";
    static constexpr Field adsBannerMargin = "adsBannerMargin";
    static constexpr Field iphoneXBannerH = "iphoneXBannerH";
    static constexpr Field consentConsiderStatus = "consentConsiderStatus";
    static constexpr Field offerwalls = "offerwalls2";
    static constexpr Field offerwallProb = "offerwallProb";
    static constexpr Field showOfferWall = "showOfferWall2";

    // Links.
    static constexpr Field appPageLinkKey = "appPageLink";
    static constexpr Field appAndroidLinkKey = "appAndroidLink";
    static constexpr Field appIphoneLinkKey = "appIphoneLink";
    static constexpr Field appRatingPageKey = "appRatingPage";
    static constexpr Field developerPageURL = "developerURL";
    static constexpr Field privacyUrl = "privacyUrl";
    static constexpr Field followUsLinks = "followUsLinks";
    static constexpr Field promoLink = "promoLink";

    // Texts shown or shared.
    static constexpr Field shareHashTags = "shareHashTags";
    static constexpr Field socialPostLinks = "socialPostLinks";
    static constexpr Field privacyText = "privacyText";
    static constexpr Field moreGamesText = "moreGamesText";
    static constexpr Field fennaroAdsText = "fennaroAdsText";
    static constexpr Field fennaroAdsText2 = "fennaroAdsText2";

    // News and house advertisements.
    static constexpr Field promoUpdates = "promoUpdates";
    static constexpr Field promoContent = "promoContent";
    static constexpr Field promoType = "promoType";
    static constexpr Field promoShowHeader = "promoShowHeader";
    static constexpr Field promoLevelLimit = "promoLevelLimit";
    static constexpr Field logoLink = "logoLink";
    static constexpr Field promoAlways = "promoAlways";
    static constexpr Field adBannerList = "adBannerList";
    static constexpr Field promoteIslamic = "promoteIslamic";
    static constexpr Field crossLevelRate = "crossLevelRate";
    static constexpr Field crossPackA = "crossPackA";
    static constexpr Field crossPackB = "crossPackB";

    // Held in the table though no feature reads them.
    static constexpr Field videoNetworksKey = "videoNetworksKey";
    static constexpr Field configSrc = "configSrc";
    static constexpr Field videoNetworks = "videoNetworks";
    static constexpr Field plusOneLink = "plusOneLink";
    static constexpr Field shareHashTagsShort = "shareHashTagsShort";
    static constexpr Field socialTextNoLink = "socialTextNoLink";
    static constexpr Field levelCompletedGift = "levelCompletedGift";
    static constexpr Field maddict_enabled = "maddict_enabled";
    static constexpr Field maddict_banner = "maddict_banner";
    static constexpr Field madFailLimit2 = "madFailLimit2";
    static constexpr Field madLowFreq2 = "madLowFreq2";
    static constexpr Field googleServiceChecks = "googleServiceChecks";
    static constexpr Field adsFsSpanSecP1 = "adsFsSpanSecP1";
    static constexpr Field adsFsResumeSpanSec = "adsFsResumeSpanSec";
    static constexpr Field adsFsLevel = "adsFsLevel";
    static constexpr Field adsBannerLevel = "adsBannerLevel";
    static constexpr Field noBannerInShort = "noBannerInShort";
    static constexpr Field bannerLimitH = "bannerLimitH";
    static constexpr Field bannerAdaptive3 = "bannerAdaptive3";
    static constexpr Field idfaLevel3 = "idfaLevel3";
    static constexpr Field showMyIfdaPopup3 = "showMyIfdaPopup3";
    static constexpr Field idfaPopupMsg3 = "idfaPopupMsg3";
    static constexpr Field idfaPlacements3 = "idfaPlacements3";
    static constexpr Field consentAdmobLevel3 = "consentAdmobLevel3";
    static constexpr Field consentMyPopupLevel3 = "consentMyPopupLevel3";
    static constexpr Field consentMyTitle3 = "consentMyTitle3";
    static constexpr Field consentMyMsg3 = "consentMyMsg3";
    static constexpr Field consentMyOnlyEU3 = "consentMyOnlyEU3";
    static constexpr Field consentPlacement3 = "consentPlacement3";
    static constexpr Field consentMyOK3 = "consentMyOK3";
    static constexpr Field consentMyPrivText3 = "consentMyPrivText3";
    static constexpr Field consentMyToAdmob3 = "consentMyToAdmob3";
    static constexpr Field interP1WaitSec = "interP1WaitSec";
    static constexpr Field showFyberHints2 = "showFyberHints2";
    static constexpr Field extraInfoVer = "extraInfoVer";
    static constexpr Field showPlusOneLevel = "showPlusOneLevel";
    static constexpr Field shareByPanel = "shareByPanel";
    static constexpr Field appInvite = "appInvite";
    static constexpr Field smartShareBase = "smartShareBase";
    static constexpr Field smartShareProg = "smartShareProg";
    static constexpr Field smartShareGame = "smartShareGame";
    static constexpr Field crossLevel = "crossLevel";
    static constexpr Field crossPlacement = "crossPlacement";
    static constexpr Field crossBackFreq = "crossBackFreq";
    static constexpr Field farseLink = "farseLink";
    static constexpr Field blackScreenWAtime = "blackScreenWAtime";

    // The key of the banner height for a screen of the given size in device pixels.
    static std::string bannerHeightKey(int widthPixels, int heightPixels);

    // Without a remote source every read answers its default. The source is borrowed and must
    // outlive the table.
    explicit AppConfiguration(comm::DevicePlatform platform, comm::RemoteConfigSource* remote = nullptr,
                              comm::Picker picker = comm::Picker(std::random_device{}()));

    // The remote value of `key` by the reading rule, else its default, else null (also for an
    // empty key). Asks the source on every call, so a completed fetch shows at once. A remote
    // value of another kind than the default's is answered unchanged.
    nlohmann::json get(std::string_view key) const;
    nlohmann::json defaultValue(std::string_view key) const;

    // `get` passed through the weighted choice, drawn once per key per run and then answered
    // from the memo. A draw that chooses nothing is not kept: the next call draws again.
    nlohmann::json pick(std::string_view key);

    // Asks the remote source for new values (start-up and every resume).
    void refresh();

    comm::Picker& picker() { return picker_; }

    // Typed reads: `get` when it has the kind asked for, else the default when it has it, else 0,
    // false or the empty text. A remote value of another kind gives one console line per key.
    std::int64_t getInt(std::string_view key) const;
    double getNumber(std::string_view key) const;
    bool getBool(std::string_view key) const;
    std::string getText(std::string_view key) const;

private:
    template <class T>
    T typed(std::string_view key) const;

    comm::RemoteConfigSource* remote_;
    comm::Picker picker_;
    std::map<std::string, nlohmann::json, std::less<>> defaults_;
    std::map<std::string, nlohmann::json, std::less<>> pickMemo_;
    mutable std::set<std::string, std::less<>> warned_;
};
