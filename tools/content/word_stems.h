// Arabic words compared the way a reader compares them: two spellings of one word, a word and
// its plural, a word with and without the article are the same word. Used to catch a question
// that gives its answer away and answers that nearly repeat one another.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// `word` with its marks and tatweel dropped, hamza seats folded to their bare letter (أ إ آ ٱ → ا,
// ؤ → و, ئ → ي), ة → ه and ى → ي.
std::string foldLetters(std::string_view word);

// The runs of Arabic letters in `text`, folded.
std::vector<std::string> wordsOf(std::string_view text);

// A folded word without the article (with the particle joined to it: وال، بال، لل...), without
// one common ending (ات يه ه ي ا...), broken plurals of a short list turned into their singular.
// Never shorter than three letters: a short word is its own stem.
std::string stemOf(std::string_view word);

// The stems of the words of `text` that carry meaning: words of three letters or more, the
// name particles (بن، أبو، عبد...) and common function words left out.
std::vector<std::string> contentStems(std::string_view text);

// The first stem of `first` that `second` has too.
std::optional<std::string> sharedStem(const std::vector<std::string>& first, const std::vector<std::string>& second);

// The word of `question` (folded) that gives `answer` away: the answer's word in another form
// or, with `byRoot`, a word of the same three-letter root (كتاب in a question on مكتبة). Quoted
// completions repeat roots by nature (… تقطعه قطعك) and are compared by stem only.
std::optional<std::string> givenAway(std::string_view question, std::string_view answer, bool byRoot = true);

// An answer as the repeat check compares it, worked out once.
struct AnswerForms {
    std::string folded;              // without blanks
    std::vector<std::string> stems;  // its content stems, the head word first
};
AnswerForms answerForms(std::string_view answer);

// The stem of `questionStems` that is the head word of the answer, or none: a question naming
// another clue's answer.
std::optional<std::string> namesHeadWord(const std::vector<std::string>& questionStems, const AnswerForms& answer);

// Whether two answers are one word in two forms or share their head word, the first that
// carries meaning (سهل / سهلا, قصير / قصيرة, تنس / تنس الطاولة); identical answers included.
bool nearRepeat(const AnswerForms& first, const AnswerForms& second);

}  // namespace content
