#include "engine/text/arabic_marks.h"

namespace engine {

bool isArabicMark(std::uint32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) ||
           (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

bool containsArabicMarks(std::string_view utf8) {
    // All of them are two-byte sequences led by 0xD9 or 0xDB, and a lead byte never occurs
    // inside another sequence, so the bytes can be read pairwise without decoding the rest.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((lead != 0xD9 && lead != 0xDB) || (next & 0xC0) != 0x80) continue;
        if (isArabicMark((std::uint32_t(lead & 0x1F) << 6) | (next & 0x3F))) return true;
    }
    return false;
}

}  // namespace engine
