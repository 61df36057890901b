// The follow link: the maker's page on the first of Instagram, Twitter and Facebook whose app
// is installed and whose configured link is not switched off ("xxx"), with the network's
// Arabic name. Found once per run of the app; until then each call looks again.
#pragma once

#include <optional>
#include <string>

class AppConfiguration;
class AppSettings;
class CoinsManager;

namespace engine {
class Scope;
class UrlOpener;
}  // namespace engine

namespace platform {
class Share;
}

namespace dialogs {

class CommFollow {
public:
    CommFollow(const AppConfiguration& configuration, platform::Share& share)
        : configuration_(configuration), share_(share) {}

    std::optional<std::string> getMyNetworkLink();
    // The name that goes with the link found so far; nothing before one is found.
    std::optional<std::string> getMyNetworkName() const { return name_; }

private:
    const AppConfiguration& configuration_;
    platform::Share& share_;
    std::optional<std::string> link_, name_;
};

// The follow action: opens `link`, counts the follow in `followUsCount`, and for the first one
// adds `coins` after `delayMs` on `appScope`, whatever the player does in the other app.
struct FollowReward {
    int delayMs;
    int coins;
};
void followForCoins(const std::string& link, FollowReward reward, engine::UrlOpener& urls, AppSettings& settings,
                    CoinsManager& coinsManager, engine::Scope& appScope);

}  // namespace dialogs
