// The house-ad banner: three of the maker's other games, icon and name, that fly in from an edge
// of the screen, stay, and fly out again; a tap on one opens its store page. Also the single game
// of a packs-list row and the game icons, which are pictures of the resources or downloaded once
// into the temporary folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dialogs/house_games.h"
#include "dialogs/picture_download.h"
#include "engine/display/display_object.h"
#include "platform/house_ads.h"

namespace engine {
class Group;
class Rect;
class Scope;
class Stage;
class UrlOpener;
}  // namespace engine

namespace dialogs {

class AdBanner final : public platform::HouseAds {
public:
    static constexpr std::size_t iconMaxBytes = 512 * 1024;

    // Works on `appScope` (each banner goes with the screen that holds it); downloaded icons go to
    // `temporary`.
    AdBanner(engine::Scope& appScope, engine::UrlOpener& urls, HouseGames games, std::mt19937& random,
             std::filesystem::path temporary);

    // Builds and shows a banner in `parent` and remembers it as the current one.
    engine::Group& show(engine::Group& parent, const platform::HouseAdBanner& options);
    // Flies the current banner's tiles out, starting after `delayMs`, then removes it.
    void hide(int delayMs = 0);
    // Removes the current banner at once.
    void remove();
    // A random row of the list; none when the list is empty.
    std::optional<HouseGameRow> pickGame();
    // The game's icon, size × size, in `parent`: a picture of the resources, or a square that
    // the downloaded picture fills (at once when it was fetched before).
    engine::DisplayObject& getGameIcon(engine::Group& parent, const std::string& icon, const std::string& id,
                                       float size);
    std::string getLink(const std::string& id) const { return games_.getLink(id); }
    // The file an icon of the game `id` is kept in; none for an id that may not name a file.
    std::optional<std::filesystem::path> iconFile(const std::string& id) const;

    // platform::HouseAds
    std::optional<platform::HouseGame> pickHouseGame() override;
    engine::DisplayObject& addGameIcon(engine::Group& parent, const platform::HouseGame& game, float side) override;
    void showPanel(engine::Group& parent, float x, float y) override;
    void showBanner(engine::Group& parent, const platform::HouseAdBanner& banner) override { show(parent, banner); }
    std::string promotedGameLink() override { return games_.promotedGameLink(); }

private:
    struct Tile {
        engine::Ref<engine::Group> tile;
        engine::Ref<engine::DisplayObject> name;
    };
    void fillIcon(engine::Rect& square, const std::filesystem::path& file, float size);

    engine::Scope& scope_;
    engine::UrlOpener& urls_;
    HouseGames games_;
    std::mt19937& random_;
    std::filesystem::path temporary_;
    // The list in the order of the last shuffle; read afresh when the configured list changes.
    std::vector<HouseGameRow> order_;
    engine::Ref<engine::Group> current_;
    std::vector<Tile> tiles_;
    bool fromTop_ = false;
    // Icons being fetched, by id: the squares waiting for each.
    std::map<std::string, std::vector<engine::Ref<engine::Rect>>> fetching_;
};

}  // namespace dialogs
