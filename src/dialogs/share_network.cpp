/*
 * Builds the network records and checks configured lists against the same `names` array, so a name
 * added there is known to both.
 */
#include "dialogs/share_network.h"

#include <algorithm>

#include "platform/share.h"

namespace dialogs {

ShareNetwork::ShareNetwork(std::string name, platform::Share& share)
    : name_(std::move(name)), installed_(name_ == "facebook" || share.isInstalled(name_)) {}

std::vector<ShareNetwork> ShareNetwork::all(platform::Share& share) {
    std::vector<ShareNetwork> records;
    for (const char* name : names) records.emplace_back(name, share);
    return records;
}

std::string ShareNetwork::getIcon() const { return "res/ui/share/" + name_ + "-icon-1.png"; }

std::string ShareNetwork::getClickedIcon() const {
    return installed_ ? "res/ui/share/" + name_ + "-icon-2.png" : getIcon();
}

std::set<std::string> parseNetworkList(std::string_view list, std::vector<std::string>& unknown) {
    std::set<std::string> found;
    std::size_t start = 0;
    while (start < list.size()) {
        // The last word ends at the list's size. "twitter, foo" gives "twitter", an empty word
        // between comma and blank, which is skipped, and "foo", which goes to `unknown`.
        const std::size_t end = std::min(list.find_first_of(", \t", start), list.size());
        const std::string word(list.substr(start, end - start));
        start = end + 1;
        if (word.empty() || word == "none") continue;
        if (std::find(ShareNetwork::names.begin(), ShareNetwork::names.end(), word) != ShareNetwork::names.end())
            found.insert(word);
        else
            unknown.push_back(word);
    }
    return found;
}

}  // namespace dialogs
