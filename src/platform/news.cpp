/*
 * Describes news-logo requests on the debug console; no logo is created and no state is kept.
 */
#include "platform/news.h"

#include <string>

#include "engine/base/console.h"

namespace platform {

using engine::debug;

// The tap callback is dropped, as there is no logo to tap. The cast cuts `y` to whole units.
void ConsoleNews::showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()>) {
    debug("news: would show the logo " + std::to_string(static_cast<int>(y)) +
          " units above the bottom after " + std::to_string(delayMs) + " ms" +
          (onlyWithNews ? ", only with news" : ""));
}

void ConsoleNews::hideLogo() { debug("news: would hide the logo"); }

void ConsoleNews::hideLogoIfNoPromo() { debug("news: would hide the logo unless it has news"); }

}  // namespace platform
