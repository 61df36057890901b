#include "dialogs/comm_follow.h"

#include <array>

#include "config/app_configuration.h"
#include "engine/base/console.h"
#include "platform/share.h"

namespace dialogs {
namespace {

struct Network {
    const char* key;
    const char* name;
};
constexpr std::array<Network, 3> networks{{
    {"instagram", "إنستغرام"},
    {"twitter", "تويتر"},
    {"facebook", "فيسبوك"},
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

}  // namespace dialogs
