// News and promotions: the maker's logo button over the screens, with a badge while the remote
// configuration announces news the player has not opened.
#pragma once

#include <functional>

namespace platform {

class News {
public:
    virtual ~News() = default;
    // `y` above the bottom of the screen, after `delayMs`; `onTapped` runs after each handled tap.
    virtual void showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) = 0;
    virtual void hideLogo() = 0;
    virtual void hideLogoIfNoPromo() = 0;
    // True while a logo with a badge is shown.
    virtual bool hasPromo() = 0;
};

}  // namespace platform
