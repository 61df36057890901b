// Opens a web or mail address from the browser build: in a new tab (or the mail handler), with
// the same checks as on the desktop and no way back from that tab to the game's page.
#pragma once

#include "engine/system/url_opener.h"

namespace engine {

class BrowserUrlOpener final : public UrlOpener {
public:
    bool openURL(std::string_view url) override;
};

}  // namespace engine
