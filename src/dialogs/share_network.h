// A social network shown as a share icon: its key, whether its app counts as installed (asked
// of the share service once, when the record is made; Facebook always counts) and its icons.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Share;
}

namespace dialogs {

class ShareNetwork {
public:
    // The share icons' order.
    static constexpr std::array<const char*, 4> names{"facebook", "twitter", "instagram", "whatsapp"};

    ShareNetwork(std::string name, platform::Share& share);

    // One record per network, in the share icons' order.
    static std::vector<ShareNetwork> all(platform::Share& share);

    const std::string& name() const { return name_; }
    bool isInstalled() const { return installed_; }
    // "res/ui/share/<name>-icon-1.png".
    std::string getIcon() const;
    // The pressed face: "-icon-2.png" when installed, else the normal icon.
    std::string getClickedIcon() const;

private:
    std::string name_;
    bool installed_;
};

// The network names in a list such as "twitter,instagram" (commas or blanks between them;
// "none" names none); words that name no network go to `unknown`.
std::set<std::string> parseNetworkList(std::string_view list, std::vector<std::string>& unknown);

}  // namespace dialogs
