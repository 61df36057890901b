// A lint for Arabic copy: the mistakes an Arabic copy editor marks first in interface texts and
// clue titles (a hamza written on a hamzat-wasl word, a space before ! or ؟, tatweel used as
// spacing, text not in Unicode NFC...). Pure functions over UTF-8 strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace copyRules {

enum class Rule {
    hamzaOnWaslWord,         // "إسم", "إكشف", "الإتصال": the alef of these words takes no hamza
    missingHamza,            // "الى", "بالانترنت": a hamzat qat' left out of a common word
    spaceBeforePunctuation,  // "أحسنت !": no space before ! ؟ ? ، ؛
    latinPunctuation,        // "اضافية, سيتم": an Arabic text takes "،" and "؛"
    tatweel,                 // "حســـناً": the kashida is not a spacing tool
    doubleSpace,             // two spaces in a row
    tanweenOnAlef,           // "حسناً": the fathatan sits on the letter before the alef, "حسنًا"
    notNfc,                  // marks out of canonical order or a letter and hamza not composed
};

struct Finding {
    Rule rule;
    std::size_t offset;   // byte offset in the text
    std::string message;  // one readable line naming the text at fault and the fix
};

// Every finding in `text`, in text order; empty when the copy is clean. Words right after a '#'
// are hashtags and are left as they are.
std::vector<Finding> check(std::string_view text);

// `text` in Unicode NFC as far as Arabic letters and marks go: the combining marks of each
// letter in canonical order and alef, waw, yeh with a combining hamza or madda composed.
std::string toNfc(std::string_view text);

// The findings one per line, for a test failure or a console line.
std::string describe(const std::vector<Finding>& findings);

}  // namespace copyRules
