#include "model/pack_info.h"

#include <algorithm>
#include <array>

#include "model/ui_texts.h"

namespace {

// One row of the fixed pack table, in pack-number order.
struct PackRow {
    int length = 9;
    int openLimit = 0;
};

constexpr std::array<PackRow, 28> kPackTable{{
    {9, 0},    // pack 1
    {9, 18},   // pack 2
    {9, 35},   // pack 3
    {9, 55},   // pack 4
    {9, 75},   // pack 5
    {9, 95},   // pack 6
    {9, 120},  // pack 7
    {9, 142},  // pack 8
    {9, 165},  // pack 9
    {9, 185},  // pack 10
    {9, 205},  // pack 11
    {9, 226},  // pack 12
    {9, 250},  // pack 13
    {9, 277},  // pack 14
    {9, 303},  // pack 15
    {9, 329},  // pack 16
    {9, 355},  // pack 17
    {9, 381},  // pack 18
    {9, 408},  // pack 19
    {9, 501},  // pack 20
    {9, 527},  // pack 21
    {9, 555},  // pack 22
    {9, 583},  // pack 23
    {9, 610},  // pack 24
    {9, 640},  // pack 25
    {9, 670},  // pack 26
    {9, 700},  // pack 27
    {9, 729},  // pack 28
}};

}  // namespace

std::vector<PackInfo> buildPacks(int numOfLevels) {
    std::vector<PackInfo> packs;
    int start = 1;
    for (std::size_t k = 0; k < kPackTable.size() && start <= numOfLevels; ++k) {
        const PackRow& row = kPackTable[k];
        const int end = std::min(start + row.length - 1, numOfLevels);
        packs.push_back({static_cast<int>(k) + 1, uiTexts::packName(static_cast<int>(k) + 1), start, end,
                         end - start + 1, row.openLimit});
        start += row.length;
    }
    return packs;
}

bool packIsOpen(const PackInfo& pack, int totalStars, int maxSolvedLevel, bool allOpen) {
    if (allOpen) return true;
    return totalStars >= pack.openLimit && maxSolvedLevel >= pack.startLevel - 1;
}
