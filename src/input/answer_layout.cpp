#include "input/answer_layout.h"

#include <algorithm>
#include <cmath>

#include "model/string_utils.h"

AnswerEntryLayout layoutAnswerEntry(float contentWidth, float contentHeight, float questionBottom,
                                    float safeAreaBottom, int letterCount, float scale) {
    AnswerEntryLayout layout;
    layout.holderHeight = 100 * scale;
    layout.holderWidth = contentWidth - 60;
    layout.holderCenterX = contentWidth / 2;
    layout.holderCenterY = questionBottom + 55 + layout.holderHeight / 2;
    layout.holderBottom = layout.holderCenterY + layout.holderHeight / 2;
    layout.keyRows = 2;
    layout.keyCols = std::max((std::max(letterCount, 0) + 1) / 2, 6);
    layout.keysWidth = std::min(0.92f * contentWidth, 800.0f);
    layout.keysHeight = contentHeight - 16 - layout.holderBottom - safeAreaBottom;
    layout.keysCenterX = contentWidth / 2;
    layout.keysCenterY = layout.holderBottom + layout.keysHeight / 2 - 2;
    return layout;
}

std::vector<std::string> buildKeybordLetters(std::string_view answer, std::string_view extra,
                                             std::mt19937& random) {
    std::vector<std::string> letters = stringUtils::strToArr(stringUtils::removeBlanks(answer));
    for (std::string& letter : stringUtils::strToArr(extra)) letters.push_back(std::move(letter));
    std::shuffle(letters.begin(), letters.end(), random);
    return letters;
}
