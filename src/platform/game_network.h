// The game-network service (leaderboard, achievements) as far as start-up needs it: a login,
// either asked for by the player or automatic, and a listener told when one succeeds.
#pragma once

#include <functional>

namespace platform {

class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    virtual void setLoginListener(std::function<void()> onLoggedIn) = 0;
    // iOS: sign in again when the app comes back to the foreground.
    virtual void setRefreshOnResume(bool refresh) = 0;
    virtual void login(bool startedByUser) = 0;
};

// Desktop stand-in: says on the console what it would have done. It never signs in, so the
// login listener is never called.
class ConsoleGameNetwork final : public GameNetwork {
public:
    void setLoginListener(std::function<void()>) override {}
    void setRefreshOnResume(bool refresh) override;
    void login(bool startedByUser) override;
};

}  // namespace platform
