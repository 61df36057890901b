/*
 * Checks Arabic text for spelling, spacing and punctuation slips and can put it into composed
 * form. Text is decoded into code points that remember their byte offsets; one pass groups them
 * into bare words for the hamza rules, another looks at neighbouring characters. The checker then
 * compares the text with its normalised form and sorts all findings by offset. Findings are only
 * reported, and the input is not changed.
 */
#include "model/copy_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace copyRules {
namespace {

// One decoded character with its place in the source; offset and length count bytes, not
// characters.
struct CodePoint {
    char32_t value;
    std::size_t offset;
    std::size_t length;
};

// Decodes `text`; a byte that starts no well-formed sequence stands for itself, so offsets
// always point into the text.
std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length. Continuation bytes and values
        // from 0xF8 up start no sequence and get 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Keeps only the payload bits of the lead byte.
        char32_t value = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
        // A sequence cut off by the end of the text is malformed, and this test also keeps the
        // loop below from reading past the end.
        bool wellFormed = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            // Each further byte adds six bits: D8 A7 gives 0x18, then 0x18 << 6 | 0x27 = 0x627,
            // the alef.
            value = (value << 6) | (next & 0x3F);
        }
        // Gives up a single byte, so a valid character right behind a broken one is still decoded.
        if (!wellFormed) {
            out.push_back({lead, i, 1});
            ++i;
            continue;
        }
        out.push_back({value, i, length});
        i += length;
    }
    return out;
}

// Appends the UTF-8 bytes of c, the reverse of decode: 0x627 becomes 0xC0 | 0x18 = D8, then 0x80 |
// 0x27 = A7.
void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) encode(c, out);
    return out;
}

constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kAlef = 0x0627;
constexpr char32_t kAlefHamzaAbove = 0x0623;
constexpr char32_t kAlefHamzaBelow = 0x0625;
constexpr char32_t kFathatan = 0x064B;

// The canonical combining class of the Arabic marks; 0 for everything else.
int combiningClass(char32_t c) {
    // Eight marks with consecutive classes: fathatan is 27, and shadda, 0x0651, is 27 + 6 = 33.
    if (c >= 0x064B && c <= 0x0652) return static_cast<int>(27 + (c - 0x064B));
    if (c == 0x0670) return 35;
    // Must come before the next test, whose range also contains 0x0655, 0x0656 and 0x065C.
    if (c == 0x0655 || c == 0x0656 || c == 0x065C || c == 0x065F) return 220;
    if (c >= 0x0653 && c <= 0x065E) return 230;
    return 0;
}

// The single character for a base and its mark, or nothing when the pair is not listed; alef with
// hamza above, 0x0654, gives 0x0623.
std::optional<char32_t> composed(char32_t base, char32_t mark) {
    static constexpr std::array<std::array<char32_t, 3>, 8> kPairs{{
        {0x0627, 0x0653, 0x0622},
        {0x0627, 0x0654, 0x0623},
        {0x0627, 0x0655, 0x0625},
        {0x0648, 0x0654, 0x0624},
        {0x064A, 0x0654, 0x0626},
        {0x06D5, 0x0654, 0x06C0},
        {0x06C1, 0x0654, 0x06C2},
        {0x06D2, 0x0654, 0x06D3},
    }};
    for (const auto& [b, m, c] : kPairs) {
        if (b == base && m == mark) return c;
    }
    return std::nullopt;
}

bool isArabicLetter(char32_t c) {
    // The gap between the first two ranges leaves out the tatweel, 0x0640, which stretches a word
    // but is no letter.
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3) ||
           c == 0x06D5;
}

// Marks and tatweel count as part of a word so that they do not cut it in two; the skeleton drops
// them later.
bool isWordPart(char32_t c) { return isArabicLetter(c) || combiningClass(c) > 0 || c == kTatweel; }

// A word's letters without marks and tatweel, and where the word starts.
struct Word {
    std::u32string skeleton;
    std::size_t offset;
};

// Splits the text into words, reading each run of word characters to its end. The inner loop moves
// i past the run, which is why the outer one has no step of its own.
std::vector<Word> words(const std::vector<CodePoint>& cps) {
    std::vector<Word> out;
    for (std::size_t i = 0; i < cps.size();) {
        if (!isWordPart(cps[i].value)) {
            ++i;
            continue;
        }
        // A word right after "#" is still read through, but it is not reported.
        const bool hashtag = i > 0 && cps[i - 1].value == U'#';
        Word word{{}, cps[i].offset};
        for (; i < cps.size() && isWordPart(cps[i].value); ++i) {
            if (isArabicLetter(cps[i].value)) word.skeleton += cps[i].value;
        }
        // A run of nothing but marks or tatweel has an empty skeleton and is dropped.
        if (!hashtag && !word.skeleton.empty()) out.push_back(std::move(word));
    }
    return out;
}

// Tried in this order by checkWord, the empty prefix first, so a word is tested as it stands
// before anything is cut off. The first match decides the finding.
constexpr std::array<std::u32string_view, 16> kPrefixes{
    U"",    U"و",   U"ف",   U"ب",  U"ل",   U"ك",  U"ال", U"وال",
    U"فال", U"بال", U"كال", U"لل", U"ولل", U"وب", U"ول", U"فل",
};
// The empty suffix lets a listed word match with nothing after it.
constexpr std::array<std::u32string_view, 15> kSuffixes{
    U"", U"ة", U"ات", U"ي", U"ك", U"ه", U"ها", U"نا", U"كم", U"هم", U"ين", U"ان", U"ون", U"ية", U"يات",
};

// Hamzat-wasl nouns and verbal nouns: a hamza on their first alef is a mistake either way.
constexpr std::array<std::u32string_view, 16> kWaslNouns{
    U"اسم",   U"ابن",   U"ابنة",  U"اثنان", U"اثنين",  U"اثنتان", U"اثنتين", U"امرأة",
    U"اتصال", U"اتفاق", U"اتجاه", U"اتحاد", U"اختراع", U"اكتشاف", U"ابتكار", U"اختبار",
};
// Imperatives that start with hamzat wasl. Only the hamza below is marked: with a hamza above
// the same letters also spell the first person ("أكتب", I write).
constexpr std::array<std::u32string_view, 20> kWaslImperatives{
    U"اكشف", U"احذف", U"اضغط", U"امنح", U"اكتب", U"اذهب",  U"العب",  U"انشر", U"ابدأ", U"اختر",
    U"اجمع", U"احصل", U"اربح", U"انضم", U"اعرف", U"اشترك", U"انتظر", U"ارسل", U"احفظ", U"افتح",
};
// Common words whose hamzat qat' is often left out: what is written, what it should be.
constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 17> kMissingHamza{{
    {U"الى", U"إلى"},
    {U"اذا", U"إذا"},
    {U"انترنت", U"إنترنت"},
    {U"الان", U"الآن"},
    {U"اسف", U"أسف"},
    {U"اعدادات", U"إعدادات"},
    {U"الغاء", U"إلغاء"},
    {U"اضافية", U"إضافية"},
    {U"اضافات", U"إضافات"},
    {U"اضافي", U"إضافي"},
    {U"الزامي", U"إلزامي"},
    {U"الزامية", U"إلزامية"},
    {U"العاب", U"ألعاب"},
    {U"ايجاد", U"إيجاد"},
    {U"اندرويد", U"أندرويد"},
    {U"اعلانات", U"إعلانات"},
    {U"اخبار", U"أخبار"},
}};

bool startsWith(std::u32string_view s, std::u32string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix compares
    // unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool isSuffix(std::u32string_view rest) {
    return std::find(kSuffixes.begin(), kSuffixes.end(), rest) != kSuffixes.end();
}

// Whether `stem` is `word` (a listed word spelt with a bare alef) with a hamza on that alef,
// followed by a suffix.
bool hamzaOn(std::u32string_view stem, std::u32string_view word, bool aboveToo) {
    // Guards the reads of stem[0] and the substr calls below, which need at least the listed
    // word's length.
    if (stem.empty() || stem.size() < word.size()) return false;
    if (stem[0] != kAlefHamzaBelow && !(aboveToo && stem[0] == kAlefHamzaAbove)) return false;
    // The first letter was tested above, so the rest is compared from index 1. "إختبارات" against
    // "اختبار" agrees on the next five letters and leaves the suffix "ات".
    return stem.substr(1, word.size() - 1) == word.substr(1) && isSuffix(stem.substr(word.size()));
}

// Verbal nouns of the derived forms that begin with hamzat wasl: istif'al ("إستخدام") and
// ifti'al / infi'al ("إختبار", "إنطلاق"), with the kasra hamza that forms them wrongly.
bool waslVerbalNoun(std::u32string_view stem) {
    if (stem.empty() || stem[0] != kAlefHamzaBelow) return false;
    // This form is accepted on its opening letters and length alone; what follows is not tested as
    // a suffix.
    if (startsWith(stem, U"إست") && stem.size() >= 6) return true;
    // The stem proper is six letters with an alef at index 4, as in "إختبار". The length test
    // comes first because it guards stem[4] and the substr.
    if (stem.size() < 6 || stem[4] != kAlef || !isSuffix(stem.substr(6))) return false;
    // "إختبار" has its ت at index 2, "إنطلاق" its ن at index 1.
    return stem[2] == U'ت' || stem[1] == U'ن';
}

std::string quoted(std::u32string_view s) { return "\"" + encode(s) + "\""; }

// Tries each prefix and looks for a hamza too many, then for one left out. It returns at the first
// hit, so a word gives at most one of these findings.
void checkWord(const Word& word, std::vector<Finding>& out) {
    for (const std::u32string_view prefix : kPrefixes) {
        // A word that is nothing but the prefix is skipped, so the stem is never empty.
        if (!startsWith(word.skeleton, prefix) || word.skeleton.size() == prefix.size()) continue;
        const std::u32string_view stem = std::u32string_view(word.skeleton).substr(prefix.size());
        // Nouns are caught with the hamza above or below, imperatives only with the one below.
        const bool wasl = std::any_of(kWaslNouns.begin(), kWaslNouns.end(),
                                      [&](auto w) { return hamzaOn(stem, w, true); }) ||
                          std::any_of(kWaslImperatives.begin(), kWaslImperatives.end(),
                                      [&](auto w) { return hamzaOn(stem, w, false); }) ||
                          waslVerbalNoun(stem);
        if (wasl) {
            std::u32string fixed = word.skeleton;
            // The alef in question is the first letter after the prefix: in "والإسم" that is index
            // 3, and the advice becomes "والاسم".
            fixed[prefix.size()] = kAlef;
            out.push_back({Rule::hamzaOnWaslWord, word.offset,
                           quoted(word.skeleton) + ": hamzat wasl takes no hamza, write " + quoted(fixed)});
            return;
        }
        for (const auto& [wrong, right] : kMissingHamza) {
            if (!startsWith(stem, wrong) || !isSuffix(stem.substr(wrong.size()))) continue;
            // Rebuilds the word around the corrected middle: "واذا" is "و" plus "اذا" and becomes
            // "وإذا". Marks of the original do not appear, as the skeleton has none.
            const std::u32string fixed =
                std::u32string(prefix) + std::u32string(right) + std::u32string(stem.substr(wrong.size()));
            out.push_back({Rule::missingHamza, word.offset,
                           quoted(word.skeleton) + ": hamzat qat' left out, write " + quoted(fixed)});
            return;
        }
    }
}

// A no-break space counts as a blank; a line break does not and is handled separately where it
// matters.
bool isBlank(char32_t c) { return c == U' ' || c == 0x00A0; }

// Looks at each character together with what stands before it. Apart from tatweel, which skips the
// other tests, one character can give several findings.
void checkCharacters(const std::vector<CodePoint>& cps, std::vector<Finding>& out) {
    static constexpr std::u32string_view kNoSpaceBefore = U"!؟?،؛";
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i].value;
        // At the start of the text this is 0, which no test below accepts, so cps[i - 1] is only
        // read when i is above 0.
        const char32_t before = i > 0 ? cps[i - 1].value : 0;
        if (c == kTatweel) {
            std::size_t end = i;
            while (end + 1 < cps.size() && cps[end + 1].value == kTatweel) ++end;
            out.push_back({Rule::tatweel, cps[i].offset,
                           std::to_string(end - i + 1) + " tatweel (U+0640) at byte " +
                               std::to_string(cps[i].offset) + ": write the word without it"});
            // The whole run is one finding: with three tatweels from index 5, end is 7, the count
            // is 3 and the loop goes on at 8.
            i = end;
            continue;
        }
        if (kNoSpaceBefore.find(c) != std::u32string_view::npos && isBlank(before)) {
            // The finding points at the blank, not at the punctuation mark.
            out.push_back({Rule::spaceBeforePunctuation, cps[i - 1].offset,
                           "a space before \"" + encode(std::u32string(1, c)) + "\" at byte " +
                               std::to_string(cps[i - 1].offset) + ": write it against the word"});
        }
        // Steps back over blanks so that a Latin comma set apart from its Arabic word is still
        // recognised as belonging to it.
        std::size_t previous = i;
        while (previous > 0 && isBlank(cps[previous - 1].value)) --previous;
        const bool afterArabic = previous > 0 && isWordPart(cps[previous - 1].value);
        if (afterArabic && (c == U',' || c == U';' || c == U'?')) {
            const std::u32string_view arabic = c == U',' ? U"،" : c == U';' ? U"؛" : U"؟";
            out.push_back({Rule::latinPunctuation, cps[i].offset,
                           "\"" + encode(std::u32string(1, c)) + "\" after an Arabic word at byte " +
                               std::to_string(cps[i].offset) + ": write " + quoted(arabic)});
        }
        // Covers a blank after a blank, a blank that opens a line and a blank that ends one. Three
        // blanks in a row give two findings, one for each pair.
        const bool blankPair =
            (isBlank(c) && (isBlank(before) || before == U'\n')) || (c == U'\n' && isBlank(before));
        if (blankPair) {
            out.push_back(
                {Rule::doubleSpace, cps[i - 1].offset,
                 "two blanks in a row at byte " + std::to_string(cps[i - 1].offset) + ": keep one"});
        }
        // Only a tanween typed after the alef is caught; in "حسنًا" it follows the ن and passes.
        if (c == kFathatan && (before == kAlef || before == kAlefHamzaAbove)) {
            out.push_back({Rule::tanweenOnAlef, cps[i].offset,
                           "tanween fath on the alef at byte " + std::to_string(cps[i].offset) +
                               ": put it on the letter before the alef (\"حسنًا\")"});
        }
    }
}

}  // namespace

// Handles one base character and its following marks at a time: sorts the marks by class, composes
// what it can with the base, then writes the base and the remaining marks. Only the marks and
// pairs listed above are treated; other characters pass through as they are.
std::string toNfc(std::string_view text) {
    const std::vector<CodePoint> cps = decode(text);
    std::string out;
    for (std::size_t i = 0; i < cps.size();) {
        // decode marks a malformed byte by length 1 and a value from 0x80 up. Encoding it would
        // change the text: a lone A7 would come out as C2 A7. Values beyond Unicode's last code
        // point are copied too.
        if (cps[i].value > 0x10FFFF || (cps[i].length == 1 && cps[i].value >= 0x80)) {
            out.append(text.substr(cps[i].offset, cps[i].length));  // a stray byte stays as it is
            ++i;
            continue;
        }
        char32_t base = cps[i].value;
        std::vector<char32_t> marks;
        for (++i; i < cps.size() && combiningClass(cps[i].value) > 0; ++i) marks.push_back(cps[i].value);
        // Must be stable, because marks of equal class have to keep their written order.
        std::stable_sort(marks.begin(), marks.end(),
                         [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
        std::u32string kept;
        int lastKeptClass = 0;
        for (const char32_t mark : marks) {
            // A mark with nothing before it becomes the base itself, and the class test keeps it
            // from being composed.
            const auto composite = combiningClass(base) == 0 ? composed(base, mark) : std::nullopt;
            // A mark composes only if no mark of the same or a higher class was kept before it. In
            // alef, fatha (30), hamza above (230), the fatha is kept, then 30 < 230 lets the hamza
            // join the alef.
            if (composite && lastKeptClass < combiningClass(mark)) {
                // Later marks are now tried against the composed letter.
                base = *composite;
                continue;
            }
            kept += mark;
            lastKeptClass = combiningClass(mark);
        }
        encode(base, out);
        out += encode(kept);
    }
    return out;
}

// Gathers the findings of all rules. Each pass appends in its own order, so the list is in text
// order only after the final sort.
std::vector<Finding> check(std::string_view text) {
    const std::vector<CodePoint> cps = decode(text);
    std::vector<Finding> out;
    for (const Word& word : words(cps)) checkWord(word, out);
    checkCharacters(cps, out);
    const std::string nfc = toNfc(text);
    if (nfc != text) {
        // Taking both ends lets the comparison stop at the shorter text. Only the first difference
        // is reported, as a byte offset into the original.
        const auto mismatch = std::mismatch(nfc.begin(), nfc.end(), text.begin(), text.end());
        const auto offset = static_cast<std::size_t>(mismatch.second - text.begin());
        out.push_back({Rule::notNfc, offset,
                       "not in Unicode NFC from byte " + std::to_string(offset) +
                           " (marks out of canonical order or a hamza not composed)"});
    }
    // Stable, so findings at the same offset keep the order of the passes: words, characters, then
    // normal form.
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return out;
}

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    // Each message ends its own line, and no findings give an empty text.
    for (const Finding& f : findings) out += f.message + "\n";
    return out;
}

}  // namespace copyRules
