/*
 * Turns the name of a pressed key into the Arabic letters it types. typedLetters first tests
 * whether the name is itself an Arabic letter; if not, it looks the name up in a constant table
 * through arabicForLatinKey and splits the text found into letters. No state is kept between
 * calls.
 */
#include "input/arabic_keyboard_layout.h"

#include <algorithm>
#include <array>

#include "model/string_utils.h"

namespace {

struct KeyLetters {
    std::string_view key;
    std::string_view plain;
    std::string_view shifted;  // empty: the shifted key types no letter
};

// One keyboard row a line, from the top.
// clang-format off
constexpr std::array<KeyLetters, 34> layout{{
    {"`", "ذ", ""},
    {"q", "ض", ""}, {"w", "ص", ""}, {"e", "ث", ""}, {"r", "ق", ""}, {"t", "ف", "لإ"}, {"y", "غ", "إ"},
    {"u", "ع", ""}, {"i", "ه", ""}, {"o", "خ", ""}, {"p", "ح", ""}, {"[", "ج", ""}, {"]", "د", ""},
    {"a", "ش", ""}, {"s", "س", ""}, {"d", "ي", ""}, {"f", "ب", ""}, {"g", "ل", "لأ"}, {"h", "ا", "أ"},
    {"j", "ت", ""}, {"k", "ن", ""}, {"l", "م", ""}, {";", "ك", ""}, {"'", "ط", ""},
    {"z", "ئ", ""}, {"x", "ء", ""}, {"c", "ؤ", ""}, {"v", "ر", ""}, {"b", "لا", "لآ"}, {"n", "ى", "آ"},
    {"m", "ة", ""}, {",", "و", ""}, {".", "ز", ""}, {"/", "ظ", ""},
}};
// clang-format on

// A letter of the Arabic alphabet, hamza forms included (U+0621 to U+064A).
bool isArabicLetter(std::string_view letter) {
    // Works on the UTF-8 bytes: letters of this range take exactly two. For "ا" the bytes D8 A7
    // give 0x18 << 6 | 0x27 = 0x627, which is in range.
    if (letter.size() != 2) return false;
    const auto lead = static_cast<unsigned char>(letter[0]);
    const auto trail = static_cast<unsigned char>(letter[1]);
    if ((trail & 0xC0) != 0x80) return false;
    const unsigned code = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    return (lead & 0xE0) == 0xC0 && code >= 0x0621 && code <= 0x064A;
}

}  // namespace

// The view returned is empty or points into the constant table, so it stays valid after the call.
std::string_view arabicForLatinKey(std::string_view keyName, bool shift) {
    const auto found = std::find_if(layout.begin(), layout.end(),
                                    [keyName](const KeyLetters& entry) { return entry.key == keyName; });
    if (found == layout.end()) return {};
    return shift ? found->shifted : found->plain;
}

std::vector<std::string> typedLetters(std::string_view keyName, bool shift) {
    if (isArabicLetter(keyName)) return {std::string(keyName)};
    return stringUtils::strToArr(arabicForLatinKey(keyName, shift));
}
