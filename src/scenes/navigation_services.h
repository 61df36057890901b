// What the navigation scenes ask of the parts of the game around them: the game network, the
// achievements, full-screen ads and banners, the news logo, house ads, the rating prompt, the
// share sheet and analytics. Each operation keeps the shape its owner publishes, so the owner's
// implementation replaces the console one without the scenes changing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Group;
}

namespace platform {
struct Services;
}

namespace nav {

// One of the maker's other games, as a house-ad row shows it.
struct HouseGame {
    std::string name;     // already prefixed with "لعبة " where the list asks for it
    std::string iconRes;  // a picture under the resource folder; empty: no icon
    std::string link;     // the store page
};

class NavigationServices {
public:
    virtual ~NavigationServices() = default;

    // Game network.
    virtual bool isConnected() = 0;
    virtual void login(bool userInitiated) = 0;
    virtual void setRefreshOnResume(bool refresh) = 0;
    virtual void showLeaderboards(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    // Called with the player's refusal count right after a refused sign-in is recorded; an
    // empty listener stops the calls.
    virtual void setRefuseListener(std::function<void(int refusals)> listener) = 0;

    // Achievements.
    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void logoTapped() = 0;

    // Full-screen placements and banners.
    virtual void showFullScreenWithSpan(const std::string& placement, int spanSeconds) = 0;
    virtual void loadBanner() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    // The news logo button.
    virtual void showNewsLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) = 0;
    virtual void hideNewsLogo() = 0;
    virtual void hideNewsLogoIfNoPromo() = 0;
    virtual bool hasPromo() = 0;

    // House ads.
    virtual std::optional<HouseGame> pickHouseGame() = 0;
    // The panel of house-ad icons inside `parent`, its origin at (x, y), coming in from below.
    virtual void showHouseAdPanel(engine::Group& parent, float x, float y) = 0;
    virtual void openStoreLink(const std::string& link) = 0;
    // The store page of the game the main menu promotes.
    virtual void openPromotedGame() = 0;

    // Rating prompt, share sheet, analytics.
    virtual void ratingMomentHappened() = 0;
    virtual void shareSheet(const std::string& text) = 0;
    virtual void showScene(const std::string& name) = 0;
    virtual void hideScene(const std::string& name) = 0;
    virtual void report(const std::string& category, const std::string& action, const std::string& label) = 0;
};

// The desktop's services for the scenes: the game-network login and the banner loading go to
// the platform's stand-ins; every other operation says on the console what it would have done.
class ConsoleNavigationServices final : public NavigationServices {
public:
    explicit ConsoleNavigationServices(platform::Services& platform) : platform_(platform) {}

    bool isConnected() override;
    void login(bool userInitiated) override;
    void setRefreshOnResume(bool refresh) override;
    void showLeaderboards(const std::string& leaderboardId) override;
    void showAchievements() override;
    void setRefuseListener(std::function<void(int)> listener) override;
    void unlockAchievement(const std::string& name) override;
    void logoTapped() override;
    void showFullScreenWithSpan(const std::string& placement, int spanSeconds) override;
    void loadBanner() override;
    void showBanner() override;
    void hideBanner() override;
    void showNewsLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) override;
    void hideNewsLogo() override;
    void hideNewsLogoIfNoPromo() override;
    bool hasPromo() override;
    std::optional<HouseGame> pickHouseGame() override;
    void showHouseAdPanel(engine::Group& parent, float x, float y) override;
    void openStoreLink(const std::string& link) override;
    void openPromotedGame() override;
    void ratingMomentHappened() override;
    void shareSheet(const std::string& text) override;
    void showScene(const std::string& name) override;
    void hideScene(const std::string& name) override;
    void report(const std::string& category, const std::string& action, const std::string& label) override;

private:
    platform::Services& platform_;
};

}  // namespace nav
