/*
 * Checks two lookups from Latin keys to Arabic letters: typedLetters gives a list of letters for a
 * key and shift state, arabicForLatinKey a single string. The first test pins chosen keys, the
 * second tries the keys in both shift states to show that no letter is out of reach.
 */
#include "input/arabic_keyboard_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ArabicKeyboardLayout, LatinKeysTypeTheLettersPrintedBesideThemOnArabicKeyboards) {
    struct Case {
        const char* key;
        bool shift;
        // Two entries when one key types a pair, as b gives ل then ا; empty when the key types
        // nothing, as with return.
        std::vector<std::string> letters;
    };
    const std::vector<Case> cases = {
        {"q", false, {"ض"}},      {"]", false, {"د"}},     {"h", false, {"ا"}}, {"h", true, {"أ"}},
        {"y", true, {"إ"}},       {"n", true, {"آ"}},      {"n", false, {"ى"}}, {"m", false, {"ة"}},
        {"x", false, {"ء"}},      {"c", false, {"ؤ"}},     {"z", false, {"ئ"}}, {"`", false, {"ذ"}},
        {";", false, {"ك"}},      {"'", false, {"ط"}},     {",", false, {"و"}}, {"/", false, {"ظ"}},
        {"b", false, {"ل", "ا"}}, {"g", true, {"ل", "أ"}}, {"q", true, {}},     {"return", false, {}},
        {"1", false, {}},         {"ب", false, {"ب"}},     {"أ", true, {"أ"}},  {"é", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typedLetters(c.key, c.shift), c.letters) << "key '" << c.key << "' shift " << c.shift;
}

TEST(ArabicKeyboardLayout, EveryLetterOfTheAlphabetHasAKey) {
    const std::vector<std::string> alphabet = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س",
                                               "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م",
                                               "ن", "ه", "و", "ي", "ة", "ى", "ء", "أ", "إ", "آ", "ؤ", "ئ"};
    // Plain one-byte characters, so the loop over char below can make a key name from each.
    const std::string keys = "`qwertyuiop[]asdfghjkl;'zxcvbnm,./";
    for (const std::string& letter : alphabet) {
        bool found = false;
        for (char key : keys)
            for (bool shift : {false, true})
                if (arabicForLatinKey(std::string(1, key), shift) == letter) found = true;
        EXPECT_TRUE(found) << letter;
    }
}

}  // namespace
