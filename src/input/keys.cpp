/*
 * Builds a grid of letter tiles and tracks which of them can be used. shown_ and fades_ run
 * parallel to the grid's tiles, and indexOf translates a cell into their index. hideKey and
 * showKey change shown_ at once and let the alpha follow, so taps and searches go by the flag and
 * not by what is still visible. A hidden key keeps its tile and its cell.
 */
#include "input/keys.h"

#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace {
constexpr int fadeMs = 200;
constexpr int flyInMs = 800;
}  // namespace

Keys::Keys(engine::Scope& scope, float centerX, float centerY, float width, float height, int rows, int cols,
           const std::vector<std::string>& letters, const std::string& lettersFont)
    : scope_(scope) {
    grid_ = &Grid::newInArea(scope.stage(), *this,
                             {.centerX = centerX,
                              .centerY = centerY,
                              .rows = rows,
                              .cols = cols,
                              .width = width,
                              .height = height,
                              .cellAspectRatio = 1,
                              .rowPadding = 10,
                              .colPadding = 10});
    // Taken from the grid and not from the arguments, because the grid raises rows and columns
    // below 1 to 1.
    const std::size_t capacity = static_cast<std::size_t>(grid_->rows()) * grid_->cols();
    if (letters.size() > capacity)
        engine::console("keys: " + std::to_string(letters.size()) + " letters for " +
                        std::to_string(capacity) + " keys, the last " +
                        std::to_string(letters.size() - capacity) + " left out");
    for (std::size_t i = 0; i < letters.size() && i < capacity; ++i)
        grid_->addTile<LetterTile>(letters[i], grid_->getCellWidth(), grid_->getCellHight(), false,
                                   lettersFont);
    // Sized after the tiles are added, so that each tile has one entry; indexOf uses this size as
    // its bound.
    shown_.assign(grid_->numTiles(), true);
    fades_.assign(grid_->numTiles(), {});
    grid_->layoutCells();
    grid_->setTapListener([this](int row, int col) {
        // A hidden key is still a tile, so the grid reports taps on it and they are dropped here.
        // The listener is copied because it may replace itself while running.
        if (!isShown({row, col}) || !clickListener_) return;
        ClickFn fn = clickListener_;
        fn(row, col);
    });
}

// With 6 columns and 10 letters, cell {2, 4} gives 10 - 1 = 9, the last key, and {2, 5} gives 10,
// which is past the end and returns -1.
int Keys::indexOf(Cell cell) const {
    if (!insideGrid(cell, grid_->rows(), grid_->cols())) return -1;
    const int index = grid_->cellIndex(cell.row, cell.col) - 1;
    return index < static_cast<int>(shown_.size()) ? index : -1;
}

// The cast relies on the grid holding nothing but LetterTile objects, as the constructor adds
// them; a tile of another type added through grid() would break it.
LetterTile* Keys::getKey(Cell cell) const { return static_cast<LetterTile*>(grid_->getTileAt(cell)); }

bool Keys::isShown(Cell cell) const {
    const int index = indexOf(cell);
    return index >= 0 && shown_[index] && getKey(cell);
}

void Keys::hideKey(Cell cell) {
    const int index = indexOf(cell);
    LetterTile* key = getKey(cell);
    if (index < 0 || !key) return;
    shown_[index] = false;
    // Stops the earlier fade first, or a fade-in still running would pull the alpha against this
    // one.
    scope_.cancel(fades_[index]);
    fades_[index] = scope_.to(*key, {.alpha = 0, .time = fadeMs});
}

void Keys::showKey(Cell cell, bool animate) {
    const int index = indexOf(cell);
    LetterTile* key = getKey(cell);
    if (index < 0 || !key) return;
    shown_[index] = true;
    scope_.cancel(fades_[index]);
    // Clears the stored id, since the branch without animation starts no transition to replace it.
    fades_[index] = {};
    if (animate) {
        fades_[index] = scope_.to(*key, {.alpha = 1, .time = fadeMs});
    } else {
        key->alpha = 1;
    }
}

std::optional<FoundKey> Keys::findKey(std::string_view letter, bool shownOnly) const {
    for (int row = 1; row <= grid_->rows(); ++row) {
        for (int col = 1; col <= grid_->cols(); ++col) {
            LetterTile* key = getKey({row, col});
            // Compares whole strings, so different hamza forms of a letter do not match each
            // other.
            if (!key || key->getLetter() != letter) continue;
            if (shownOnly && !isShown({row, col})) continue;
            return FoundKey{key, {row, col}};
        }
    }
    return std::nullopt;
}

void Keys::animateIn() {
    for (int row = 1; row <= grid_->rows(); ++row) {
        for (int col = 1; col <= grid_->cols(); ++col) {
            if (LetterTile* key = getKey({row, col}))
                scope_.from(*key, {.x = 0, .y = scope_.stage().contentHeight(), .time = flyInMs});
        }
    }
}
