// The maker's logo at the bottom-left corner of the menus. Without news a tap opens the maker's
// page; while the remote configuration announces news the player has not opened, the logo
// carries a badge, a card may slide down from the top, and a tap presents the news: a link, a
// text, a new version or a picture. At most one logo exists; it lives above the scenes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/badge.h"
#include "dialogs/news_context.h"
#include "dialogs/picture_promotion.h"
#include "engine/display/group.h"
#include "platform/news.h"

namespace dialogs {

// Whether the configured news counts as news for the player: from the level limit on while the
// player has not opened it, and a newer release whatever the level.
bool hasNews(const AppConfiguration& configuration, const AppSettings& settings, double releaseNumber);

class LogoPromotion final : public platform::News {
public:
    static constexpr const char* logoImage = "res/ui/logoPromotion2.png";

    explicit LogoPromotion(NewsContext news) : news_(std::move(news)) {}
    ~LogoPromotion() override;
    LogoPromotion(const LogoPromotion&) = delete;
    LogoPromotion& operator=(const LogoPromotion&) = delete;

    // platform::News
    void showLogo(float y, int delayMs, bool onlyWithNews, std::function<void()> onTapped) override;
    void hideLogo() override;
    void hideLogoIfNoPromo() override;
    bool hasPromo() override { return logo_.get() && badge_; }

    // Presents the configured news as a tap on the badge does.
    void presentNews();

private:
    void tapped();

    NewsContext news_;
    engine::Ref<engine::Group> logo_;
    std::optional<Badge> badge_;
    std::int64_t updatesCount_ = 0;
    std::function<void()> onTapped_;
    std::unique_ptr<PicturePromotion> picture_;
};

}  // namespace dialogs
