// The key block: one letter key per keyboard letter in a grid, filled row by row from the left.
// A key is shown (tappable) or hidden (faded out and untappable from the moment it is hidden);
// cells past the last letter hold no key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/transitions.h"
#include "input/grid.h"
#include "input/letter_tile.h"

namespace engine {
class Scope;
}

struct FoundKey {
    LetterTile* key = nullptr;
    Cell cell;
};

class Keys : public engine::Group {
public:
    using ClickFn = std::function<void(int row, int col)>;

    Keys(engine::Scope& scope, float centerX, float centerY, float width, float height, int rows, int cols,
         const std::vector<std::string>& letters, const std::string& lettersFont);

    int rows() const { return grid_->rows(); }
    int cols() const { return grid_->cols(); }
    Grid& grid() const { return *grid_; }

    // Called for taps on shown keys only.
    void setClickListener(ClickFn fn) { clickListener_ = std::move(fn); }
    // The key of the cell, or null for a cell without one.
    LetterTile* getKey(Cell cell) const;
    bool isShown(Cell cell) const;
    void hideKey(Cell cell);
    // With `animate` the key fades back in over 200 ms; it is tappable again at once either way.
    void showKey(Cell cell, bool animate);
    // The first key, row by row and left to right, carrying `letter` (and shown, when asked).
    std::optional<FoundKey> findKey(std::string_view letter, bool shownOnly) const;
    // Every key flies to its place from one content height below the middle of the block.
    void animateIn();

private:
    int indexOf(Cell cell) const;  // 0-based key index, or -1

    engine::Scope& scope_;
    Grid* grid_;
    std::vector<bool> shown_;                  // by key index
    std::vector<engine::TransitionId> fades_;  // by key index; a fly-in is left running
    ClickFn clickListener_;
};
