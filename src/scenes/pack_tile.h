// The wide tile of one pack in the packs list, and of a house-ad row between the packs: the
// background with its pressed face, the icon on the left, the name in the middle and the stars
// on the right (a lock and the stars needed while the pack is closed).
#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"

class AppSettings;
struct PackInfo;

namespace platform {
struct HouseGame;
class HouseAds;
}

namespace nav {

// Sizes of a tile on a screen `contentWidth` wide.
struct PackTileSize {
    float width = 0;   // w
    float height = 0;  // h
    float left = 0;    // x0, the tile's left edge
    static PackTileSize of(float contentWidth);
};

// The two faces of a tile; the pressed one shows while a touch is held on the row.
struct TileFaces {
    engine::Image* normal = nullptr;
    engine::Image* pressed = nullptr;
    void press(bool pressed) const;
};

// Draws the pack into `row` (origin at the row's top-left corner).
TileFaces renderPack(engine::Group& row, const PackInfo& pack, bool open, int stars, float contentWidth,
                     const AppSettings& settings);

// Draws a house-ad row for `game`, its icon from `houseAds`; `adsText` is the configured line above
// the name.
TileFaces renderHouseGame(engine::Group& row, const platform::HouseGame& game, platform::HouseAds& houseAds,
                          const std::string& adsText,
                          float contentWidth, const AppSettings& settings);

}  // namespace nav
