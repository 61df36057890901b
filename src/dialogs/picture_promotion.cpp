/*
 * Shows a downloaded picture as an overlay, with the link as the way out at each step that fails.
 * The constructor starts the download, its callback calls show, and show builds the veil, the
 * picture and the close mark in one group. From there follow opens the link and closes, while
 * close only takes the overlay down. The download, the animations and the back step all hang on
 * scope_, so closing it ends them together.
 */
#include "dialogs/picture_promotion.h"

#include "dialogs/picture_download.h"
#include "engine/base/console.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/net/http.h"
#include "engine/render/png_io.h"
#include "engine/scene/stage.h"
#include "ui/colors.h"
#include "ui/img_utils.h"

namespace dialogs {

PicturePromotion::PicturePromotion(const NewsContext& news, const std::string& url, std::string link)
    : news_(news), link_(std::move(link)), scope_(news.stage) {
    if (!engine::net::isSecureOrLoopback(url)) {
        engine::console("news: the promotion picture " + engine::printable(url) + " is not an https address; its link opens instead");
        openLink(news_.urls, link_);
        return;
    }
    const std::filesystem::path file = news_.temporary / fileName;
    // The callback uses `this`, which holds because the destructor closes scope_ and drops a
    // download still under way.
    const bool asked = fetchPicture(scope_, "news: the promotion picture", url, file,
                                    {.maxBytes = maxBytes, .totalTimeout = std::chrono::seconds(30)},
                                    [this, file](bool kept) {
                                        if (kept)
                                            show(file);
                                        else
                                            openLink(news_.urls, link_);
                                    });
    // fetchPicture does not call back when it returns false, so the link opens once and not twice.
    if (!asked) openLink(news_.urls, link_);
}

void PicturePromotion::show(const std::filesystem::path& file) {
    const auto pixels = engine::readPngSize(file);
    if (!pixels) {
        openLink(news_.urls, link_);
        return;
    }
    engine::Stage& stage = news_.stage;
    const float W = stage.contentWidth();
    const float H = stage.contentHeight();
    // The group sits at the middle of the screen, so its children's positions count from there.
    auto& group = stage.overlayLayer().add<engine::Group>();
    group.name = "news_picture";
    group.x = W / 2;
    group.y = H / 2;
    group_ = engine::Ref<engine::Group>(group);

    auto& veil = group.add<engine::Rect>(W, H);
    veil.name = "news_picture_veil";
    veil.fillColor = engine::Color::black();
    veil.alpha = 0;
    scope_.to(veil, {.alpha = 0.6f, .time = 500});
    veil.addTouchListener([](const engine::TouchEvent&) { return true; });

    // Scaled by the width when the picture is relatively wider than the box, else by the height.
    const float boxW = 0.8f * W, boxH = 0.7f * H;
    // On a 1000 by 2000 stage the box is 800 by 1400. A 1600 by 1400 picture is scaled by 0.5 to
    // 800 by 700, and a 700 by 2800 one by 0.5 to 350 by 1400.
    const float scale = imgUtils::fitScale(static_cast<float>(pixels->first), static_cast<float>(pixels->second),
                                           boxW, boxH);
    const float width = static_cast<float>(pixels->first) * scale;
    const float height = static_cast<float>(pixels->second) * scale;
    auto& picture = group.add<engine::Image>(file.string(), width, height);
    picture.name = "news_picture_image";
    picture.addTouchListener([](const engine::TouchEvent&) { return true; });
    picture.addTapListener([this](const engine::TapEvent&) {
        follow();
        return true;
    });
    // A tap beside the picture follows the link too; only the close mark and the back key leave
    // without it.
    veil.addTapListener([this](const engine::TapEvent&) {
        follow();
        return true;
    });

    auto& mark = group.add<engine::Image>("res/ui/popup-close.png");
    mark.name = "news_picture_close";
    mark.tint = engine::Color::grey(0.05f);
    // Puts the mark 10 units inside the top right corner: with a picture 800 wide and a mark 40
    // wide, x is 400 - 20 - 10 = 370 and its right edge lies at 390.
    mark.x = width / 2 - mark.width() / 2 - 10;
    mark.y = -height / 2 + mark.height() / 2 + 10;
    mark.alpha = 0;
    scope_.to(mark, {.alpha = 1, .time = 800, .delay = 1500});
    imgUtils::addTouchArea(news_.sounds, {.object = mark,
                                          .widthMult = 1.8f,
                                          .heightMult = 1.4f,
                                          .onTap = [this] { close(); },
                                          .parent = group})
        .name = "news_picture_close_area";

    scope_.setOverlayOnBack([this] {
        close();
        return true;
    });
    scope_.from(group, {.xScale = 2, .yScale = 2, .time = 800, .delay = 200, .easing = engine::easing::inCirc});
    // Hidden until the 200 ms delay is over, so the group is first seen as it starts shrinking
    // from double size.
    group.alpha = 0;
    scope_.to(group, {.alpha = 1, .time = 200, .delay = 200});
}

void PicturePromotion::follow() {
    openLink(news_.urls, link_);
    close();
}

// Can run twice, from a tap and again from the destructor; group_ is empty the second time, so the
// group is removed once.
void PicturePromotion::close() {
    scope_.close();
    if (engine::Group* group = group_.get()) group->removeSelf();
    group_ = {};
}

}  // namespace dialogs
