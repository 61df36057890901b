/*
 * Handles UTF-8 text by whole characters instead of bytes. Counting, splitting and cutting share
 * one walk, `forEachChar`, whose callback returns false to stop early. A byte that starts no
 * well-formed sequence passes as a character of its own, so the walk keeps advancing and drops
 * nothing.
 */
#include "model/string_utils.h"

namespace stringUtils {
namespace {

bool isBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f';
}

// Length of the well-formed sequence starting at `pos`, or 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    // In UTF-8, 0xC0, 0xC1 and bytes above 0xF4 start no character, and 0x80 to 0xBF only continue
    // one; all of them keep length 1.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A sequence cut off by the end of the text is taken byte by byte, which also keeps the loop
    // below within bounds.
    if (length == 1 || pos + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

template <class Fn>
void forEachChar(std::string_view text, Fn&& fn) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = sequenceLength(text, pos);
        if (!fn(text.substr(pos, length))) return;
        pos += length;
    }
}

}  // namespace

std::vector<std::string> strToArr(std::string_view text) {
    std::vector<std::string> letters;
    forEachChar(text, [&](std::string_view letter) {
        letters.emplace_back(letter);
        return true;
    });
    return letters;
}

int strLen(std::string_view text) {
    int count = 0;
    forEachChar(text, [&](std::string_view letter) {
        if (!(letter.size() == 1 && isBlank(static_cast<unsigned char>(letter[0])))) ++count;
        return true;
    });
    return count;
}

// Positions count from 1. Zero, a negative position or one past the end gives an empty string.
std::string charAt(std::string_view text, int i) {
    std::string found;
    int index = 0;
    forEachChar(text, [&](std::string_view letter) {
        if (++index < i) return true;
        if (index == i) found = letter;
        return false;
    });
    return found;
}

std::string removeBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    // Going byte by byte cannot split a character: the blanks are ASCII, and the bytes of longer
    // UTF-8 sequences are all 0x80 or above.
    for (const char byte : text) {
        if (!isBlank(static_cast<unsigned char>(byte))) kept.push_back(byte);
    }
    return kept;
}

int charCount(std::string_view text) {
    int count = 0;
    forEachChar(text, [&](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::string firstChars(std::string_view text, int count) {
    std::size_t end = 0;
    int taken = 0;
    forEachChar(text, [&](std::string_view letter) {
        // A count of zero or less stops at once and gives an empty string.
        if (taken >= count) return false;
        ++taken;
        end += letter.size();
        return true;
    });
    return std::string(text.substr(0, end));
}

}  // namespace stringUtils
