/*
 * Asks the configured networks for a banner one at a time and works out the height to leave free
 * for it. `show` starts at the first entry, and each failure moves `index_` one further until the
 * list ends. `hide` or the last failure clears the flags, which lets `show` ask again.
 */
#include "ads/banner_networks.h"

#include "engine/base/console.h"

namespace ads {

std::vector<BannerEntry> bannerList(const nlohmann::json& networkNames, AdNetwork& admob, const std::string& unit) {
    std::vector<BannerEntry> list;
    if (!networkNames.is_array()) {
        engine::console("comm_bannerNetworks: the network list is not a list; no banner");
        return list;
    }
    for (const auto& name : networkNames) {
        // A JSON value that is not a string simply compares unequal, so it is skipped like an
        // unknown name.
        if (name == "admob")
            list.push_back({&admob, unit});
        else
            engine::console("comm_bannerNetworks: unknown network " + name.dump() + " skipped");
    }
    return list;
}

// An empty list gives null even at the starting index of 1, so callers have to check.
const BannerEntry* BannerNetworks::current() const {
    if (index_ < 1 || index_ > static_cast<int>(banners_.size())) return nullptr;
    return &banners_[static_cast<std::size_t>(index_ - 1)];
}

void BannerNetworks::load() {
    index_ = 1;
    if (const BannerEntry* entry = current()) entry->network->loadBanner(entry->unitID);
}

void BannerNetworks::show(const std::string& position) {
    if (calledShowBanner_) return;
    position_ = position;
    index_ = 1;
    const BannerEntry* entry = current();
    if (!entry) return;
    engine::debug("requesting banner from " + entry->network->name());
    // Both flags are set before the request, so a failure reported during the call can clear them
    // without being overwritten.
    calledShowBanner_ = true;
    visible_ = true;
    entry->network->showBanner(entry->unitID, [this](const std::string& failed) { bannerFailureHandler(failed); },
                               position_);
}

// With two networks, the first failure moves the index from 1 to 2 and asks again at the same
// position; the second finds no successor and gives up.
void BannerNetworks::bannerFailureHandler(const std::string& failedNetwork) {
    if (index_ < static_cast<int>(banners_.size())) {
        engine::console("comm_bannerNetworks " + failedNetwork + " failed");
        ++index_;
        // Not null: the index was below the list size before it grew by one.
        const BannerEntry* next = current();
        engine::console("moving to " + next->network->name());
        next->network->showBanner(next->unitID, [this](const std::string& failed) { bannerFailureHandler(failed); },
                                  position_);
        return;
    }
    calledShowBanner_ = false;
    visible_ = false;
}

void BannerNetworks::hide() {
    if (const BannerEntry* entry = current()) entry->network->hideBanner();
    calledShowBanner_ = false;
    visible_ = false;
}

float BannerNetworks::Height() {
    std::string method = configuration_.getText(AppConfiguration::adsBannerCalc);
    if (method == "screen") {
        const nlohmann::json pixels =
            configuration_.get(AppConfiguration::bannerHeightKey(screen_.pixelWidth, screen_.pixelHeight));
        // A configured 150 pixels on a screen 2400 pixels high with a content height of 1200 gives
        // 75. Without a usable number, the second setting chooses the method instead.
        if (pixels.is_number() && screen_.pixelHeight > 0)
            return pixels.get<float>() / static_cast<float>(screen_.pixelHeight) * screen_.contentHeight;
        method = configuration_.getText(AppConfiguration::adsBannerCalc2);
    }
    if (screen_.isiOS && method == "legacy") {
        if (screen_.isIphoneX) return static_cast<float>(configuration_.getNumber(AppConfiguration::iphoneXBannerH));
        if (screen_.isIPad) return 122;
        if (screen_.isIphone4Size) return 100;
        return 105;
    }
    const BannerEntry* entry = current();
    // With no network the result is the margin alone; the margin is not added to the heights
    // returned above.
    const float reported = entry ? entry->network->bannerHeight(entry->unitID) : 0;
    return reported + static_cast<float>(configuration_.getNumber(AppConfiguration::adsBannerMargin));
}

void BannerNetworks::pause() {
    for (const BannerEntry& entry : banners_) entry.network->pauseBanner();
}

void BannerNetworks::resume() {
    for (const BannerEntry& entry : banners_) entry.network->resumeBanner();
}

}  // namespace ads
