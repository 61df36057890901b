// The maker's own ads for its other games: a row's game picked from the house-ad list, the
// panel of game icons and the banner that slides in over a screen.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Group;
}

namespace platform {

// One of the maker's other games, as a house-ad row shows it.
struct HouseGame {
    std::string name;     // already prefixed with "لعبة " where the list asks for it
    std::string iconRes;  // a picture under the resource folder; empty: no icon
    std::string link;     // the store page
};

struct HouseAdBanner {
    float height = 450;
    int showAfter = 600;
    int hideAfter = 5000;
    float x = 0, y = 0;
    std::string from = "bottom";
    std::string textColor = "#ffffffff";
};

class HouseAds {
public:
    virtual ~HouseAds() = default;
    virtual std::optional<HouseGame> pickHouseGame() = 0;
    // The panel of house-ad icons inside `parent`, its origin at (x, y), coming in from below.
    virtual void showPanel(engine::Group& parent, float x, float y) = 0;
    virtual void showBanner(engine::Group& parent, const HouseAdBanner& banner) = 0;
};

// Desktop stand-in until the house ads are built: the list is empty, and the panel and the
// banner say on the console what they would have shown.
class ConsoleHouseAds final : public HouseAds {
public:
    std::optional<HouseGame> pickHouseGame() override { return std::nullopt; }
    void showPanel(engine::Group& parent, float x, float y) override;
    void showBanner(engine::Group& parent, const HouseAdBanner& banner) override;
};

}  // namespace platform
