/*
 * Looks a letter up in a table from front to back, so the first matching entry wins.
 */
#include "input/letter_adjust.h"

LetterAdjust letterAdjustFor(std::span<const LetterAdjust> table, std::string_view letter) {
    for (const LetterAdjust& adjust : table)
        if (adjust.letter == letter) return adjust;
    return {letter, 0, 0};
}
