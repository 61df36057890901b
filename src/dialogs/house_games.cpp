/*
 * Works out which games the banner lists and where each one leads. HouseGames::list reads the
 * configured value, has parseHouseGames check it row by row and fills a short result from builtIn.
 * The id of a row is what a caller hands to getLink, which builds the store page from it. Both
 * builtIn and getLink choose by isiOS_, so an id only makes sense on the platform it was listed
 * for. No result is kept between calls; the configuration is read again each time.
 */
#include "dialogs/house_games.h"

#include <algorithm>
#include <array>

#include "config/app_configuration.h"
#include "dialogs/comm_follow.h"
#include "engine/base/console.h"
#include "model/ui_texts.h"
#include "ui/app_consts.h"

namespace dialogs {
namespace {

using nlohmann::json;

// The maker's store accounts and its other games: configuration content shipped with the app.
struct StoreAccount {
    const char* iosAppPage = "https://apps.apple.com/app/id";
    const char* iosProviderToken = "118000000";
    const char* androidAppPage = "https://play.google.com/store/apps/details?id=";
    const char* androidPackagePrefix = "app.fennaro.";
};

// One entry serves both platforms: iosId is the number at the end of the App Store page, androidId
// the part of the package name after androidPackagePrefix.
struct BuiltInGame {
    const char* icon;
    const char* name;
    const char* iosId;
    const char* androidId;
};
constexpr std::array<BuiltInGame, 3> otherGames{{
    {"res/ui/house/kalimat_alsir.png", "كلمة السر", "6400000101", "kalimatalsir"},
    {"res/ui/house/huroof.png", "حروف وألوان", "6400000102", "huroof"},
    {"res/ui/house/sual.png", "سؤال وجواب", "6400000103", "sualwajawab"},
}};
// Its id equals makerPageId on both platforms, which is how getLink recognises this row and
// returns the follow link instead of a store page.
constexpr BuiltInGame makerPage{"res/ui/house/fennaro.png", "فنارو", "fennaro", "fennaro"};
constexpr BuiltInGame otherEdition{"res/ui/house/tilwan_islamic.png", "تلوان الإسلامية", "6400000104",
                                   "tilwanislamic"};

constexpr std::size_t maxIdLength = 64;
// A minimum, not a limit: list() fills up to it but leaves a longer configured list whole.
constexpr std::size_t bannerTiles = 3;

// Compares plain ASCII ranges, so the result does not depend on the locale and the bytes of an
// Arabic letter in UTF-8 are refused.
bool allowedIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The icon as the list gives it, made usable: a web address (with "https:" in front of one without
// a scheme), a picture path under res/, or empty.
std::string usableIcon(const std::string& icon, const std::string& id) {
    if (isWebAddress(icon)) return icon;
    if (icon.starts_with("//")) return "https:" + icon;
    // ".." is refused wherever it stands, so "res/../a.png" cannot lead out of res/; a name such
    // as "res/a..b.png" is dropped by the same test.
    if (icon.starts_with("res/") && icon.find("..") == std::string::npos) return icon;
    if (!icon.empty())
        engine::console("house ads: the icon \"" + engine::printable(icon) + "\" of " + id +
                        " is neither a web address nor a picture under res/; a plain square instead");
    return {};
}

}  // namespace

std::string HouseGameRow::getName() const { return addGamePref ? uiTexts::singleGameName(name) : name; }

bool isWebAddress(std::string_view icon) { return icon.starts_with("https://") || icon.starts_with("http://"); }

bool HouseGameRow::iconIsWebAddress() const { return isWebAddress(icon); }

// A value means refused and carries the reason for the console line; an empty optional means the
// id may be used.
std::optional<std::string> gameIdRefusal(std::string_view id) {
    if (id.empty()) return "it is empty";
    // Counts bytes: 64 pass, 65 are refused.
    if (id.size() > maxIdLength) return "it is longer than " + std::to_string(maxIdLength) + " characters";
    if (!std::all_of(id.begin(), id.end(), allowedIdCharacter))
        return "it holds characters other than A-Z, a-z, 0-9, '_' and '-'";
    return std::nullopt;
}

std::vector<HouseGameRow> parseHouseGames(const json& list) {
    std::vector<HouseGameRow> rows;
    if (!list.is_array()) {
        engine::console("house ads: adBannerList is " + list.dump() + ", not a list; the built-in list instead");
        return rows;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& row = list[i];
        const std::string place = "house ads: row " + std::to_string(i + 1) + " of adBannerList ";
        // The order of these tests matters: the size is checked before a field is read, because
        // indexing a constant json array past its end is undefined. row[3] is reached only when
        // there are four fields.
        const bool shaped = row.is_array() && (row.size() == 3 || row.size() == 4) && row[0].is_string() &&
                            row[1].is_string() && row[2].is_string() && (row.size() == 3 || row[3].is_boolean());
        if (!shaped) {
            engine::console(place + "is not [icon, name, id, prefix flag]; left out");
            continue;
        }
        const std::string id = row[2].get<std::string>();
        if (const auto refusal = gameIdRefusal(id)) {
            engine::console(place + "is left out: its id " + json(id).dump() + " is refused (" + *refusal + ")");
            continue;
        }
        rows.push_back({usableIcon(row[0].get<std::string>(), id), row[1].get<std::string>(), id,
                        row.size() == 4 && row[3].get<bool>()});
    }
    return rows;
}

// The order counts, because list() fills from the front. At most as many of the first three games
// can be listed already as there are rows, so those three always suffice for filling; the maker's
// page and the other edition come only with the whole built-in list or from the configuration.
std::vector<HouseGameRow> HouseGames::builtIn() const {
    auto row = [this](const BuiltInGame& game, bool prefix) {
        return HouseGameRow{game.icon, game.name, isiOS_ ? game.iosId : game.androidId, prefix};
    };
    std::vector<HouseGameRow> rows;
    for (const BuiltInGame& game : otherGames) rows.push_back(row(game, true));
    rows.push_back(row(makerPage, false));
    if (configuration_.getBool(AppConfiguration::promoteIslamic)) rows.push_back(row(otherEdition, true));
    return rows;
}

std::vector<HouseGameRow> HouseGames::list() const {
    const json configured = configuration_.get(AppConfiguration::adBannerList);
    // The built-in list is returned whole here, four or five rows. An empty or unusable configured
    // list takes the path below instead and ends with three.
    if (configured == "xxx") return builtIn();
    std::vector<HouseGameRow> rows = parseHouseGames(configured);
    // The banner always shows three tiles.
    for (const HouseGameRow& extra : builtIn()) {
        if (rows.size() >= bannerTiles) break;
        // Rows are matched by id alone, and the configured row wins over the built-in one with its
        // own icon and name. Repeats within the configured list stay.
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const HouseGameRow& row) { return row.id == extra.id; });
        if (!listed) rows.push_back(extra);
    }
    return rows;
}

std::string HouseGames::getLink(const std::string& id) const {
    // Has to come before the store pages, since this id names no app. Without a follow link the
    // result is empty.
    if (id == makerPageId) return follow_.getMyNetworkLink().value_or("");
    const StoreAccount store;
    // The app's name goes into the campaign token, followed by "banner"; without a name the token
    // is just "banner".
    if (isiOS_)
        return std::string(store.iosAppPage) + id + "?pt=" + store.iosProviderToken +
               "&ct=" + std::string(app_consts::get(app_consts::appName).value_or("")) + "banner&mt=8";
    // "huroof" names the package "app.fennaro.huroof". The id is appended as it is; ids from
    // parseHouseGames hold no '?', '&' or '/', because gameIdRefusal turned those away.
    return std::string(store.androidAppPage) + store.androidPackagePrefix + id;
}

// Does not look at promoteIslamic, so the link is there even when builtIn leaves the row out.
std::string HouseGames::promotedGameLink() const { return getLink(isiOS_ ? otherEdition.iosId : otherEdition.androidId); }

std::string HouseGames::bannerCaption() const { return configuration_.getText(AppConfiguration::fennaroAdsText2); }

}  // namespace dialogs
