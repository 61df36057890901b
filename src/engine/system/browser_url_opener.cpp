#include "engine/system/browser_url_opener.h"

#include <emscripten.h>

#include <string>

#include "engine/base/console.h"

namespace engine {

bool BrowserUrlOpener::openURL(std::string_view url) {
    if (auto refusal = urlRefusal(url)) {
        console("openURL: refused " + printable(url.substr(0, 200)) + ": " + *refusal);
        return false;
    }
    const std::string address(url);
    // The tap that asked for it was a moment ago, so the browser still counts this as the
    // player's own action and does not block the new tab.
    const int opened = EM_ASM_INT(
        {
            try {
                window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
                return 1;
            } catch (e) {
                return 0;
            }
        },
        address.c_str());
    if (!opened) console("openURL: the browser would not open " + printable(url.substr(0, 200)));
    return opened != 0;
}

}  // namespace engine
