/*
 * Turns a folder of JSON lists into checked clue entries, gathering complaints as text instead of
 * stopping at the first. readClueBank takes the files in name order and hands each list item to
 * readEntry, which first reads the fields through an EntryReader and then holds the finished clue
 * to the content rules. Reader and bank share one problems list, and an entry that fails its own
 * checks is left out of the entries. Repeated answers are looked for last, among the entries that
 * passed. readOwnTitles goes through the files separately and keeps quiet about what it cannot
 * read.
 */
#include "content/clue_bank.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "content/clue_rules.h"
#include "content/editorial_rules.h"
#include "content/word_stems.h"
#include "content/picture_file.h"
#include "model/category_titles.h"
#include "model/copy_rules.h"
#include "model/string_utils.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace content {
namespace {

using nlohmann::json;

// Names outside this list draw a warning, not a problem. A field newly read in readEntry belongs
// here too, or the entries that use it are reported.
constexpr std::array<std::string_view, 13> kEntryFields{"cat", "kind", "q",     "q2",     "a",   "t",    "p",
                                                        "sp",  "e",    "score", "source", "alt", "topic"};

// Looks in the folder itself, not in subfolders. A folder that cannot be opened gives an empty
// list instead of an exception, because the error_code overloads are used.
std::vector<std::filesystem::path> bankFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting fixes the order of entries and messages, and which
    // of two repeated answers is the one reported.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<json> readList(const std::filesystem::path& file, std::vector<std::string>& problems) {
    const std::string name = file.filename().string();
    const auto text = ioUtils::readFile(file);
    if (!text) {
        problems.push_back(name + ": cannot be read");
        return std::nullopt;
    }
    std::string why;
    auto document = comm::parseJson(*text, &why);
    if (!document) {
        problems.push_back(name + ": not valid JSON (" + why + ")");
        return std::nullopt;
    }
    if (!document->is_array()) {
        problems.push_back(name + ": is not a list of clue entries");
        return std::nullopt;
    }
    return document;
}

// Reads one entry's fields, collecting what is wrong under the entry's name.
class EntryReader {
public:
    EntryReader(const json& entry, std::string where, std::vector<std::string>& problems)
        : entry_(entry), where_(std::move(where)), problems_(problems) {}

    // Does not stop the reading, so one pass can report several problems of an entry; the flag,
    // once set, is not cleared again.
    void fail(const std::string& problem) {
        problems_.push_back(where_ + ": " + problem);
        failed_ = true;
    }
    bool failed() const { return failed_; }

    std::optional<std::string> text(const char* field, bool required) {
        const auto found = entry_.find(field);
        // A JSON null counts as an absent field. A value of the wrong type fails even where the
        // field is optional.
        if (found == entry_.end() || found->is_null()) {
            if (required) fail("field \"" + std::string(field) + "\" is missing");
            return std::nullopt;
        }
        if (!found->is_string()) {
            fail("field \"" + std::string(field) + "\" is not a text");
            return std::nullopt;
        }
        // An empty optional field says nothing; an empty required one is missing.
        if (found->get<std::string>().empty()) {
            if (required) fail("field \"" + std::string(field) + "\" is empty");
            return std::nullopt;
        }
        // NFC gives canonically equal texts equal bytes, which the plain comparisons of answers,
        // alternatives and topics rely on.
        return copyRules::toNfc(found->get<std::string>());
    }

    // A text or a list of texts, in NFC.
    std::vector<std::string> texts(const char* field) {
        const json* found = value(field);
        if (!found) return {};
        if (found->is_string()) return {copyRules::toNfc(found->get<std::string>())};
        std::vector<std::string> list;
        if (found->is_array()) {
            for (const json& item : *found) {
                if (!item.is_string() || item.get<std::string>().empty()) break;
                list.push_back(copyRules::toNfc(item.get<std::string>()));
            }
            // The loop stops at the first bad item, so a shorter list means a fault: ["x", 5, "y"]
            // yields 1 text of 3 and fails, while an empty list passes.
            if (list.size() == found->size()) return list;
        }
        fail("field \"" + std::string(field) + "\" is not a text or a list of texts");
        return {};
    }

    const json* value(const char* field) {
        const auto found = entry_.find(field);
        return found == entry_.end() || found->is_null() ? nullptr : &*found;
    }

private:
    const json& entry_;
    std::string where_;
    std::vector<std::string>& problems_;
    bool failed_ = false;
};

std::string entryName(const std::string& file, std::size_t index, const json& entry) {
    std::string name = file + ", entry " + std::to_string(index + 1);
    // Runs before the entry is known to be an object; find on any other JSON type returns end(),
    // so the name then has just the file and number.
    const auto answer = entry.find("a");
    if (answer != entry.end() && answer->is_string()) name += " \"" + answer->get<std::string>() + "\"";
    return name;
}

// The picture folder each kind lives in; plain pictures and doubled ones use any other folder.
bool folderFits(ClueKind kind, ClueKind read) {
    if (kind == ClueKind::picture) return read == ClueKind::picture;
    return kind == read;
}

std::optional<BankEntry> readEntry(const json& record, const std::string& file, std::size_t index,
                                   const std::filesystem::path& pictures, ClueBank& bank) {
    const std::string where = entryName(file, index, record);
    if (!record.is_object()) {
        bank.problems.push_back(where + ": is not a record");
        return std::nullopt;
    }
    for (const auto& [name, value] : record.items()) {
        if (std::find(kEntryFields.begin(), kEntryFields.end(), name) == kEntryFields.end()) {
            bank.warnings.push_back(where + ": unknown field \"" + name + "\" ignored");
        }
    }
    EntryReader read(record, where, bank.problems);
    BankEntry entry;
    entry.where = where;
    entry.file = file;

    if (auto cat = read.text("cat", true)) {
        entry.cat = *cat;
        if (const auto title = categoryTitle(*cat)) {
            entry.clue.t = std::string(*title);
        } else {
            read.fail("field \"cat\" is \"" + *cat + "\", not a short name of the category table");
        }
    }
    std::optional<ClueKind> kind;
    if (auto name = read.text("kind", true)) {
        kind = clueKindNamed(*name);
        if (kind) {
            entry.kind = *kind;
        } else {
            read.fail("field \"kind\" is \"" + *name + "\", not one of the clue kinds");
        }
    }
    if (auto q = read.text("q", true)) entry.clue.q = *q;
    entry.clue.q2 = read.text("q2", false);
    if (auto a = read.text("a", true)) entry.clue.a = *a;
    // Must come after "cat", which has already put the category's title in t; an entry's own title
    // replaces it.
    if (auto t = read.text("t", false)) entry.clue.t = *t;
    if (auto e = read.text("e", false)) entry.clue.e = *e;
    // The value is dropped; the call is there so that a source that is not a text is still
    // reported.
    read.text("source", false);
    if (const json* p = read.value("p")) {
        if (p->is_number()) {
            entry.clue.p = p->get<double>();
        } else {
            read.fail("field \"p\" is not a number");
        }
    }
    if (const json* sp = read.value("sp")) {
        if (sp->is_boolean()) {
            entry.clue.sp = sp->get<bool>();
        } else {
            read.fail("field \"sp\" is not true or false");
        }
    }
    // Only JSON integers pass: 5.0 is stored as a float and refused, as are 0 and 11.
    const json* score = read.value("score");
    const auto scoreNumber = score ? comm::intOf(*score) : std::nullopt;
    if (!score) {
        read.fail("field \"score\" is missing");
    } else if (!score->is_number_integer() || !scoreNumber || *scoreNumber < kMinScore || *scoreNumber > kMaxScore) {
        read.fail("field \"score\" is not a whole number from 1 (easy) to 10 (hard)");
    } else {
        entry.score = static_cast<int>(*scoreNumber);
    }
    entry.facts.alternatives = read.texts("alt");
    entry.facts.topics = read.texts("topic");
    // The rules below need fields of the right type, so an entry that failed here stops before
    // them and its missing fields are not judged as content.
    if (read.failed()) return std::nullopt;

    for (const std::string& problem : clueProblems(entry.clue)) read.fail(problem);
    for (const std::string& problem : clueTextProblems(entry.clue, entry.cat)) read.fail(problem);
    if (stringUtils::charCount(entry.clue.a) >= kKeyboardSize)
        read.fail("field \"a\" fills all " + std::to_string(kKeyboardSize) + " keys and leaves no room for a decoy");
    for (const std::string& alternative : entry.facts.alternatives) {
        if (alternative == entry.clue.a) {
            read.fail("field \"alt\" repeats the answer");
        } else if (auto problem = answerProblem(alternative)) {
            read.fail("field \"alt\": " + *problem);
        }
    }
    if (!entry.clue.e.empty()) {
        if (auto problem = extraLettersProblem(entry.clue.a, entry.clue.e, false)) read.fail(*problem);
        // Decoys are judged against the answer and its alternatives together, since a letter may
        // complete an alternative even when it does nothing for the answer. The first bad letter
        // ends the loop, so one problem covers the field.
        const auto off = lettersOffTheKeys(entry.clue.a, entry.facts.alternatives);
        for (const std::string& letter : stringUtils::strToArr(entry.clue.e)) {
            if (off.contains(letter)) {
                read.fail("field \"e\" has \"" + letter + "\", which lets the keys spell another accepted spelling");
                break;
            }
        }
    }
    // The kind is worked out again from the clue itself and must agree with the declared one: an
    // entry marked "flag" that the game reads as "map" is refused.
    const ClueKind seen = clueKind(entry.clue);
    if (!folderFits(entry.kind, seen)) {
        read.fail("field \"kind\" is \"" + std::string(clueKindName(entry.kind)) +
                  "\" but the game reads the clue as \"" + std::string(clueKindName(seen)) +
                  "\" (its picture folder, \"q2\" and \"sp\" decide)");
    }
    if ((entry.kind == ClueKind::doubled || entry.kind == ClueKind::equation) && !entry.clue.q2) {
        read.fail("field \"q2\" is missing: every " + std::string(clueKindName(entry.kind)) +
                  " clue has a second picture");
    }
    if (isPictureKind(seen)) {
        for (const std::string* path : {&entry.clue.q, entry.clue.q2 ? &*entry.clue.q2 : nullptr}) {
            // Skips the absent q2, and a path that already breaks the path rules is not looked up
            // on disk.
            if (!path || picturePathProblem(*path)) continue;
            const PictureCheck check = inspectPicture(pictures / *path);
            if (!check.ok()) read.fail("picture \"" + *path + "\" " + check.problem);
        }
    }
    if (read.failed()) return std::nullopt;
    return entry;
}

}  // namespace

ClueBank readClueBank(const std::filesystem::path& folder, const std::filesystem::path& pictures) {
    ClueBank bank;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        bank.problems.push_back(folder.string() + ": the clue bank folder is missing");
        return bank;
    }
    const auto files = bankFiles(folder);
    if (files.empty()) bank.problems.push_back(folder.string() + ": holds no *.json bank file");
    for (const auto& file : files) {
        const auto list = readList(file, bank.problems);
        if (!list) continue;
        const std::string name = file.filename().string();
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (auto entry = readEntry((*list)[i], name, i, pictures, bank))
                bank.entries.push_back(std::move(*entry));
        }
    }
    // One answer, or two forms of one word, twice in the bank: one of them never gets a board.
    std::vector<AnswerForms> forms;
    // forms[i] belongs to entries[i], so nothing may be added or removed between the two loops.
    // Working the forms out first does it once per entry, not once per pair.
    for (const BankEntry& entry : bank.entries) forms.push_back(answerForms(entry.clue.a));
    for (std::size_t i = 0; i < bank.entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (nearRepeat(forms[i], forms[j])) {
                bank.problems.push_back(bank.entries[i].where + ": the answer repeats, or nearly, the answer of " +
                                        bank.entries[j].where);
                // Each entry is reported at most once here, against the earliest match: with three
                // equal answers, the second and third both name the first. The entries themselves
                // stay in the bank, so callers must look at ok().
                break;
            }
        }
    }
    return bank;
}

std::vector<std::string> bankCountries(const ClueBank& bank) {
    std::vector<std::string> countries;
    for (const BankEntry& entry : bank.entries) {
        // A geography entry whose topics name only something other than its answer is left out;
        // flags and maps need no topic.
        const bool ownTopic = std::find(entry.facts.topics.begin(), entry.facts.topics.end(), entry.clue.a) !=
                              entry.facts.topics.end();
        if (entry.kind == ClueKind::flag || entry.kind == ClueKind::map || (entry.cat == "geo" && ownTopic))
            countries.push_back(entry.clue.a);
    }
    return countries;
}

std::set<std::string, std::less<>> readOwnTitles(const std::filesystem::path& folder) {
    std::set<std::string, std::less<>> titles;
    // Collects messages that are then discarded: a broken file is skipped here, and readClueBank
    // is what reports it.
    std::vector<std::string> ignored;
    for (const auto& file : bankFiles(folder)) {
        const auto list = readList(file, ignored);
        if (!list) continue;
        for (const json& entry : *list) {
            // Entries are not put through readEntry, so a title counts even when the rest of its
            // entry would be refused.
            if (!entry.is_object()) continue;
            const auto t = entry.find("t");
            if (t != entry.end() && t->is_string() && !t->get<std::string>().empty())
                titles.insert(t->get<std::string>());
        }
    }
    return titles;
}

}  // namespace content
