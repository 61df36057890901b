/*
 * Checks clues for editorial problems and returns each as a line of text. clueTextProblems reads
 * one clue's question and title. acceptedSpellings feeds both lettersOffTheKeys, which says what a
 * keyboard must avoid, and alternativeOnKeys, which tests a finished one. crossClueProblems
 * compares clues with one another, using topicsOf to group them by board and by pack. Comparisons
 * between texts go through folded letters, word stems or sorted letters, so both sides must be
 * prepared the same way.
 */
#include "content/editorial_rules.h"

#include <algorithm>
#include <map>

#include "model/clue_kind.h"
#include "content/clue_rules.h"
#include "content/word_stems.h"
#include "model/copy_rules.h"
#include "model/string_utils.h"

namespace content {
namespace {

using Letters = std::vector<std::string>;

// Sorted with repeats kept, as std::includes and std::set_difference need; blanks do not count as
// letters.
Letters sortedLetters(std::string_view text) {
    Letters letters = stringUtils::strToArr(stringUtils::removeBlanks(text));
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    result += text;
    result += '"';
    return result;
}

// The code point of each character, a stray byte standing for itself.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (const std::string& letter : stringUtils::strToArr(text)) {
        const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(letter[i])); };
        // Rebuilds the code point from UTF-8 by joining the payload bits: ا is D8 A7, so 0x18
        // shifted by 6 gives 0x600, and 0x27 makes it U+0627.
        if (letter.size() == 2) {
            points.push_back(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
        } else if (letter.size() == 3) {
            points.push_back(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
        } else {
            // A four-byte character would also end here as its lead byte, 0xF0 or above, which
            // falls in neither of the ranges tested below.
            points.push_back(byte(0));
        }
    }
    return points;
}

// Besides 0 to 9 this catches U+06F0 to U+06F9, the extended Arabic-Indic digits, several of which
// look the same as the accepted ones at U+0660 to U+0669.
bool foreignDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0x06F0 && c <= 0x06F9); }
// Presentation forms: ligatures such as ﷺ that many fonts do not draw.
bool presentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

// The honorific, folded as wordsOf folds it.
const std::vector<std::string>& honorific() {
    static const std::vector<std::string> kWords = wordsOf("صلى الله عليه وسلم");
    return kWords;
}

// Where a text names the Prophet Muhammad: the index of the name's last word.
std::vector<std::size_t> prophetMentions(const std::vector<std::string>& words) {
    static const std::vector<std::string> kMessenger = wordsOf("الرسول للرسول بالرسول والرسول");
    static const std::vector<std::string> kProphet = wordsOf("النبي للنبي بالنبي والنبي سيدنا");
    const std::string god = foldLetters("الله");
    const std::string name = foldLetters("محمد");
    const auto in = [](const std::vector<std::string>& list, const std::string& word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    std::vector<std::size_t> mentions;
    // The messenger words count alone, but رسول needs الله after it and the prophet words need
    // محمد, so النبي before another name is not a mention. The name محمد by itself is not one
    // either. Two-word forms record the second word, so that honoured starts looking right after
    // it.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool next = i + 1 < words.size();
        if (in(kMessenger, words[i])) {
            mentions.push_back(i);
        } else if (next && words[i] == foldLetters("رسول") && words[i + 1] == god) {
            mentions.push_back(i + 1);
        } else if (next && in(kProphet, words[i]) && words[i + 1] == name) {
            mentions.push_back(i + 1);
        }
    }
    return mentions;
}

// The honorific follows the name, or the one word that describes it (الرسول الكريم).
bool honoured(const std::vector<std::string>& words, std::size_t mention) {
    const auto& wanted = honorific();
    for (std::size_t gap = 0; gap <= 1; ++gap) {
        const std::size_t from = mention + 1 + gap;
        // The length test must come first, or std::equal would read past the last word. In a text
        // that opens with الرسول الكريم the mention is 0, and with a gap of 1 the honorific is
        // looked for from word 2.
        if (from + wanted.size() <= words.size() &&
            std::equal(wanted.begin(), wanted.end(), words.begin() + static_cast<std::ptrdiff_t>(from))) {
            return true;
        }
    }
    return false;
}

// Adds at most one problem of each sort per field, however many characters or mentions offend.
void textConventions(std::string_view field, std::string_view text, std::vector<std::string>& problems) {
    const auto points = codePoints(text);
    if (std::any_of(points.begin(), points.end(), foreignDigit))
        problems.push_back("field " + inQuotes(field) + " has digits other than the Arabic-Indic ٠ to ٩");
    if (std::any_of(points.begin(), points.end(), presentationForm)) {
        problems.push_back("field " + inQuotes(field) +
                           " has a ligature character (such as ﷺ) the game's font may not draw: write it out");
    }
    const auto words = wordsOf(text);
    for (const std::size_t mention : prophetMentions(words)) {
        if (!honoured(words, mention)) {
            problems.push_back("field " + inQuotes(field) +
                               " names the Prophet without \"صلى الله عليه وسلم\" written out after the name");
            // One unhonoured mention is enough to report the field.
            break;
        }
    }
}

void copyFindings(std::string_view field, std::string_view text, std::vector<std::string>& problems) {
    for (const copyRules::Finding& finding : copyRules::check(text))
        problems.push_back("field " + inQuotes(field) + ": " + finding.message);
}

// Turns each $ into a blank so that the words on either side of it stay apart when stems are
// compared.
std::string spaced(std::string_view question) {
    std::string text(question);
    std::replace(text.begin(), text.end(), '$', ' ');
    return text;
}

}  // namespace

// Varies one word at a time, not several together: an answer of two words that both begin with an
// alef yields four variants, two for each word. Alternatives come first, and repeats among them
// are not removed.
std::vector<std::string> acceptedSpellings(std::string_view answer, std::span<const std::string> alternatives) {
    std::vector<std::string> spellings(alternatives.begin(), alternatives.end());
    static const std::vector<std::string> kAlefs{"ا", "أ", "إ"};
    const Letters letters = stringUtils::strToArr(answer);
    for (std::size_t start = 0; start < letters.size();) {
        std::size_t end = start;
        while (end < letters.size() && letters[end] != " ") ++end;
        // The alef of the article is not a spelling choice, so a word that begins with ال is left
        // as it is. The length test keeps start + 1 inside the word.
        const bool article = end - start > 1 && letters[start] == "ا" && letters[start + 1] == "ل";
        if (end > start && !article && std::find(kAlefs.begin(), kAlefs.end(), letters[start]) != kAlefs.end()) {
            for (const std::string& alef : kAlefs) {
                if (alef == letters[start]) continue;
                Letters changed = letters;
                changed[start] = alef;
                std::string text;
                for (const std::string& letter : changed) text += letter;
                spellings.push_back(std::move(text));
            }
        }
        start = end + 1;
    }
    // An alternative equal to the answer would otherwise be reported as a rival to itself.
    std::erase(spellings, std::string(answer));
    return spellings;
}

// For أحمد the variants are احمد and إحمد; taking away the answer's own letters leaves ا and إ,
// and those two are kept off the keys.
std::set<std::string, std::less<>> lettersOffTheKeys(std::string_view answer,
                                                     std::span<const std::string> alternatives) {
    const Letters own = sortedLetters(answer);
    std::set<std::string, std::less<>> off;
    for (const std::string& spelling : acceptedSpellings(answer, alternatives)) {
        const Letters other = sortedLetters(spelling);
        if (other.size() != own.size()) continue;
        Letters extra;
        // The difference respects repeats: a spelling that needs a second ل where the answer has
        // one yields ل.
        std::set_difference(other.begin(), other.end(), own.begin(), own.end(), std::back_inserter(extra));
        off.insert(extra.begin(), extra.end());
    }
    return off;
}

// These categories are treated apart in two places: givenAway gets a different last argument for
// them, and crossClueProblems does not search their questions for other answers.
bool isCompletion(std::string_view cat) {
    return cat == "compA" || cat == "compM" || cat == "compJ" || cat == "compH";
}

std::vector<std::string> clueTextProblems(const ClueRecord& clue, std::string_view cat) {
    std::vector<std::string> problems;
    const bool picture = isPictureKind(clueKind(clue));
    // The question of a picture clue is not read as text, so just its title is checked.
    if (!picture) {
        if (const auto word = givenAway(spaced(clue.q), clue.a, !isCompletion(cat)))
            problems.push_back("field \"q\" gives the answer away (" + inQuotes(*word) + ")");
        textConventions("q", clue.q, problems);
        // The verses are the verified text, marks and all; the copy rules are for our own writing.
        if (cat != "compA") copyFindings("q", clue.q, problems);
    }
    textConventions("t", clue.t, problems);
    copyFindings("t", clue.t, problems);
    return problems;
}

// DecoyPicker::pick keeps hand-picked letters without testing them against the off-keys set, so
// the finished keyboard is tested here. With the answer أحمد and an extra ا, the keys also hold
// every letter of احمد.
std::vector<std::string> alternativeOnKeys(const ClueRecord& clue, std::span<const std::string> alternatives) {
    const Letters keys = sortedLetters(clue.a + clue.e);
    const std::size_t length = sortedLetters(clue.a).size();
    std::vector<std::string> problems;
    for (const std::string& spelling : acceptedSpellings(clue.a, alternatives)) {
        const Letters letters = sortedLetters(spelling);
        if (letters.size() == length && std::includes(keys.begin(), keys.end(), letters.begin(), letters.end()))
            problems.push_back("the keys also spell " + inQuotes(spelling) + ", which a right player may type");
    }
    return problems;
}

// Topics are folded before they enter the set, so variants that fold alike count as one, and a
// clue counts once per topic even if its facts and its question both give it.
std::set<std::string, std::less<>> topicsOf(const PlacedClue& placed, std::span<const std::string> countries) {
    std::set<std::string, std::less<>> topics;
    if (placed.facts) {
        for (const std::string& topic : placed.facts->topics) topics.insert(foldLetters(topic));
    }
    const bool picture = isPictureKind(clueKind(*placed.clue));
    const auto questionStems = picture ? std::vector<std::string>{} : contentStems(spaced(placed.clue->q));
    const std::string answer = foldLetters(placed.clue->a);
    for (const std::string& country : countries) {
        const auto stems = contentStems(country);
        // Every stem of the country's name must occur in the question, in any order. The empty
        // test matters because all_of is true for an empty list, which would make such a country
        // match every question.
        const bool named = !stems.empty() && std::all_of(stems.begin(), stems.end(), [&](const std::string& s) {
            return std::find(questionStems.begin(), questionStems.end(), s) != questionStems.end();
        });
        // A picture clue has no question stems, so a country can come just from its answer here.
        if (named || foldLetters(country) == answer) topics.insert(foldLetters(country));
    }
    return topics;
}

std::vector<std::string> crossClueProblems(std::span<const PlacedClue> clues, std::span<const std::string> countries) {
    std::vector<std::string> problems;
    std::vector<AnswerForms> forms;
    // Built once, in the order of clues, so that forms[i] belongs to clues[i] in both pair loops
    // below.
    for (const PlacedClue& placed : clues) forms.push_back(answerForms(placed.clue->a));
    for (std::size_t i = 0; i < clues.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Each pair is met once and reported under the later clue. Answers that are identical
            // apart from blanks are not reported here.
            if (stringUtils::removeBlanks(clues[i].clue->a) != stringUtils::removeBlanks(clues[j].clue->a) &&
                nearRepeat(forms[i], forms[j])) {
                problems.push_back(clues[i].name + ": the answer nearly repeats the answer of " + clues[j].name);
            }
        }
    }
    // Boards count from 1 and packs from 0: boards 1 to 9 give pack 0 and board 10 gives pack 1.
    // The message adds 1 back.
    const auto packOf = [&](int board) { return (board - 1) / kBoardsPerPack; };
    std::map<std::pair<int, std::string>, std::vector<std::size_t>> onBoard;
    std::map<std::pair<int, std::string>, std::vector<std::size_t>> inPack;
    // Indices are added in clue order, so the first members of each list are the earliest clues.
    for (std::size_t i = 0; i < clues.size(); ++i) {
        for (const std::string& topic : topicsOf(clues[i], countries)) {
            onBoard[{clues[i].board, topic}].push_back(i);
            inPack[{packOf(clues[i].board), topic}].push_back(i);
        }
    }
    for (const auto& [key, members] : onBoard) {
        // More than one member means that indices 0 and 1 exist. A third clue on the topic gets no
        // line of its own.
        if (static_cast<int>(members.size()) > kTopicsPerBoard)
            problems.push_back(clues[members[1]].name + ": on the topic " + inQuotes(key.second) +
                               " of " + clues[members[0]].name + ", on the same board");
    }
    for (const auto& [key, members] : inPack) {
        // The clue named is the first one over the limit: with a limit of 2 it is members[2], the
        // third on the topic, which exists because the size is above 2.
        if (static_cast<int>(members.size()) > kTopicsPerPack)
            problems.push_back(clues[members[kTopicsPerPack]].name + ": the topic " + inQuotes(key.second) + " is " +
                               std::to_string(members.size()) + " times in pack " + std::to_string(key.first + 1) +
                               ", at most " + std::to_string(kTopicsPerPack));
    }
    // Runs over ordered pairs, unlike the loop for near repeats, because the relation has a
    // direction: j supplies the question and i the answer. A picture clue or a completion can
    // still be the one whose answer is named.
    for (std::size_t i = 0; i < clues.size(); ++i) {
        for (std::size_t j = 0; j < clues.size(); ++j) {
            // A quoted text (a verse, a proverb) cannot be reworded, so only our own questions count.
            if (i == j || packOf(clues[i].board) != packOf(clues[j].board) ||
                isPictureKind(clueKind(*clues[j].clue)) || isCompletion(clues[j].cat)) {
                continue;
            }
            if (const auto word = namesHeadWord(contentStems(spaced(clues[j].clue->q)), forms[i]))
                problems.push_back(clues[j].name + ": the question names " + inQuotes(*word) + ", the answer of " +
                                   clues[i].name + " in the same pack");
        }
    }
    return problems;
}

}  // namespace content
