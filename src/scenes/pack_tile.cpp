/*
 * Builds one row of the packs list, either a pack or a house game, by adding images and texts to a
 * group the caller supplies. Both renderers take their geometry from PackTileSize::of, so the
 * layout follows the content width, and both get their background faces from the same helper. The
 * TileFaces they return point at images inside the row: the caller swaps them with press and must
 * not use them once those images are gone.
 */
#include "scenes/pack_tile.h"

#include <algorithm>

#include "engine/display/text.h"
#include "model/pack_info.h"
#include "platform/house_ads.h"
#include "storage/app_settings.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"

namespace nav {
namespace {

constexpr float starBoxHalfWidth = 0.078f;  // of the tile's width: the box drawn around the stars
constexpr float textGap = 8;

// Both images get the same size and centre, so swapping the faces does not shift the tile. The
// pressed one starts hidden, which matches press(false).
TileFaces addFaces(engine::Group& row, const PackTileSize& size, const char* normal, const char* pressed) {
    TileFaces faces;
    for (auto [path, face] : {std::pair{normal, &faces.normal}, std::pair{pressed, &faces.pressed}}) {
        auto& image = row.add<engine::Image>(path, size.width, size.height);
        image.x = size.left + size.width / 2;
        image.y = size.height / 2;
        *face = &image;
    }
    faces.pressed->isVisible = false;
    return faces;
}

engine::Text& addText(engine::Group& row, std::string text, std::string font, float size, float x, float y) {
    auto& label = row.add<engine::Text>(
        std::move(text), engine::TextStyle{std::move(font), size, 0, engine::TextAlign::center});
    label.x = x;
    label.y = y;
    return label;
}

}  // namespace

// The height follows the width at a fixed ratio, and what is left of the width is split evenly. On
// a content width of 800 the tile is 774 wide and about 169 high, with its left edge at 13.
PackTileSize PackTileSize::of(float contentWidth) {
    PackTileSize size;
    size.width = 0.9675f * contentWidth;
    size.height = 0.21834625322997417f * size.width;
    size.left = (contentWidth - size.width) / 2;
    return size;
}

// The null checks let a default-made TileFaces, which has no images yet, be pressed without
// effect.
void TileFaces::press(bool on) const {
    if (normal) normal->isVisible = !on;
    if (pressed) pressed->isVisible = on;
}

TileFaces renderPack(engine::Group& row, const PackInfo& pack, bool open, int stars, float contentWidth,
                     const AppSettings& settings) {
    const PackTileSize size = PackTileSize::of(contentWidth);
    const float half = size.height / 2;
    TileFaces faces =
        open ? addFaces(row, size, "res/ui/pack_bg.png", "res/ui/pack_bg_down.png")
             : addFaces(row, size, "res/ui/pack_bg_locked.png", "res/ui/pack_bg_locked_down.png");
    auto& icon = row.add<engine::Image>(open ? "res/ui/pack_play.png" : "res/ui/pack_lock.png");
    icon.name = "pack_icon";
    icon.x = size.left + 0.12f * size.width;
    icon.y = half;
    auto& name = addText(row, pack.name, settings.getText(AppSettings::fontKey), 45, contentWidth / 2, half);
    name.name = "pack_name";

    // Three stars per level make a pack full: with 9 levels an open pack reads "20/27" and
    // switches to the full picture at 27. A closed pack ignores `stars` and shows the empty star
    // over its opening limit.
    const int allStars = 3 * pack.numOfLevels;
    const char* starImage = !open               ? "res/ui/starEmpty.png"
                            : stars >= allStars ? "res/ui/pack_3stars.png"
                                                : "res/ui/pack_star.png";
    auto& star = row.add<engine::Image>(starImage);
    star.name = "pack_star";
    star.x = size.left + 0.9f * size.width;
    star.y = 0.65f * half;
    const std::string number =
        open ? std::to_string(stars) + "/" + std::to_string(allStars) : std::to_string(pack.openLimit);
    auto& count =
        addText(row, number, settings.getText(AppSettings::lightNumbersFont), 48, star.x, 1.35f * half);
    count.name = "pack_stars";
    // "27/27" stays inside the star box, and the name, centred, between the icon and that box.
    const float boxHalf = starBoxHalfWidth * size.width;
    comm::utils::fitText(count, 2 * boxHalf - 2 * textGap, 0.7f * half);
    const float iconRight = icon.x + icon.width() / 2;
    // The name is centred on the content, so the narrower side sets the room for both halves. At a
    // width of 800 the right side gives 709.6 - 60.4 - 400, about 249, less the gap of 8.
    const float halfRoom =
        std::min(contentWidth / 2 - iconRight, star.x - boxHalf - contentWidth / 2) - textGap;
    comm::utils::fitText(name, 2 * halfRoom, 0.8f * size.height);
    return faces;
}

TileFaces renderHouseGame(engine::Group& row, const platform::HouseGame& game, platform::HouseAds& houseAds,
                          const std::string& adsText,
                          float contentWidth, const AppSettings& settings) {
    const PackTileSize size = PackTileSize::of(contentWidth);
    const float half = size.height / 2;
    TileFaces faces = addFaces(row, size, "res/ui/pack_bg.png", "res/ui/pack_bg_down.png");
    auto& play = row.add<engine::Image>("res/ui/pack_play.png");
    play.x = size.left + 0.12f * size.width;
    play.y = half;
    play.rotation = 90;
    engine::DisplayObject& icon = houseAds.addGameIcon(row, game, 0.76f * size.height);
    icon.x = size.left + 0.9f * size.width;
    icon.y = half;
    const std::string font = settings.getText(AppSettings::fontKey);
    // A single space counts as no line, the same as empty text; the name then stays in the middle
    // instead of moving 10 down.
    const bool withLine = !adsText.empty() && adsText != " ";
    addText(row, game.name, font, 45, contentWidth / 2, half + (withLine ? 10 : 0)).name = "house_game_name";
    if (withLine) {
        // The text shrinks at half the rate of the screen: the factor is 1 at a width of 800 and
        // 0.75 at 400, giving sizes 36 and 27.
        const float factor = 0.5f + 0.5f * contentWidth / 800;
        auto& line = addText(row, adsText, font, 36 * factor, contentWidth / 2, 0);
        line.color = colors::toRGB("#ff0a78b7");
        // Its height counted as one line of type (1.25 × its size): the measured box of our fonts
        // is nearly twice the size and would put the line over the name.
        line.y = 0.8f * 1.25f * line.style().size * factor;
        line.name = "house_game_ads_line";
    }
    row.alpha = 0.85f;
    return faces;
}

}  // namespace nav
