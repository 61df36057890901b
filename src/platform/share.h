// The platform's share service: whether a social network's app is installed, a share to one
// network, the system share sheet and opening a link in the app it belongs to. None of them
// tells whether the player finished sharing.
#pragma once

#include <string>

namespace platform {

class Share {
public:
    virtual ~Share() = default;
    // "facebook", "twitter", "instagram" or "whatsapp".
    virtual bool isInstalled(const std::string& network) = 0;
    // `picture` is an absolute path, or empty.
    virtual void shareTo(const std::string& network, const std::string& text, const std::string& picture) = 0;
    // Either may be empty.
    virtual void shareSheet(const std::string& text, const std::string& picture) = 0;
    virtual void openInApp(const std::string& link) = 0;
};

}  // namespace platform
