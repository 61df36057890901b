// The desktop's share service. Which network apps count as installed is a list of names (the
// `installedApps` setting, or --installed-apps for one run). A share to a network copies its
// picture into the shared folder and says in a toast where it is, so the player can attach it,
// then opens the network's web share address with the text; Instagram has none, so its page
// opens and the text goes to the clipboard. The share sheet puts the text on the clipboard (in a
// file of the shared folder when there is no clipboard) and says so. "Open in app" opens the
// https form of a web link.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/share.h"

namespace engine {
class UrlOpener;
}

namespace dialogs {

class Toast;

class DesktopShare final : public platform::Share {
public:
    struct Desktop {
        // The names of the installed network apps, as the setting or the command line has them.
        std::function<std::string()> installedApps;
        std::filesystem::path sharedFolder;
        engine::UrlOpener& urls;
        Toast& toast;
        // Puts a text on the clipboard; false, with the reason, when there is none.
        std::function<bool(const std::string& text, std::string& error)> copyText;
    };

    explicit DesktopShare(Desktop desktop) : desktop_(std::move(desktop)) {}

    // The web address that shares `text` on `network`: the text in the address for Facebook
    // (with the text's first link as the shared page), Twitter and WhatsApp; Instagram's home
    // page, which takes no text; nothing for another network.
    static std::optional<std::string> webShareAddress(const std::string& network, const std::string& text);

    bool isInstalled(const std::string& network) override;
    void shareTo(const std::string& network, const std::string& text, const std::string& picture) override;
    void shareSheet(const std::string& text, const std::string& picture) override;
    void openInApp(const std::string& link) override;

private:
    // Copies the picture into the shared folder under a name of its own and says where.
    void offerPicture(const std::string& picture);
    void offerText(const std::string& text);
    void open(const std::string& address);
    std::filesystem::path freshName(const std::string& stem, const std::string& extension) const;

    Desktop desktop_;
    bool warnedUnknown_ = false;
};

}  // namespace dialogs
