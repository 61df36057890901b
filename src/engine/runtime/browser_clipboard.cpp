#include "engine/runtime/clipboard.h"

#include <emscripten.h>

namespace engine {

bool copyToClipboard(const std::string& text, std::string& error) {
    // The tap that asked for it was a moment ago, so the browser still counts the write as the
    // player's own action. It completes later: a refusal then is only told to the console.
    const int handed = EM_ASM_INT(
        {
            if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
            navigator.clipboard.writeText(UTF8ToString($0)).catch(function (e) {
                console.error('clipboard: the browser refused the text (' + e + ')');
            });
            return 1;
        },
        text.c_str());
    if (!handed) error = "this page has no clipboard (it needs an https or local address)";
    return handed != 0;
}

}  // namespace engine
