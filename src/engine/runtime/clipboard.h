// The clipboard: the desktop's, through SDL (clipboard.cpp), or the browser's
// (browser_clipboard.cpp).
#pragma once

#include <string>

namespace engine {

// Puts `text` on the clipboard; false, with the reason in `error`, when there is none (a
// headless run has no video driver, a page on a plain http address no clipboard).
bool copyToClipboard(const std::string& text, std::string& error);

}  // namespace engine
