// Letter functions for answers and extra letters: a text is split into letters by UTF-8 code
// points, so a blank is one letter and every Arabic letter (two bytes) is one letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stringUtils {

// The letters of `text` in order, blanks included. A byte that does not start a complete,
// well-formed UTF-8 sequence is a letter of its own, so a damaged text never shifts or
// swallows the letters after it.
std::vector<std::string> strToArr(std::string_view text);

// The number of letters of `text`, white space not counted.
int strLen(std::string_view text);

// The i-th letter of `text` (from 1, blanks counted as in strToArr); empty when there is none.
std::string charAt(std::string_view text, int i);

// `text` without its white space.
std::string removeBlanks(std::string_view text);

// The number of Unicode characters of `text`, white space included.
int charCount(std::string_view text);

// The first `count` Unicode characters of `text`.
std::string firstChars(std::string_view text, int count);

}  // namespace stringUtils
