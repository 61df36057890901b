// Where the puzzle screen puts the answer places and the keys, and which letters the keys carry.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

struct AnswerEntryLayout {
    float holderCenterX = 0;
    float holderCenterY = 0;
    float holderWidth = 0;
    float holderHeight = 0;
    float holderBottom = 0;
    int keyRows = 2;
    int keyCols = 6;
    float keysCenterX = 0;
    float keysCenterY = 0;
    float keysWidth = 0;
    float keysHeight = 0;
};

// The holder sits 55 units under the question (and its hint bar); the keys fill the rest of
// the screen above the bottom inset, in two rows of at least six keys.
AnswerEntryLayout layoutAnswerEntry(float contentWidth, float contentHeight, float questionBottom,
                                    float safeAreaBottom, int letterCount, float scale);

// The answer's letters without its blanks, then the extra letters, shuffled.
std::vector<std::string> buildKeybordLetters(std::string_view answer, std::string_view extra,
                                             std::mt19937& random);

// The number of letters of each word of the answer, in answer order.
std::vector<int> answerWordLengths(std::string_view answer);
