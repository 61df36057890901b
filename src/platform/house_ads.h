// The maker's own ads for its other games: a game for a row of the packs list with its icon, the
// banner of three games that flies in over a screen, and the store page of the edition that the
// main menu promotes.
#pragma once

#include <optional>
#include <string>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

namespace platform {

// One of the maker's other games, as a house-ad row shows it.
struct HouseGame {
    std::string name;  // already after "لعبة " where the list asks for it
    std::string icon;  // a picture under the resource folder, or a web address
    std::string id;    // the store id; the icon's file name is made from it
    std::string link;  // the store page
};

struct HouseAdBanner {
    float x = 0, y = 0;          // the banner's origin: the tiles hang from it
    std::string from = "bottom";  // "top" or "bottom": the side the tiles fly in from and out to
    int showAfter = 0;            // ms before the first tile moves
    std::optional<int> hideAfter{};  // when given, the tiles fly out this many ms after
    std::string textColor = "#FF1292A3";  // the names' colour, the game's green by default
    float height = 200;
};

class HouseAds {
public:
    virtual ~HouseAds() = default;
    // A random game of the list; none when the list is empty.
    virtual std::optional<HouseGame> pickHouseGame() = 0;
    // The game's icon, side × side and centred on its position, added to `parent`.
    virtual engine::DisplayObject& addGameIcon(engine::Group& parent, const HouseGame& game, float side) = 0;
    // The banner shown at once in `parent` at (x, y), coming in from below and staying.
    virtual void showPanel(engine::Group& parent, float x, float y) = 0;
    virtual void showBanner(engine::Group& parent, const HouseAdBanner& banner) = 0;
    // The store page of the other edition of this game.
    virtual std::string promotedGameLink() = 0;
};

}  // namespace platform
