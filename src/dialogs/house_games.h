// The maker's other games that the house ads show: the configured list or the built-in one, the
// rule for the ids that name them, and the store pages they lead to.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AppConfiguration;

namespace dialogs {

class CommFollow;

// One row of the list: icon, name, id and whether the single-game row says "لعبة " first.
struct HouseGameRow {
    std::string icon;  // a picture under res/, a web address, or empty (a plain square)
    std::string name;
    std::string id;
    bool addGamePref = false;

    std::string getName() const;
    bool iconIsWebAddress() const;
};

// Whether a house game's icon is fetched from the web: it starts with "https://" or "http://".
bool isWebAddress(std::string_view icon);

// The id of the maker's own page; its link is the follow link.
inline constexpr std::string_view makerPageId = "fennaro";

// Why `id` may not name a game, or nothing: the id comes from the remote configuration and names
// a file, so only 1 to 64 of A–Z, a–z, 0–9, "_" and "-" are taken.
std::optional<std::string> gameIdRefusal(std::string_view id);

// The rows of a configured list (a list of [icon, name, id, prefix flag] rows). A row that cannot
// be used is left out with one console line; an icon that is neither a web address nor a picture
// under res/ is dropped (the row shows a plain square), and a web address without a scheme gets
// "https:" in front.
std::vector<HouseGameRow> parseHouseGames(const nlohmann::json& list);

class HouseGames {
public:
    HouseGames(const AppConfiguration& configuration, bool isiOS, CommFollow& follow)
        : configuration_(configuration), isiOS_(isiOS), follow_(follow) {}

    // The configured list, filled up to three rows from the built-in one; the built-in list when
    // none is configured ("xxx").
    std::vector<HouseGameRow> list() const;
    std::vector<HouseGameRow> builtIn() const;

    // The store page of the game `id` (the follow link for the maker's page): on iOS a campaign
    // link of the app, on Android the package under the maker's prefix. Empty when there is none.
    std::string getLink(const std::string& id) const;
    // The store page of the other edition of this game.
    std::string promotedGameLink() const;
    // The caption over the banner.
    std::string bannerCaption() const;

private:
    const AppConfiguration& configuration_;
    bool isiOS_;
    CommFollow& follow_;
};

}  // namespace dialogs
