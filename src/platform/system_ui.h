// The phone's own interface around the game: the status bar and Android's system bars.
#pragma once

namespace platform {

class SystemUi {
public:
    virtual ~SystemUi() = default;
    virtual void hideStatusBar() = 0;
    // Android: the system bars hidden, shown again by a swipe from the edge.
    virtual void setImmersiveSticky() = 0;
};

// Desktop stand-in: a window has neither bar, so there is nothing to do and nothing to say.
class DesktopSystemUi final : public SystemUi {
public:
    void hideStatusBar() override {}
    void setImmersiveSticky() override {}
};

}  // namespace platform
