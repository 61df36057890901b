/*
 * Chooses the extra letters that fill a clue's keyboard, favouring plausible wrong letters over
 * ones that spell something else. The constructor indexes the bank's answers without blanks, once
 * as a set and once as sorted letters grouped by length. pick uses changesAnswer to split the
 * alphabet into three queues, then empties them in turn: a weighted draw, the unlikely letters,
 * the last resort. Each accepted letter joins the keys, and spellsWithKeys tests the next one
 * against that larger set, so the order of acceptance affects the result.
 */
#include "content/decoys.h"

#include <algorithm>
#include <array>

#include "model/puzzle_database.h"
#include "model/string_utils.h"

namespace content {
namespace {

// Every letter a decoy can be, in a fixed order so that a seed always draws the same ones.
constexpr std::array<std::string_view, 36> kAlphabet{
    "ء", "آ", "أ", "ؤ", "إ", "ئ", "ا", "ب", "ة", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز",
    "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي", "ى"};

// Letters players mistake for one another, by shape or by sound.
const std::vector<std::vector<std::string_view>> kConfusable{
    {"ا", "أ", "إ", "آ", "ء"},
    {"ه", "ة"},
    {"ي", "ى", "ئ"},
    {"و", "ؤ"},
    {"ب", "ت", "ث", "ن", "ي"},
    {"ج", "ح", "خ"},
    {"د", "ذ"},
    {"ر", "ز"},
    {"س", "ش"},
    {"ص", "ض"},
    {"ط", "ظ"},
    {"ع", "غ"},
    {"ف", "ق"},
    {"ك", "ق"},
    {"ت", "ط"},
};

// Membership is what counts; the order here has no effect on the draw. The look-alike test comes
// first, so a frequent letter that resembles one of the answer's gets the higher weight.
constexpr std::array<std::string_view, 18> kFrequent{"ا", "ل", "م", "ن", "ي", "و", "ر", "ت", "ب",
                                                     "ع", "د", "س", "ه", "ك", "ف", "ق", "ح", "ج"};

// Hamza forms look out of place on a keyboard whose answer has no letter of their family.
constexpr std::array<std::string_view, 6> kOdd{"ء", "آ", "أ", "ؤ", "إ", "ئ"};

// Relative chances: with one candidate of each weight left the total is 13, so the look-alike is
// drawn 8 times in 13.
constexpr std::size_t kConfusableWeight = 8;
constexpr std::size_t kFrequentWeight = 4;
constexpr std::size_t kOtherWeight = 1;

// Both letters must stand in one group, so the relation does not carry over: ي goes with ى and
// with ب, but ى does not go with ب.
bool confusableWith(std::string_view a, std::string_view b) {
    return std::any_of(kConfusable.begin(), kConfusable.end(), [&](const auto& group) {
        return std::find(group.begin(), group.end(), a) != group.end() &&
               std::find(group.begin(), group.end(), b) != group.end();
    });
}

// Repeated letters are kept, and the order is that of the strings' bytes, which the searches below
// rely on.
std::vector<std::string> sortedLetters(std::string_view text) {
    auto letters = stringUtils::strToArr(stringUtils::removeBlanks(text));
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Whether the sorted letters `word` can be taken from the sorted letters `keys`.
bool spellable(const std::vector<std::string>& word, const std::vector<std::string>& keys) {
    // Repeats count: a word with two ل needs two ل among the keys.
    return std::includes(keys.begin(), keys.end(), word.begin(), word.end());
}

std::string joined(const std::vector<std::string>& letters) {
    std::string text;
    for (const auto& letter : letters) text += letter;
    return text;
}

}  // namespace

DecoyPicker::DecoyPicker(const ArabicDictionary& dictionary, std::span<const std::string> answers)
    : dictionary_(dictionary) {
    for (const std::string& answer : answers) {
        const std::string plain = stringUtils::removeBlanks(answer);
        // Answers that differ only in blanks are entered once.
        if (answers_.insert(plain).second) {
            auto letters = sortedLetters(plain);
            answersByLength_[letters.size()].emplace_back(plain, std::move(letters));
        }
    }
}

DecoyClash DecoyPicker::spellsWithKeys(std::string_view answer, const std::vector<std::string>& keys,
                                       const std::string& decoy) const {
    const std::string plain = stringUtils::removeBlanks(answer);
    auto before = keys;
    std::sort(before.begin(), before.end());
    auto after = before;
    // Inserting at the upper bound keeps the list sorted, which spellable depends on.
    after.insert(std::upper_bound(after.begin(), after.end(), decoy), decoy);
    const auto sameLength = answersByLength_.find(stringUtils::strToArr(plain).size());
    if (sameLength == answersByLength_.end()) return DecoyClash::none;
    for (const auto& [other, otherLetters] : sameLength->second) {
        // Only a clash this decoy causes counts. With the keys ج م ل and the decoy ح, the bank
        // answer حمل becomes spellable; an anagram of the answer was spellable before and is
        // passed over.
        if (other != plain && spellable(otherLetters, after) && !spellable(otherLetters, before)) {
            return DecoyClash::answer;
        }
    }
    return DecoyClash::none;
}

// Tries the decoy at each position of each word, one change at a time. A bank answer ends the
// search at once, while a dictionary word is just remembered, since a later position may still
// give the graver clash.
DecoyClash DecoyPicker::changesAnswer(std::string_view answer, const std::string& decoy) const {
    constexpr std::string_view article = "ال";
    const auto letters = stringUtils::strToArr(answer);
    bool word = false;
    for (std::size_t start = 0; start < letters.size();) {
        std::size_t end = start;
        while (end < letters.size() && letters[end] != " ") ++end;
        const std::vector<std::string> part(letters.begin() + static_cast<std::ptrdiff_t>(start),
                                            letters.begin() + static_cast<std::ptrdiff_t>(end));
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i] == decoy) continue;
            auto changed = part;
            changed[i] = decoy;
            const std::string text = joined(changed);
            if (answers_.contains(text)) return DecoyClash::answer;
            // A word with the article is also looked up without it: الجمل with ح gives الحمل,
            // which is found as حمل even if the dictionary has just the bare form.
            word = word || dictionary_.hasWord(text) ||
                   (text.starts_with(article) && dictionary_.hasWord(text.substr(article.size())));
        }
        start = end + 1;
    }
    return word ? DecoyClash::word : DecoyClash::none;
}

DecoyChoice DecoyPicker::pick(std::string_view answer, std::string_view handPicked,
                              const std::set<std::string, std::less<>>& offKeys, SeededRandom& random) const {
    DecoyChoice choice;
    const int room = std::max(0, kKeyboardSize - stringUtils::charCount(answer));
    std::vector<std::string> chosen = stringUtils::strToArr(stringUtils::firstChars(handPicked, room));
    const auto answerLetters = stringUtils::strToArr(stringUtils::removeBlanks(answer));
    std::vector<std::string> keys = answerLetters;
    keys.insert(keys.end(), chosen.begin(), chosen.end());

    // Drawn by weight first; letters of weight 0 (odd ones, and look-alikes that make another
    // word) only when those run out; letters that spell another answer last of all.
    std::vector<std::pair<std::string, std::size_t>> weighted;
    std::vector<std::string> unlikely;
    std::vector<std::string> lastResort;
    for (const std::string_view letter : kAlphabet) {
        // Letters dropped here enter none of the three queues, so a letter of offKeys is not used
        // even as a last resort.
        if (std::find(keys.begin(), keys.end(), letter) != keys.end() || offKeys.contains(letter)) continue;
        const std::string decoy(letter);
        const DecoyClash clash = changesAnswer(answer, decoy);
        if (clash == DecoyClash::answer) {
            lastResort.push_back(decoy);
            continue;
        }
        // Compared with the answer's letters alone, so a hand-picked letter does not draw in its
        // own look-alikes.
        const bool lookAlike = std::any_of(answerLetters.begin(), answerLetters.end(),
                                           [&](const std::string& a) { return confusableWith(a, letter); });
        std::size_t weight = kOtherWeight;
        if (lookAlike) {
            weight = kConfusableWeight;
        } else if (std::find(kFrequent.begin(), kFrequent.end(), letter) != kFrequent.end()) {
            weight = kFrequentWeight;
        } else if (std::find(kOdd.begin(), kOdd.end(), letter) != kOdd.end()) {
            weight = 0;
        }
        // The minimum keeps an odd letter at 0 and brings a frequent one from 4 down to 1.
        if (clash == DecoyClash::word) weight = lookAlike ? 0 : std::min(weight, kOtherWeight);
        if (weight == 0) {
            unlikely.push_back(decoy);
        } else {
            weighted.emplace_back(decoy, weight);
        }
    }
    // Without the shuffle these would be tried in alphabet order. It uses the same random source
    // as the draw below, so moving it changes the decoys a seed gives.
    random.shuffle(unlikely);

    // The keys may have grown since the queues were built, so the bank check is made afresh for
    // each letter.
    const auto take = [&](const std::string& letter) {
        if (spellsWithKeys(answer, keys, letter) == DecoyClash::answer) return false;
        if (changesAnswer(answer, letter) == DecoyClash::word) ++choice.wordClashes;
        chosen.push_back(letter);
        keys.push_back(letter);
        return true;
    };
    while (static_cast<int>(chosen.size()) < room && !weighted.empty()) {
        std::size_t total = 0;
        for (const auto& candidate : weighted) total += candidate.second;
        std::size_t draw = random.below(total);
        // Walks the weights to the drawn letter: with weights 8, 4, 1 and a draw of 9, the first
        // step leaves 1, which is below 4, so the second letter is taken. The draw must be below
        // the total or the walk would run past the end.
        std::size_t at = 0;
        while (draw >= weighted[at].second) draw -= weighted[at++].second;
        const std::string letter = weighted[at].first;
        // Erased whether or not it is accepted, so the loop ends even if take refuses every
        // candidate.
        weighted.erase(weighted.begin() + static_cast<std::ptrdiff_t>(at));
        if (!take(letter)) lastResort.push_back(letter);
    }
    for (const std::string& letter : unlikely) {
        if (static_cast<int>(chosen.size()) >= room) break;
        if (!take(letter)) lastResort.push_back(letter);
    }
    // These skip take, which would refuse them again. A letter refused earlier can add to both
    // counters, once for the dictionary word and once for the bank answer.
    for (const std::string& letter : lastResort) {
        if (static_cast<int>(chosen.size()) >= room) break;
        if (changesAnswer(answer, letter) == DecoyClash::word) ++choice.wordClashes;
        chosen.push_back(letter);
        keys.push_back(letter);
        ++choice.answerClashes;
    }
    choice.extra = joined(chosen);
    return choice;
}

}  // namespace content
