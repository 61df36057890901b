// News and promotions: the news logo button over the screens, and whether a promotion is on.
#pragma once

#include <functional>

namespace platform {

class News {
public:
    virtual ~News() = default;
    // `y` above the bottom of the screen, after `delayMs`; `onTapped` runs on a tap of the logo.
    virtual void showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) = 0;
    virtual void hideLogo() = 0;
    virtual void hideLogoIfNoPromo() = 0;
    virtual bool hasPromo() = 0;
};

// Desktop stand-in until the news are built: there is never a promotion, and the logo says on
// the console what it would have done.
class ConsoleNews final : public News {
public:
    void showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) override;
    void hideLogo() override;
    void hideLogoIfNoPromo() override;
    bool hasPromo() override { return false; }
};

}  // namespace platform
