#include "model/pack_info.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// One row of the fixed pack table, in pack-number order.
struct PackRow {
    std::string_view name;  // ordinal, completed by "المجموعة " into the display name
    int length = 9;
    int openLimit = 0;
};

constexpr std::array<PackRow, 28> kPackTable{{
    {"الأولى", 9, 0},         // pack 1
    {"الثانية", 9, 18},       // pack 2
    {"الثالثة", 9, 35},       // pack 3
    {"الرابعة", 9, 55},       // pack 4
    {"الخامسة", 9, 75},       // pack 5
    {"السادسة", 9, 95},       // pack 6
    {"السابعة", 9, 120},      // pack 7
    {"الثامنة", 9, 142},      // pack 8
    {"التاسعة", 9, 165},      // pack 9
    {"العاشرة", 9, 185},      // pack 10
    {"الحادية عشر", 9, 205},  // pack 11
    {"الثانية عشر", 9, 226},  // pack 12
    {"الثالثة عشر", 9, 250},  // pack 13
    {"الرابعة عشر", 9, 277},  // pack 14
    {"الخامسة عشر", 9, 303},  // pack 15
    {"السادسة عشر", 9, 329},  // pack 16
    {"السابعة عشر", 9, 355},  // pack 17
    {"الثامنة عشر", 9, 381},  // pack 18
    {"التاسعة عشر", 9, 408},  // pack 19
    {"العشرون", 9, 501},      // pack 20
    {"21", 9, 527},           // pack 21
    {"22", 9, 555},           // pack 22
    {"23", 9, 583},           // pack 23
    {"24", 9, 610},           // pack 24
    {"25", 9, 640},           // pack 25
    {"26", 9, 670},           // pack 26
    {"27", 9, 700},           // pack 27
    {"28", 9, 729},           // pack 28
}};

constexpr std::string_view kPackNamePrefix = "المجموعة ";

}  // namespace

std::vector<PackInfo> buildPacks(int numOfLevels) {
    std::vector<PackInfo> packs;
    int start = 1;
    for (std::size_t k = 0; k < kPackTable.size() && start <= numOfLevels; ++k) {
        const PackRow& row = kPackTable[k];
        const int end = std::min(start + row.length - 1, numOfLevels);
        packs.push_back({static_cast<int>(k) + 1, std::string(kPackNamePrefix) + std::string(row.name), start,
                         end, end - start + 1, row.openLimit});
        start += row.length;
    }
    return packs;
}

bool packIsOpen(const PackInfo& pack, int totalStars, int maxSolvedLevel, bool allOpen) {
    if (allOpen) return true;
    return totalStars >= pack.openLimit && maxSolvedLevel >= pack.startLevel - 1;
}
