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

// Desktop stand-in until the desktop share is built: no network app is installed, and every
// share says on the console what it would have shared.
class ConsoleShare final : public Share {
public:
    bool isInstalled(const std::string&) override { return false; }
    void shareTo(const std::string& network, const std::string& text, const std::string& picture) override;
    void shareSheet(const std::string& text, const std::string& picture) override;
    void openInApp(const std::string& link) override;
};

}  // namespace platform
