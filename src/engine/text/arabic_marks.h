// The Arabic marks (harakat, superscript alef, Quranic annotation signs) whose presence makes a
// text need a font that places marks without advances.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

bool isArabicMark(std::uint32_t codepoint);

// Whether the UTF-8 text holds any of those marks; malformed bytes are no marks.
bool containsArabicMarks(std::string_view utf8);

}  // namespace engine
