/*
 * Shows a banner of up to three randomly chosen house games, each a tappable tile that opens the
 * game's link, and also supplies single game icons to other callers. `show` builds the banner,
 * records its parts in `current_` and `tiles_` and starts the entry animation; `hide` and `remove`
 * work on those records, so they reach only the banner shown last. Icons with a web address are
 * kept as files in the temporary folder, and a plain square stands in until the picture arrives.
 * Animations and downloads finish later, so display objects are held through `Ref` and checked
 * before use.
 */
#include "dialogs/ad_banner.h"

#include <algorithm>
#include <system_error>

#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/system/url_opener.h"
#include "ui/app_consts.h"
#include "ui/colors.h"
#include "ui/comm_utils.h"

namespace dialogs {
namespace {

constexpr std::size_t tileCount = 3;
constexpr int flyInMs = 1500;
constexpr int flyOutMs = 1000;
constexpr int tileStaggerMs = 200;
constexpr float iconShare = 0.23f;

// Order is ignored because `order_`, the list compared against, is reshuffled at every `show`.
bool sameGames(const std::vector<HouseGameRow>& a, const std::vector<HouseGameRow>& b) {
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](const HouseGameRow& row) {
        return std::any_of(b.begin(), b.end(), [&row](const HouseGameRow& other) {
            return other.id == row.id && other.icon == row.icon && other.name == row.name &&
                   other.addGamePref == row.addGamePref;
        });
    });
}

std::string softFont() { return std::string(app_consts::get(app_consts::softFont).value_or("")); }

}  // namespace

AdBanner::AdBanner(engine::Scope& appScope, engine::UrlOpener& urls, HouseGames games, std::mt19937& random,
                   std::filesystem::path temporary)
    : scope_(appScope), urls_(urls), games_(std::move(games)), random_(random), temporary_(std::move(temporary)) {}

// The id becomes part of a file name, so a refused id gets no path; its icon then stays a plain
// square and nothing is downloaded.
std::optional<std::filesystem::path> AdBanner::iconFile(const std::string& id) const {
    if (const auto refusal = gameIdRefusal(id)) {
        engine::console("house ads: no icon file for the id \"" + engine::printable(id) + "\": " + *refusal);
        return std::nullopt;
    }
    return temporary_ / ("icon-" + id);
}

// The square must already have a parent. It stays where it is, and the picture joins the same
// group with the square's position and scale.
void AdBanner::fillIcon(engine::Rect& square, const std::filesystem::path& file, float size) {
    auto& picture = square.parent()->add<engine::Image>(file.string(), size, size);
    picture.name = "house_game_icon_picture";
    picture.x = square.x;
    picture.y = square.y;
    picture.xScale = square.xScale;
    picture.yScale = square.yScale;
}

// An icon that is not a web address is drawn directly as an image file. Otherwise the result is a
// group holding the square, filled at once if the file was kept earlier, or later by the download.
// Callers may position either result the same way.
engine::DisplayObject& AdBanner::getGameIcon(engine::Group& parent, const std::string& icon, const std::string& id,
                                             float size) {
    if (!icon.empty() && !isWebAddress(icon)) {
        auto& picture = parent.add<engine::Image>(icon, size, size);
        picture.name = "house_game_icon";
        return picture;
    }
    // The icon is drawn in a group of its own, so a picture that arrives later sits with it.
    auto& holder = parent.add<engine::Group>();
    holder.name = "house_game_icon";
    auto& square = holder.add<engine::Rect>(size, size);
    square.fillColor = colors::toRGB("#ffe8eef1");
    const std::optional<std::filesystem::path> file = icon.empty() ? std::nullopt : iconFile(id);
    if (!file) return holder;
    std::error_code error;
    // With the `error_code` form, a failed check does not throw; it counts as no file and leads to
    // a download.
    if (std::filesystem::is_regular_file(*file, error)) {
        fillIcon(square, *file, size);
        return holder;
    }
    // `fetching_` maps an id to the squares waiting for its picture. Only the first request starts
    // a download; later ones for the same id just join the list.
    auto [waiting, first] = fetching_.try_emplace(id);
    waiting->second.emplace_back(square);
    if (!first) return holder;
    const PictureLimits limits{.maxBytes = iconMaxBytes, .totalTimeout = std::chrono::seconds(20)};
    const bool asked = fetchPicture(scope_, "house ads: the icon of " + id, icon, *file, limits,
                                    [this, id, file = *file, size](bool kept) {
                                        // The entry goes on failure too, so a later request for
                                        // this icon can try again.
                                        auto squares = std::move(fetching_[id]);
                                        fetching_.erase(id);
                                        if (!kept) return;
                                        for (const auto& ref : squares)
                                            if (engine::Rect* s = ref.get()) fillIcon(*s, file, size);
                                    });
    // Nothing was started, so the entry must go; left behind, it would make later requests wait
    // for a picture that never comes.
    if (!asked) fetching_.erase(id);
    return holder;
}

std::optional<HouseGameRow> AdBanner::pickGame() {
    const std::vector<HouseGameRow> rows = games_.list();
    if (rows.empty()) return std::nullopt;
    // Both bounds are inclusive, and the empty list has to be turned away first because `size() -
    // 1` would wrap around.
    std::uniform_int_distribution<std::size_t> pick(0, rows.size() - 1);
    return rows[pick(random_)];
}

std::optional<platform::HouseGame> AdBanner::pickHouseGame() {
    const std::optional<HouseGameRow> row = pickGame();
    if (!row) return std::nullopt;
    return platform::HouseGame{row->getName(), row->icon, row->id, getLink(row->id)};
}

engine::DisplayObject& AdBanner::addGameIcon(engine::Group& parent, const platform::HouseGame& game, float side) {
    return getGameIcon(parent, game.icon, game.id, side);
}

void AdBanner::showPanel(engine::Group& parent, float x, float y) {
    show(parent, {.x = x, .y = y, .from = "bottom", .showAfter = 0});
}

engine::Group& AdBanner::show(engine::Group& parent, const platform::HouseAdBanner& options) {
    engine::Stage& stage = scope_.stage();
    const float W = stage.contentWidth();
    const float H = stage.contentHeight();
    auto& banner = parent.add<engine::Group>();
    banner.name = "house_ad_banner";
    banner.x = options.x;
    banner.y = options.y;
    current_ = engine::Ref<engine::Group>(banner);
    tiles_.clear();
    // Any value other than "top" means the bottom. It is remembered so that `hide` sends the tiles
    // out on the side they came from.
    fromTop_ = options.from == "top";

    auto& caption = banner.add<engine::Text>(
        games_.bannerCaption(), engine::TextStyle{softFont(), 55, 0, engine::TextAlign::center},
        colors::toRGB(colors::darkBlue));
    caption.name = "house_ad_caption";
    caption.anchorY = 1;
    caption.y = -10;
    scope_.from(caption, {.alpha = 0, .xScale = 0.1f, .yScale = 0.1f, .time = 500, .delay = 600,
                          .easing = engine::easing::outBack});

    const std::vector<HouseGameRow> rows = games_.list();
    if (!sameGames(rows, order_)) order_ = rows;
    // Tiles take the front of the shuffled list, so one banner does not use the same row twice.
    std::shuffle(order_.begin(), order_.end(), random_);

    const float side = iconShare * W;
    const float gap = 0.06f * 0.9f * W;
    const engine::Color textColor = colors::toRGB(options.textColor);
    for (std::size_t i = 0; i < std::min(tileCount, order_.size()); ++i) {
        const HouseGameRow& row = order_[i];
        auto& tile = banner.add<engine::Group>();
        tile.name = "house_ad_tile_" + std::to_string(i + 1);
        // The second tile sits on the banner's x. On a stage 1000 wide, the side is 230 and the
        // gap 54, so the tiles stand at -284, 0 and 284.
        tile.x = (static_cast<float>(i) - 1) * (side + gap);
        auto& icon = getGameIcon(tile, row.icon, row.id, side);
        icon.y = side / 2;
        auto& name = tile.add<engine::Text>(
            row.name, engine::TextStyle{softFont(), 36, side + 20, engine::TextAlign::center}, textColor);
        name.name = "house_ad_name";
        name.anchorY = 0;
        name.y = side + 10;
        // The whole tile answers a tap, name included.
        const std::string link = getLink(row.id);
        // The link is captured by value because `row` refers into `order_`, which the next `show`
        // changes.
        tile.addTapListener([this, link](const engine::TapEvent&) {
            urls_.openURL(link);
            return true;
        });
        // The name starts invisible and small, and grows only once its tile has landed.
        name.alpha = 0;
        name.xScale = name.yScale = 0.1f;
        const float off = fromTop_ ? -300 : H + 300;
        scope_.from(tile, {.y = off,
                           .time = flyInMs,
                           .delay = options.showAfter + static_cast<int>(i) * tileStaggerMs,
                           .easing = comm::utils::overShoot,
                           .onComplete = [this, nameRef = engine::Ref<engine::DisplayObject>(name)] {
                               if (engine::DisplayObject* n = nameRef.get())
                                   scope_.to(*n, {.alpha = 1, .xScale = 1, .yScale = 1, .time = 300});
                           }});
        tiles_.push_back({engine::Ref<engine::Group>(tile), engine::Ref<engine::DisplayObject>(name)});
    }
    // The delay counts from this call, not from the end of the entry. With `showAfter` 0, the
    // third tile starts at 400 ms, lands at 1900 ms and has its name fully shown at 2200 ms.
    if (options.hideAfter) hide(*options.hideAfter);
    return banner;
}

// Names start shrinking 300 ms before their tiles leave. With `delayMs` 1000 and three tiles,
// names start at 700, 900 and 1100 ms and tiles at 1000, 1200 and 1400 ms. A short delay is
// clamped so that it never becomes negative.
void AdBanner::hide(int delayMs) {
    if (!current_.get()) return;
    const float H = scope_.stage().contentHeight();
    const float out = fromTop_ ? -400 : H + 400;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const int stagger = static_cast<int>(i) * tileStaggerMs;
        if (engine::DisplayObject* name = tiles_[i].name.get())
            scope_.to(*name, {.alpha = 0, .xScale = 0.1f, .yScale = 0.1f, .time = 500,
                              .delay = std::max(0, delayMs - 300 + stagger)});
        engine::Group* tile = tiles_[i].tile.get();
        if (!tile) continue;
        // The last tile has the longest delay, so its arrival off screen ends the whole exit. The
        // callback holds its own reference to this banner, so a newer one in `current_` is not
        // removed by mistake.
        const bool last = i + 1 == tiles_.size();
        scope_.to(*tile, {.y = out,
                          .time = flyOutMs,
                          .delay = delayMs + stagger,
                          .easing = engine::easing::inBack,
                          .onComplete = [last, banner = current_] {
                              if (!last) return;
                              if (engine::Group* b = banner.get()) b->removeSelf();
                          }});
    }
    if (tiles_.empty()) remove();
}

// Takes the banner away at once, without the exit animation; calling it again does nothing.
void AdBanner::remove() {
    if (engine::Group* banner = current_.get()) banner->removeSelf();
    current_ = {};
    tiles_.clear();
}

}  // namespace dialogs
