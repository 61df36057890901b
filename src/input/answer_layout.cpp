/*
 * Splits the space below the question between the answer places and the keys, and prepares the
 * letters and word lengths that go into them. The layout works downwards: the holder hangs from
 * the question's bottom edge, and the keys take what remains above the bottom inset. The functions
 * keep no state; the shuffle draws on the caller's generator and advances it.
 */
#include "input/answer_layout.h"

#include <algorithm>
#include <cmath>

#include "model/string_utils.h"

namespace {

constexpr float keysGap = 14;
constexpr float bottomMargin = 28;

}  // namespace

AnswerEntryLayout layoutAnswerEntry(float contentWidth, float contentHeight, float questionBottom,
                                    float safeAreaBottom, int letterCount, float scale) {
    AnswerEntryLayout layout;
    layout.holderHeight = 100 * scale;
    layout.holderWidth = contentWidth - 60;
    layout.holderCenterX = contentWidth / 2;
    layout.holderCenterY = questionBottom + 55 + layout.holderHeight / 2;
    layout.holderBottom = layout.holderCenterY + layout.holderHeight / 2;
    layout.keyRows = 2;
    // Half the letters, rounded up, so that two rows hold them all: 13 letters give 7 columns,
    // while 12 or fewer give the minimum of 6.
    layout.keyCols = std::max((std::max(letterCount, 0) + 1) / 2, 6);
    layout.keysWidth = std::min(0.92f * contentWidth, 800.0f);
    // A gap under the answer places and a margin above the screen's bottom edge, so that neither
    // the places nor the edge touch a row of keys on the shortest screens.
    const float keysTop = layout.holderBottom + keysGap * scale;
    const float keysBottom = contentHeight - bottomMargin * scale - safeAreaBottom;
    layout.keysHeight = keysBottom - keysTop;
    layout.keysCenterX = contentWidth / 2;
    layout.keysCenterY = (keysTop + keysBottom) / 2;
    return layout;
}

std::vector<std::string> buildKeybordLetters(std::string_view answer, std::string_view extra,
                                             std::mt19937& random) {
    std::vector<std::string> letters = stringUtils::strToArr(stringUtils::removeBlanks(answer));
    for (std::string& letter : stringUtils::strToArr(extra)) letters.push_back(std::move(letter));
    std::shuffle(letters.begin(), letters.end(), random);
    return letters;
}

std::vector<int> answerWordLengths(std::string_view answer) {
    std::vector<int> lengths;
    std::size_t start = 0;
    while (start <= answer.size()) {
        // Without a further blank, find gives npos, which is cut to the answer's size; start then
        // passes the end and the loop stops. Doubled or trailing blanks give empty words, which
        // are skipped: "ab  cde" yields 2 and 3.
        const std::size_t end = std::min(answer.find(' ', start), answer.size());
        if (const int letters = stringUtils::strLen(answer.substr(start, end - start)); letters > 0)
            lengths.push_back(letters);
        start = end + 1;
    }
    return lengths;
}
