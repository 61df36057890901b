/*
 * Loads a base-word set and a hunspell speller from one .dic and .aff pair, then answers lookups
 * from them. hasWord reads the set, while spellsAnswer asks the speller about each blank-separated
 * word. dictionaryForm runs its trial spellings through spellsAnswer. readHunspell sets the
 * speller last, so a dictionary it returns has one; a moved-from dictionary has none and must not
 * be asked to spell.
 */
#include "content/arabic_dictionary.h"

#include <hunspell.h>

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "content/clue_rules.h"
#include "model/string_utils.h"

namespace content {
namespace {

bool isDiacritic(std::string_view letter) {
    // U+064B to U+065F and the superscript alif U+0670, all two bytes starting 0xD9.
    if (letter.size() != 2 || static_cast<unsigned char>(letter[0]) != 0xD9) return false;
    // The cast matters where char is signed: a raw byte of 0x80 or more would compare as negative.
    const auto second = static_cast<unsigned char>(letter[1]);
    return (second >= 0x8B && second <= 0x9F) || second == 0xB0;
}

// The word in plain letters, or empty when it holds anything else.
std::string plainWord(std::string_view text) {
    std::string word;
    for (const auto& letter : stringUtils::strToArr(text)) {
        // Diacritics go before the letter test, so a vowelled word is kept in its bare form
        // instead of being rejected.
        if (isDiacritic(letter)) continue;
        if (!isAnswerLetter(letter)) return {};
        word += letter;
    }
    return word;
}

}  // namespace

// Sole owner of the hunspell handle. Copying is deleted because two owners would destroy the same
// handle twice.
struct ArabicDictionary::Speller {
    explicit Speller(Hunhandle* handle) : handle(handle) {}
    ~Speller() { Hunspell_destroy(handle); }
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;
    Hunhandle* handle;
};

// Defaulted here rather than in the header because unique_ptr needs the complete Speller to delete
// it.
ArabicDictionary::ArabicDictionary() = default;
ArabicDictionary::ArabicDictionary(ArabicDictionary&&) noexcept = default;
ArabicDictionary& ArabicDictionary::operator=(ArabicDictionary&&) noexcept = default;
ArabicDictionary::~ArabicDictionary() = default;

std::optional<ArabicDictionary> ArabicDictionary::readHunspell(const std::filesystem::path& dicFile) {
    std::filesystem::path affFile = dicFile;
    affFile.replace_extension(".aff");
    std::error_code error;
    // The error_code overload turns a failed lookup into an empty result instead of an exception.
    if (!std::filesystem::is_regular_file(affFile, error)) return std::nullopt;
    std::ifstream in(dicFile, std::ios::binary);
    if (!in) return std::nullopt;

    ArabicDictionary dictionary;
    std::string line;
    while (std::getline(in, line)) {
        // Without a separator find_first_of gives npos and substr takes the whole line. Cutting at
        // \r handles CRLF files.
        std::string word = plainWord(std::string_view(line).substr(0, line.find_first_of("/\t \r")));
        // The minimum of two letters also drops the empty string plainWord returns for a rejected
        // line.
        if (stringUtils::charCount(word) >= 2) dictionary.words_.insert(std::move(word));
    }
    // getline stops the loop both at the end of the file and on a read error; bad() tells them
    // apart, so a half-read list is not used.
    if (in.bad()) return std::nullopt;
    Hunhandle* handle = Hunspell_create(affFile.c_str(), dicFile.c_str());
    if (!handle) return std::nullopt;
    dictionary.speller_ = std::make_unique<Speller>(handle);
    return dictionary;
}

bool ArabicDictionary::hasWord(std::string_view word) const { return words_.contains(std::string(word)); }

bool ArabicDictionary::spellsAnswer(std::string_view answer) const {
    std::size_t start = 0;
    while (start < answer.size()) {
        // The last word has no blank after it: npos is cut to the size, and end + 1 then ends the
        // loop. Doubled blanks give empty words, which are skipped, and an empty answer counts as
        // spelt.
        const std::size_t end = std::min(answer.find(' ', start), answer.size());
        const std::string word(answer.substr(start, end - start));
        if (!word.empty() && Hunspell_spell(speller_->handle, word.c_str()) == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ArabicDictionary::dictionaryForm(std::string_view answer) const {
    // An accepted answer gives the same empty result as one without a respelling; a caller that
    // must tell them apart calls spellsAnswer itself.
    if (spellsAnswer(answer)) return std::nullopt;
    const auto letters = stringUtils::strToArr(answer);
    // Works on a copy, so each trial differs from the answer in one letter. The whole answer must
    // then pass, so two misspelt words find no form.
    const auto spelt = [&](std::size_t at, const char* letter) -> std::optional<std::string> {
        auto changed = letters;
        changed[at] = letter;
        std::string text;
        for (const std::string& part : changed) text += part;
        if (spellsAnswer(text)) return text;
        return std::nullopt;
    };
    // The forms colloquial writing drops: the hamza after a long alif (قطايف → قطائف), the hamza
    // of a word's first alif (the article's alif takes none), the taa marbuta and the alif
    // maqsura at a word's end.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool wordStart = i == 0 || letters[i - 1] == " ";
        const bool wordEnd = i + 1 == letters.size() || letters[i + 1] == " ";
        std::vector<const char*> forms;
        if (letters[i] == "ي" && i > 0 && letters[i - 1] == "ا") forms = {"ئ"};
        if (letters[i] == "ا" && wordStart && !(i + 1 < letters.size() && letters[i + 1] == "ل")) forms = {"أ", "إ"};
        if (letters[i] == "ه" && wordEnd) forms = {"ة"};
        if (letters[i] == "ي" && wordEnd) forms = {"ى"};
        for (const char* form : forms) {
            // The first accepted spelling wins: the earliest position, and أ before إ.
            if (auto text = spelt(i, form)) return text;
        }
    }
    return std::nullopt;
}

}  // namespace content
