/*
 * Finds the first usable follow link and, separately, carries out a follow with whatever link it
 * is given. The search caches a hit in link_ together with its name in name_; a miss leaves both
 * empty, so the next call searches again.
 */
#include "dialogs/comm_follow.h"

#include <array>

#include "config/app_configuration.h"
#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/system/url_opener.h"
#include "model/coins_manager.h"
#include "model/ui_texts.h"
#include "platform/share.h"
#include "storage/app_settings.h"

namespace dialogs {
namespace {

struct Network {
    const char* key;
    const char* name;
};
// Matched to followUsLinks by position, so the configured list needs this order and this length.
// The order is also the preference: the first usable entry wins.
constexpr std::array<Network, 3> networks{{
    {"instagram", uiTexts::instagramName},
    {"twitter", uiTexts::twitterName},
    {"facebook", uiTexts::facebookName},
}};

}  // namespace

std::optional<std::string> CommFollow::getMyNetworkLink() {
    if (link_) return link_;
    const nlohmann::json links = configuration_.get(AppConfiguration::followUsLinks);
    if (!links.is_array() || links.size() != networks.size()) {
        engine::console("comm_follow: followUsLinks is not a list of " + std::to_string(networks.size()) +
                        " links; no follow link");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < networks.size(); ++i) {
        const nlohmann::json& link = links[i];
        if (!link.is_string() || link == "xxx" || link == "" || !share_.isInstalled(networks[i].key))
            continue;
        link_ = link.get<std::string>();
        name_ = networks[i].name;
        return link_;
    }
    return std::nullopt;
}

void followForCoins(const std::string& link, FollowReward reward, engine::UrlOpener& urls, AppSettings& settings,
                    CoinsManager& coinsManager, engine::Scope& appScope) {
    if (const auto refusal = engine::urlRefusal(link))
        engine::console("follow link not opened: " + *refusal);
    else
        urls.openURL(link);
    const auto count = settings.getInt(AppSettings::followUsCount);
    // Tests the count from before this follow, so only the first one pays. The reward is copied
    // into the timer, but the coins manager is held by reference and must outlive the delay.
    if (count == 0) appScope.performWithDelay(reward.delayMs, [&coinsManager, reward] { coinsManager.update(reward.coins); });
    settings.set(AppSettings::followUsCount, count + 1);
}

}  // namespace dialogs
