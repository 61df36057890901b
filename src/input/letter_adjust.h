// Per-letter corrections of size and height for letters drawn alone on a tile: some Arabic
// letters sit high, low or small in the letters font and are evened out by a small table.
#pragma once

#include <span>
#include <string_view>

struct LetterAdjust {
    std::string_view letter;
    float sizeDelta;
    float offsetDelta;  // positive is down
};

// The table's entry for `letter`, or no correction.
LetterAdjust letterAdjustFor(std::span<const LetterAdjust> table, std::string_view letter);
