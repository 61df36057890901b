// Opens a link by the game's rules: nothing for a missing link or "xxx"; on Android an Instagram
// link only in the Instagram app, and only when that app is installed; anything else through
// the URL opener.
#pragma once

#include <string>

namespace engine {
class UrlOpener;
}

namespace platform {
class Share;
}

namespace dialogs {

// True when the link was handed on.
bool openLink(const std::string& link, bool isAndroid, platform::Share& share, engine::UrlOpener& urls);

}  // namespace dialogs
