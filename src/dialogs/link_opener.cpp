/*
 * Chooses between the share service and the URL opener for one link.
 */
#include "dialogs/link_opener.h"

#include "engine/system/url_opener.h"
#include "platform/share.h"

namespace dialogs {

bool openLink(const std::string& link, bool isAndroid, platform::Share& share, engine::UrlOpener& urls) {
    if (link.empty() || link == "xxx") return false;
    // Matches the lower-case word anywhere in the link, not only in its host.
    if (isAndroid && link.find("instagram") != std::string::npos) {
        if (!share.isInstalled("instagram")) return false;
        share.openInApp(link);
        return true;
    }
    return urls.openURL(link);
}

}  // namespace dialogs
