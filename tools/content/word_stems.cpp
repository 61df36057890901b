/*
 * Reduces Arabic words to stems and compares questions and answers by them. Text is split into
 * letters, marks are dropped and variants folded; stemOf then cuts an article and an ending and
 * consults a table of plurals. The tables are written in folded spelling, so a lookup works only
 * on folded text. contentStems keeps the order of the words, and the head word checks rely on this
 * by taking the first stem.
 */
#include "content/word_stems.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "content/clue_rules.h"
#include "model/string_utils.h"

namespace content {
namespace {

using Letters = std::vector<std::string>;

// Serves as the least a cut may leave, the shortest word that counts as content and the exact
// length of a skeleton.
constexpr std::size_t kShortest = 3;

// The end is exclusive and limited to the size, so the default reaches the last letter.
std::string joined(const Letters& letters, std::size_t from = 0, std::size_t to = std::string::npos) {
    std::string text;
    for (std::size_t i = from; i < std::min(to, letters.size()); ++i) text += letters[i];
    return text;
}

bool isMark(std::string_view letter) {
    // Harakat, tanween, shadda, sukun, the small high marks of the Quran text, the dagger alif.
    if (letter.size() != 2) return false;
    // Decodes a two-byte UTF-8 letter: the shadda, D9 91, gives 0x640 | 0x11 = 0x651. Tatweel,
    // 0x0640, is treated as a mark too.
    const auto a = static_cast<unsigned char>(letter[0]);
    const auto b = static_cast<unsigned char>(letter[1]);
    const unsigned point = ((a & 0x1Fu) << 6) | (b & 0x3Fu);
    return (point >= 0x064B && point <= 0x065F) || point == 0x0670 || point == 0x0640;
}

std::string foldLetter(const std::string& letter) {
    // No result is itself a key, so folding a folded word changes nothing and callers may pass
    // either form.
    static const std::map<std::string, std::string, std::less<>> kFolds{
        {"أ", "ا"}, {"إ", "ا"}, {"آ", "ا"}, {"ٱ", "ا"}, {"ؤ", "و"}, {"ئ", "ي"}, {"ة", "ه"}, {"ى", "ي"}};
    const auto found = kFolds.find(letter);
    return found == kFolds.end() ? letter : found->second;
}

// The alif wasla is accepted by name, so wordsOf does not split a word at it before it is folded.
bool isLetter(const std::string& letter) { return letter == "ٱ" || isAnswerLetter(letter); }

// Folded: the article joined to a particle first, then the article alone.
constexpr std::array<std::string_view, 6> kArticles{"وال", "فال", "بال", "كال", "لل", "ال"};
// Longest first, so "يات" goes before "ات". The sound plural and dual endings (ون ين ان) end too
// many names (سليمان، إديسون، فلسطين) to be cut.
constexpr std::array<std::string_view, 10> kEndings{"يون", "يين", "يات", "ات", "يه", "ها", "هم", "ه", "ي", "ا"};

// Broken plurals and their singulars, folded.
const std::map<std::string, std::string, std::less<>>& brokenPlurals() {
    // Keys must be folded. The singular is returned as it stands, with no further cuts. An entry
    // mapped to itself protects a word: without one, جزري would lose its ي, become جزر and end as
    // جزيره.
    static const std::map<std::string, std::string, std::less<>> kPlurals{
        {"اشجار", "شجر"}, {"كتب", "كتاب"},  {"بحار", "بحر"},   {"جبال", "جبل"},  {"انهار", "نهر"},
        {"نجوم", "نجم"},  {"اقلام", "قلم"}, {"رجال", "رجل"},   {"بيوت", "بيت"},  {"ايام", "يوم"},
        {"اسماك", "سمك"}, {"طيور", "طير"},  {"قلوب", "قلب"},   {"عيون", "عين"},  {"اولاد", "ولد"},
        {"اعلام", "علم"}, {"دول", "دوله"},  {"مدن", "مدينه"},  {"جزر", "جزيره"}, {"بلدان", "بلد"},
        {"شعوب", "شعب"},  {"قرون", "قرن"},  {"اسنان", "سن"},   {"ارجل", "رجل"},  {"ايدي", "يد"},
        {"الوان", "لون"}, {"اشهر", "شهر"},  {"فصول", "فصل"},   {"حروف", "حرف"},  {"كلمات", "كلمه"},
        {"ازهار", "زهره"}, {"اوراق", "ورقه"}, {"انبياء", "نبي"}, {"رسل", "رسول"}, {"صحابه", "صحابي"},
        {"خلفاء", "خليفه"}, {"ملوك", "ملك"}, {"شعراء", "شاعر"}, {"علماء", "عالم"}, {"اطباء", "طبيب"},
        {"قارات", "قاره"}, {"كواكب", "كوكب"}, {"اسود", "اسد"},  {"ذئاب", "ذئب"},  {"خيول", "حصان"},
        // Words an ending cut would confuse with another: the tens (ثمانون is not ثمانية), names.
        {"عشرون", "عشرون"}, {"ثلاثون", "ثلاثون"}, {"اربعون", "اربعون"}, {"خمسون", "خمسون"},
        {"ستون", "ستون"}, {"سبعون", "سبعون"}, {"ثمانون", "ثمانون"}, {"تسعون", "تسعون"},
        {"سينا", "سينا"}, {"رياضه", "رياضه"}, {"شابي", "شابي"}, {"جزري", "جزري"}, {"لاما", "لاما"},
    };
    return kPlurals;
}

const std::set<std::string, std::less<>>& functionWords() {
    // Folded like the other tables, hence علي and الي for the prepositions.
    static const std::set<std::string, std::less<>> kWords{
        "بن",   "ابن",  "ابو",  "ام",   "عبد",  "ذو",   "ذات",  "التي", "الذي", "الذين", "من",
        "في",   "علي",  "الي",  "عن",   "مع",   "او",   "ثم",   "ان",   "هو",   "هي",    "كان",
        "ما",   "لا",   "لم",   "لن",   "قد",   "هذا",  "هذه",  "ذلك",  "تلك",  "كل",    "بعض",
        "بين",  "عند",  "حتي",  "اي",   "غير",  "بعد",  "قبل",  "له",   "لها",  "فيه",   "فيها",
        "عليه", "منها", "منه",  "اذا",  "لكن",  "حين",  "اول",  "اسم",  "يسمي", "تسمي",  "كلمه",
        "عكس",  "مفرد", "جمع",  "ضد",   "مرادف", "معني", "الله",
    };
    return kWords;
}

Letters lettersOf(std::string_view word) {
    Letters letters;
    for (const std::string& letter : stringUtils::strToArr(word)) {
        if (!isMark(letter)) letters.push_back(foldLetter(letter));
    }
    return letters;
}

bool startsWith(const Letters& letters, std::string_view prefix) {
    // Both sides consist of whole UTF-8 letters, so a byte match is also a match of letters.
    return joined(letters).starts_with(prefix);
}

// Counts letters, not bytes, because drop works on letters: ال is two letters but four bytes.
std::size_t letterCount(std::string_view folded) { return stringUtils::strToArr(folded).size(); }

// The consonants a root is most often made of: the stem without its long vowels (a first letter
// kept) and without one added leading letter (م ت ي ن) when more than three are left.
std::string skeletonOf(const std::string& stem) {
    // كتاب loses its alif and مكتب its م, so both give كتب.
    Letters letters = lettersOf(stem);
    Letters kept;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && (letters[i] == "ا" || letters[i] == "و" || letters[i] == "ي")) continue;
        kept.push_back(letters[i]);
    }
    if (kept.size() > kShortest && (kept[0] == "م" || kept[0] == "ت" || kept[0] == "ي" || kept[0] == "ن"))
        kept.erase(kept.begin());
    // Any other length gives an empty string, which means that no root was found.
    return kept.size() == kShortest ? joined(kept) : std::string();
}

}  // namespace

std::string foldLetters(std::string_view word) { return joined(lettersOf(word)); }

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (const std::string& letter : stringUtils::strToArr(text)) {
        // A mark is skipped without ending the word, so a vowelled word stays in one piece.
        if (isMark(letter)) continue;
        if (isLetter(letter)) {
            current += foldLetter(letter);
        } else if (!current.empty()) {
            words.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before the next word
            // is gathered.
            current.clear();
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

std::string stemOf(std::string_view word) {
    Letters letters = lettersOf(word);
    // Refuses a cut that would leave under three letters, and the loops then try the next
    // candidate: بنيات cannot lose يات, but loses ات and becomes بني.
    const auto drop = [&](std::size_t front, std::size_t back) {
        if (letters.size() < front + back + kShortest) return false;
        letters = Letters(letters.begin() + static_cast<std::ptrdiff_t>(front),
                          letters.end() - static_cast<std::ptrdiff_t>(back));
        return true;
    };
    // The whole word is looked up before any cut, since some plurals begin like the article: الوان
    // would otherwise become وان instead of لون.
    if (const auto own = brokenPlurals().find(joined(letters)); own != brokenPlurals().end()) return own->second;
    for (const std::string_view prefix : kArticles) {
        if (startsWith(letters, prefix) && drop(letterCount(prefix), 0)) break;
    }
    // Looked up again without the article and before an ending goes: الأشجار is now اشجار and
    // gives شجر.
    if (const auto plural = brokenPlurals().find(joined(letters)); plural != brokenPlurals().end())
        return plural->second;
    // At most one ending is cut, the first in the list that matches and leaves enough letters.
    for (const std::string_view ending : kEndings) {
        if (joined(letters).ends_with(ending) && drop(0, letterCount(ending))) break;
    }
    const std::string stem = joined(letters);
    // The last lookup catches a plural that carried an ending: كتبهم becomes كتب and then كتاب.
    if (const auto plural = brokenPlurals().find(stem); plural != brokenPlurals().end()) return plural->second;
    return stem;
}

std::vector<std::string> contentStems(std::string_view text) {
    std::vector<std::string> stems;
    for (const std::string& word : wordsOf(text)) {
        if (letterCount(word) < kShortest || functionWords().contains(word)) continue;
        const std::string stem = stemOf(word);
        // Tested again after stemming, because a function word may appear only once the article is
        // gone, as عبد does in العبد. Repeated stems are kept.
        if (!functionWords().contains(stem)) stems.push_back(stem);
    }
    return stems;
}

std::optional<std::string> givenAway(std::string_view question, std::string_view answer, bool byRoot) {
    const auto answerStems = contentStems(answer);
    for (const std::string& word : wordsOf(question)) {
        // The same filter as in contentStems, repeated here because the word itself has to be
        // returned, not its stem.
        if (letterCount(word) < kShortest || functionWords().contains(word)) continue;
        const std::string stem = stemOf(word);
        const std::string root = byRoot ? skeletonOf(stem) : std::string();
        for (const std::string& answerStem : answerStems) {
            // Without the test for an empty root, any two stems lacking a three-letter skeleton
            // would count as related.
            if (stem == answerStem || (!root.empty() && root == skeletonOf(answerStem))) return word;
        }
    }
    return std::nullopt;
}

AnswerForms answerForms(std::string_view answer) {
    // Blanks are removed only for the folded form; the stems need them to tell the words apart.
    return {foldLetters(stringUtils::removeBlanks(answer)), contentStems(answer)};
}

std::optional<std::string> sharedStem(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    for (const std::string& stem : first) {
        if (std::find(second.begin(), second.end(), stem) != second.end()) return stem;
    }
    return std::nullopt;
}

std::optional<std::string> namesHeadWord(const std::vector<std::string>& questionStems, const AnswerForms& answer) {
    // An answer of only short or function words has no head word, and front() may not be called on
    // an empty vector.
    if (answer.stems.empty()) return std::nullopt;
    // Only the first stem is offered, so a question sharing just a later word of the answer does
    // not match.
    return sharedStem(questionStems, {answer.stems.front()});
}

bool nearRepeat(const AnswerForms& first, const AnswerForms& second) {
    // The folded comparison also covers answers without stems, such as two equal two-letter words;
    // different ones of that kind are not repeats.
    return first.folded == second.folded ||
           (!first.stems.empty() && !second.stems.empty() && first.stems.front() == second.stems.front());
}

}  // namespace content
