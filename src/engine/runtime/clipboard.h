// The desktop's clipboard.
#pragma once

#include <string>

namespace engine {

// Puts `text` on the clipboard; false, with the reason in `error`, when there is none (a
// headless run has no video driver, and so no clipboard).
bool copyToClipboard(const std::string& text, std::string& error);

}  // namespace engine
