// Known Arabic words from a hunspell dictionary (Debian's hunspell-ar). Its own word list (the
// base words, without affixes) keeps decoy letters from spelling a second answer; the speller,
// affixes included, points out answers it does not know. It rejects many correct loanwords and
// names, so an unknown answer is a warning for a person to look at, never an error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

struct Hunhandle;

namespace content {

class ArabicDictionary {
public:
    // Reads the .dic file and the .aff file of the same name beside it. The base words are each
    // line's word before its "/flags", diacritics dropped; lines with anything but Arabic letters
    // are skipped. None when either file cannot be read.
    static std::optional<ArabicDictionary> readHunspell(const std::filesystem::path& dicFile);

    ArabicDictionary(ArabicDictionary&&) noexcept;
    ArabicDictionary& operator=(ArabicDictionary&&) noexcept;
    ~ArabicDictionary();

    // One of the dictionary's base words.
    bool hasWord(std::string_view word) const;
    // The speller accepts every word of the answer.
    bool spellsAnswer(std::string_view answer) const;
    // For an answer the speller rejects, the spelling it accepts with one letter given the form
    // colloquial writing drops (قطايف → قطائف, a first alif's hamza, an ending ه → ة or ي → ى):
    // the dictionary form of a colloquial spelling. None when there is no such spelling.
    std::optional<std::string> dictionaryForm(std::string_view answer) const;

private:
    struct Speller;
    ArabicDictionary();

    std::unordered_set<std::string> words_;
    std::unique_ptr<Speller> speller_;
};

}  // namespace content
