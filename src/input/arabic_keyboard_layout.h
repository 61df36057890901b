// The standard Arabic PC keyboard layout as seen from a Latin one: which Arabic letters a key
// types, so that a player on a Latin keyboard can type answers where the letters are printed
// on Arabic keyboards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Arabic text the key types on the Arabic layout; the key is named as the engine names keys
// ("q", "[", ";", "'", "`", ",", ".", "/"). Empty for keys that type no letter. The lam-alef
// keys ("b", and "t", "g" with shift) type two letters.
std::string_view arabicForLatinKey(std::string_view keyName, bool shift);

// The letters a key press types: a key named by an Arabic letter (the system layout is already
// Arabic) types that letter, any other key what the layout table gives. Empty for anything else.
std::vector<std::string> typedLetters(std::string_view keyName, bool shift);
