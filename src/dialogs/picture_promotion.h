// The picture promotion: a picture fetched from the configured address, shown large over a dimmed
// screen; a tap on it follows the promotion's link, the close mark and the back key only close it.
// Anything that cannot be shown as a picture follows the link instead.
#pragma once

#include <string>

#include "dialogs/news_context.h"
#include "engine/display/group.h"
#include "engine/scene/scope.h"

namespace dialogs {

class PicturePromotion {
public:
    static constexpr std::size_t maxBytes = 3 * 1024 * 1024;
    static constexpr const char* fileName = "promo";

    // Fetches `url` and shows it; `link` is where it leads.
    PicturePromotion(const NewsContext& news, const std::string& url, std::string link);
    ~PicturePromotion() { close(); }
    PicturePromotion(const PicturePromotion&) = delete;
    PicturePromotion& operator=(const PicturePromotion&) = delete;

    void close();
    bool showing() const { return group_.get() != nullptr; }

private:
    void show(const std::filesystem::path& file);
    void follow();

    const NewsContext& news_;
    std::string link_;
    // Its own: closing it drops the download, the timers and the back step at once.
    engine::Scope scope_;
    engine::Ref<engine::Group> group_;
};

}  // namespace dialogs
