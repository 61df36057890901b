/*
 * Builds puzzle databases from made-up clue banks in temporary folders and checks what comes out.
 * Most tests go through Repository: it writes a bank, pictures and a dictionary, build() runs the
 * builder and keeps its log, and the test reads the database back from disk. They cover valid
 * boards, repeatable output, kept boards, the spread of kinds and difficulty over packs of nine
 * boards, and refusals that leave the old file alone. Two tests go below the builder, to the bank
 * reader and the decoy picker.
 */
#include "content/board_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/clue_bank.h"
#include "content/content_commands.h"
#include "content/database_check.h"
#include "content/decoys.h"
#include "model/puzzle_database.h"
#include "model/string_utils.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"
#include "tools/content_fixture.h"

namespace {

using content_fixture::joined;
using content_fixture::json;
namespace fixture = content_fixture;

// Common words that cross well, in several categories, and six clues of other kinds (flags, maps,
// a camera, a split question) so that a pack of them holds the five kinds every pack needs.
json smallBank() {
    // Forty words. Their order matters, since the loop below gives categories and scores by
    // position.
    const std::vector<std::string> words = {"كتاب", "كلب",   "بحر",  "بذور",  "ورد",  "قمر",  "شمس", "نجم",
                                            "جبل",  "نهر",   "بيت",  "سماء",  "قلم",  "باب",  "نور", "ليل",
                                            "وطن",  "مدرسة", "سمك",  "ملك",   "بلد",  "رمل",  "لبن", "نمر",
                                            "برد",  "مطر",   "شجرة", "حليب",  "سلام", "كرسي", "عسل", "جمل",
                                            "أسد",  "قطار",  "طريق", "مدينة", "سحاب", "تمر",  "ماء", "بستان"};
    const std::vector<std::string> cats = {"gen", "geo", "mf", "hist", "Adb", "who", "inv", "know"};
    json bank = json::array();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Categories go round in turn, so words 0, 8 and 16 are all "gen". The first 30 words get
        // score 2 and the last ten score 5, which gives the builder easy clues to start with and
        // harder ones for later.
        bank.push_back(fixture::bankEntry(cats[i % cats.size()], words[i], i < 30 ? 2 : 5));
    }
    // Two entries for each of four kinds, eight in all, bring the bank to 48 entries.
    // RefusesColloquialSpellings counts on that total when it expects its own entry to be number
    // 49.
    bank.push_back({{"cat", "flag"}, {"kind", "flag"}, {"q", "flg/eg.png"}, {"a", "مصر"}, {"score", 2}});
    bank.push_back({{"cat", "flag"}, {"kind", "flag"}, {"q", "flg/ma.png"}, {"a", "المغرب"}, {"score", 2}});
    bank.push_back({{"cat", "map"}, {"kind", "map"}, {"q", "map/tn.png"}, {"a", "تونس"}, {"score", 2}});
    bank.push_back({{"cat", "map"}, {"kind", "map"}, {"q", "map/ly.png"}, {"a", "ليبيا"}, {"score", 2}});
    bank.push_back({{"cat", "cam"}, {"kind", "camera"}, {"q", "cam/owl.png"}, {"a", "بومة"}, {"score", 2}});
    bank.push_back({{"cat", "cam"}, {"kind", "camera"}, {"q", "cam/cat.png"}, {"a", "قطة"}, {"score", 2}});
    // The $ divides the question into its two parts; a split entry without it is refused, as the
    // ClueBank test shows.
    bank.push_back({{"cat", "geo"}, {"kind", "split"}, {"sp", true}, {"q", "الأول$الثاني"}, {"a", "رباط"}, {"score", 2}});
    bank.push_back({{"cat", "hist"}, {"kind", "split"}, {"sp", true}, {"q", "الأول$الثاني"}, {"a", "سور"}, {"score", 2}});
    return bank;
}

// A repository folder with a bank, its pictures and a dictionary.
struct Repository {
    explicit Repository(const json& bank) {
        fixture::writeJson(folder / "res-src/bank/text.json", bank);
        // Written for every bank, even one without picture clues; smallBank's entries name these
        // files, and an entry whose picture is missing is a problem.
        for (const char* picture : {"flg/eg.png", "flg/ma.png", "map/tn.png", "map/ly.png", "cam/owl.png", "cam/cat.png"})
            fixture::writeFile(folder / "res/x" / picture, fixture::png());
        paths = content::pathsUnder(folder.path());
        // Set after pathsUnder, which assigns the whole struct and would otherwise overwrite it.
        paths.dictionary = fixture::writeDictionary(folder / "dict", {"كلب", "قلب", "حمل"});
    }
    // Returns the builder's exit code, 0 when the database was written and 1 when it refused. It
    // can be called again on the same repository: output then holds the latest log alone, and the
    // database of the run before is still there, which keepBoards needs.
    int build(std::uint64_t seed, int minBoards = 3, int keepBoards = 0, int maxBoards = kMaxBoards) {
        content::BuildOptions options;
        options.seed = seed;
        options.minBoards = minBoards;
        options.keepBoards = keepBoards;
        options.maxBoards = maxBoards;
        std::ostringstream log;
        const int code = content::runBuild(paths, options, log);
        output = log.str();
        return code;
    }
    // A file that cannot be read gives empty text, so two missing databases would compare equal;
    // check the result of build() first.
    std::string database() const { return ioUtils::readFile(paths.database).value_or(""); }

    // Every Repository has a folder of its own, so two in one test do not see each other's files.
    testing_support::TempDir folder;
    content::ContentPaths paths;
    std::string output;
};

// Looks at one build from several sides: the log, the database checker, the records as read back,
// taps on the keys and the written report.
TEST(BoardBuilder, BuildsBoardsThatPassTheChecker) {
    Repository repo(smallBank());
    ASSERT_EQ(repo.build(7), 0) << repo.output;
    EXPECT_NE(repo.output.find("board 1: 8 x 8, 5 clues"), std::string::npos) << repo.output;

    const auto problems = content::checkDatabaseFile(repo.paths.database, {repo.paths.pictures, {}, {}, {}});
    EXPECT_TRUE(problems.empty()) << joined(problems);
    const PuzzleDatabase database = readPuzzleDatabase(repo.paths.database);
    ASSERT_GE(database.boards.size(), 3u);
    std::set<std::string> answers;
    for (const BoardRecord& board : database.boards) {
        EXPECT_GE(board.clues.size(), 5u);
        EXPECT_LE(board.clues.size(), 7u);
        EXPECT_GE(board.rows, 8);
        EXPECT_LE(board.rows, 10);
        EXPECT_GE(board.cols, 8);
        EXPECT_LE(board.cols, 10);
        for (const ClueRecord& clue : board.clues) {
            answers.insert(clue.a);
            // The two texts must together have exactly as many characters as the keyboard has
            // keys. With 12 keys, 4 characters in one call for 8 in the other.
            EXPECT_EQ(stringUtils::charCount(clue.a) + stringUtils::charCount(clue.e), kKeyboardSize)
                << clue.a;
            // Checked if this flag was placed at all; which of the two flags gets in is up to the
            // seed.
            if (clue.q == "flg/eg.png") {
                EXPECT_EQ(clue.t, "أعلام ودول");
            }
        }
    }
    // Without this, a build that left out both flags would pass.
    EXPECT_TRUE(answers.contains("مصر") || answers.contains("المغرب")) << "no picture clue was placed";
    const auto taps = fixture::tapProblems(repo.paths.database, repo.folder / "documents");
    EXPECT_TRUE(taps.empty()) << joined(taps);
    const std::string report = ioUtils::readFile(repo.paths.report).value_or("");
    // Must agree with the size and clue count the log gave for board 1 above.
    EXPECT_NE(report.find("| c_1 | 8 x 8 | 5 |"), std::string::npos) << report;
}

// Uses two repositories rather than two runs in one, so nothing left behind by the first build can
// make the second come out the same.
TEST(BoardBuilder, SameSeedGivesTheSameFiles) {
    Repository first(smallBank());
    Repository second(smallBank());
    ASSERT_EQ(first.build(11), 0) << first.output;
    ASSERT_EQ(second.build(11), 0) << second.output;
    EXPECT_EQ(first.database(), second.database());
    EXPECT_EQ(ioUtils::readFile(first.paths.report), ioUtils::readFile(second.paths.report));

    // Guards the comparison above: a builder that ignored its seed would pass that one too.
    ASSERT_EQ(second.build(12), 0) << second.output;
    EXPECT_NE(first.database(), second.database()) << "the seed changes nothing";
}

// Packs are added by rebuilding with a bigger bank; the boards players already have stay as they are.
TEST(BoardBuilder, KeepsTheBoardsAlreadyShipped) {
    Repository repo(smallBank());
    ASSERT_EQ(repo.build(5), 0) << repo.output;
    // Parsed now because the next build writes to the same file.
    const json before = json::parse(repo.database());

    json bigger = smallBank();
    for (const char* word : {"بركة", "كوكب", "مركب", "حبر", "سكر", "نحل", "قرية", "كرة", "لحم", "بنك"}) {
        bigger.push_back(fixture::bankEntry("geo", word, 2));
    }
    bigger.push_back(fixture::bankEntry("geo", "دجاج", 1));  // easier than the kept boards' mean of 2
    fixture::writeJson(repo.folder / "res-src/bank/text.json", bigger);
    // Another seed, at least 3 boards, the first 3 kept. Changing the seed matters: with the old
    // one, equal boards could come from repeating the draw rather than from keeping them.
    ASSERT_EQ(repo.build(6, 3, 3), 0) << repo.output;
    const json after = json::parse(repo.database());
    // Proves that boards were added, and stops the test before the loop below could index past the
    // end.
    ASSERT_GT(after.size(), 3u);
    for (std::size_t b = 0; b < 3; ++b) EXPECT_EQ(after[b], before[b]) << "board " << b + 1 << " changed";
    EXPECT_EQ(repo.database().find("دجاج"), std::string::npos) << "a new board dips under the kept ones";
    EXPECT_NE(ioUtils::readFile(repo.paths.report).value_or("").find("\"دجاج\": easier than the kept packs the new "
                                                                       "ones follow (score below 2)"),
              std::string::npos);
    const auto problems = content::checkDatabaseFile(repo.paths.database, {repo.paths.pictures, {}, {}, {}});
    EXPECT_TRUE(problems.empty()) << joined(problems);

    const std::string current = repo.database();
    // Asks to keep one board more than the database holds. That must fail and leave the file as
    // the last good build wrote it.
    EXPECT_EQ(repo.build(6, 3, static_cast<int>(after.size()) + 1), 1);
    EXPECT_NE(repo.output.find("cannot keep"), std::string::npos) << repo.output;
    EXPECT_EQ(repo.database(), current);
}

// Every pack tries first the kinds it lacks, so each holds five (the builder's own check), but past
// the first three packs only entries about as easy as the ones waiting: 400 text words of score 2
// that cross freely, and clues of four other kinds, most of score 3, the last few of score 5.
TEST(BoardBuilder, EveryPackTriesTheKindsItLacksWithoutJumpingTheCurve) {
    // Ten letters make 1,000 different words of three letters, enough room for the 480 wanted.
    // strToArr splits into characters, since one Arabic letter takes several bytes.
    const auto letters = stringUtils::strToArr("جحدرزشصطعق");
    std::set<std::string> words;
    // A fixed generator rather than a random one, so a failure repeats. The unsigned product wraps
    // around by design, and a repeated word is dropped by the set, so the loop runs until 480
    // differ. The lowest 8 bits are skipped because they repeat quickly in such generators. Seed 7
    // shifted right by 8, 13 or 18 is 0, so the first word is the first letter three times.
    for (std::uint32_t seed = 7; words.size() < 480; seed = seed * 1103515245u + 12345u) {
        std::string word;
        for (int k = 0; k < 3; ++k) word += letters[(seed >> (8 + 5 * k)) % letters.size()];
        words.insert(word);
    }
    const std::vector<std::string> cats = {"gen", "geo", "mf", "hist", "Adb", "who", "inv", "know"};
    struct Kind {
        const char* kind;
        const char* cat;
        const char* folder;
    };
    const Kind kinds[] = {{"picture", "thg", "pic/"}, {"map", "map", "map/"}, {"camera", "cam", "cam/"}, {"split", "gen", ""}};
    json bank = json::array();
    std::map<std::string, int> otherScore;
    std::vector<std::string> pictures;
    int n = 0;
    // The set hands the words out in sorted order, so n depends on the words and not on the order
    // they were drawn in.
    for (const std::string& word : words) {
        if (n < 400) {
            bank.push_back(fixture::bankEntry(cats[static_cast<std::size_t>(n) % cats.size()], word, 2));
        } else {
            // Words 400 to 479 take the kinds in turn, 20 each. The first 70 get score 3 and the
            // last ten score 5: word 471 is a split (471 % 4 = 3) of score 5.
            const Kind& kind = kinds[n % 4];
            const int score = n < 470 ? 3 : 5;
            json entry = {{"cat", kind.cat}, {"kind", kind.kind}, {"a", word}, {"score", score}};
            // An empty folder marks the split kind, which has no picture but needs a question in
            // two parts.
            if (*kind.folder) {
                pictures.push_back(kind.folder + std::to_string(n) + ".png");
                entry["q"] = pictures.back();
            } else {
                entry["q"] = "الأول$الثاني";
                entry["sp"] = true;
            }
            bank.push_back(entry);
            // Words not in this map are text clues of score 2; the mean further down relies on
            // that.
            otherScore[word] = score;
        }
        ++n;
    }
    Repository repo(bank);
    // Has to come before the build, which would otherwise find the pictures missing.
    for (const std::string& picture : pictures) fixture::writeFile(repo.folder / "res/x" / picture, fixture::png());
    ASSERT_EQ(repo.build(3), 0) << repo.output;
    const PuzzleDatabase database = readPuzzleDatabase(repo.paths.database);
    // Five packs of nine boards, so the loop below may index up to board 44.
    ASSERT_GE(database.boards.size(), 45u) << repo.output;
    // Boards 27 to 44 are packs four and five, the first ones past the three that may reach for
    // harder clues. Of the other kinds they may hold score 3, but not yet score 5.
    for (std::size_t b = 27; b < 45; ++b) {
        for (const ClueRecord& clue : database.boards[b].clues) {
            if (otherScore.contains(clue.a)) {
                EXPECT_EQ(otherScore[clue.a], 3) << "board " << b + 1 << " took a harder clue early";
            }
        }
    }
    // Whole new packs come in the order of their mean score.
    double previous = 0;
    // Starts at the second pack and leaves out an unfinished last one: with 50 boards, first takes
    // 9, 18, 27 and 36, because 45 + 9 is past the end.
    for (std::size_t first = 9; first + 9 <= database.boards.size(); first += 9) {
        double sum = 0;
        int count = 0;
        for (std::size_t b = first; b < first + 9; ++b) {
            for (const ClueRecord& clue : database.boards[b].clues) {
                sum += otherScore.contains(clue.a) ? otherScore[clue.a] : 2;
                ++count;
            }
        }
        // Equal means are allowed. For example, 30 clues of score 2 and 10 of score 3 give 90 / 40
        // = 2.25, and the next pack may not fall below that.
        EXPECT_GE(sum / count, previous) << "pack " << first / 9 + 1 << " is easier than the one before";
        previous = sum / count;
    }
}

// Kinds with few entries are spread over the packs still to lay out rather than spent at once:
// a dozen clues of each of four kinds, easier than 270 text words, would otherwise all go into
// the first boards.
TEST(BoardBuilder, SpreadsAKindOfFewEntriesOverThePacks) {
    const auto letters = stringUtils::strToArr("جحدرزشصطعق");
    std::set<std::string> words;
    // 318 words: 270 for text clues and 48 for the other kinds, which is 12 for each of the four.
    for (std::uint32_t seed = 11; words.size() < 318; seed = seed * 1103515245u + 12345u) {
        std::string word;
        for (int k = 0; k < 3; ++k) word += letters[(seed >> (8 + 5 * k)) % letters.size()];
        words.insert(word);
    }
    const std::vector<std::string> cats = {"gen", "geo", "mf", "hist", "Adb", "who", "inv", "know"};
    struct Kind {
        const char* kind;
        const char* cat;
        const char* folder;
    };
    const Kind kinds[] = {{"picture", "thg", "pic/"}, {"map", "map", "map/"}, {"camera", "cam", "cam/"}, {"split", "gen", ""}};
    json bank = json::array();
    std::map<std::string, std::string> kindOf;
    std::vector<std::string> pictures;
    int n = 0;
    for (const std::string& word : words) {
        if (n < 270) {
            // Text gets score 5 and the other kinds 4, so a builder that went by ease alone would
            // use up the other kinds first.
            bank.push_back(fixture::bankEntry(cats[static_cast<std::size_t>(n) % cats.size()], word, 5));
        } else {
            const Kind& kind = kinds[n % 4];
            json entry = {{"cat", kind.cat}, {"kind", kind.kind}, {"a", word}, {"score", 4}};
            if (*kind.folder) {
                pictures.push_back(kind.folder + std::to_string(n) + ".png");
                entry["q"] = pictures.back();
            } else {
                entry["q"] = "الأول$الثاني";
                entry["sp"] = true;
            }
            bank.push_back(entry);
            kindOf[word] = kind.kind;
        }
        ++n;
    }
    Repository repo(bank);
    for (const std::string& picture : pictures) fixture::writeFile(repo.folder / "res/x" / picture, fixture::png());
    // Seed 5, at least 3 boards, none kept and at most 45, which fixes the result at five packs.
    ASSERT_EQ(repo.build(5, 3, 0, 45), 0) << repo.output;
    const PuzzleDatabase database = readPuzzleDatabase(repo.paths.database);
    ASSERT_EQ(database.boards.size(), 45u) << repo.output;
    for (std::size_t pack = 0; pack < 5; ++pack) {
        // Starts afresh for each pack. A kind that never turns up is counted as 0 by operator[],
        // so the lower bound below catches it.
        std::map<std::string, int> count;
        for (std::size_t b = pack * 9; b < pack * 9 + 9; ++b) {
            for (const ClueRecord& clue : database.boards[b].clues) {
                if (kindOf.contains(clue.a)) ++count[kindOf[clue.a]];
            }
        }
        for (const Kind& kind : kinds) {
            // Twelve clues over five packs is 2.4 each on average; from 1 to 4 leaves the builder
            // some freedom but rules out a pack with none or with a heap.
            EXPECT_GE(count[kind.kind], 1) << kind.kind << " in pack " << pack + 1;
            EXPECT_LE(count[kind.kind], 4) << kind.kind << " in pack " << pack + 1;
        }
    }
}

TEST(BoardBuilder, RefusesABankItCannotPlaceAndKeepsTheOldDatabase) {
    struct Case {
        const char* name;
        json bank;
        int minBoards;
        std::string expected;
    };
    // One word fewer than the five clues of the first board.
    json fourWords = json::array();
    for (const char* word : {"كتاب", "كلب", "بحر", "بذور"})
        fourWords.push_back(fixture::bankEntry("gen", word));
    // Seven words would be enough for a board, but no letter occurs in two of them, so none can
    // cross another.
    json noSharedLetters = json::array();
    for (const char* word : {"كتب", "سلم", "حور", "فيض", "جنة", "شطع", "غدق"}) {
        noSharedLetters.push_back(fixture::bankEntry("gen", word));
    }
    const std::vector<Case> cases = {
        {"too few words", fourWords, 3,
         "cannot lay out board 1 \"c_1\" (8 x 8, 5 clues, an across and a down clue"},
        {"words that do not cross", noSharedLetters, 3, "cannot lay out board 1 \"c_1\""},
        {"too few boards", smallBank(), 40, "at least 40 are needed"},
    };
    // In the last case the bank is sound and boards can be laid out; it fails because 48 entries
    // come nowhere near 40 boards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Repository repo(c.bank);
        // Any text will do, as nothing is kept from it; finding it unchanged afterwards shows that
        // a refused build does not touch the file.
        fixture::writeFile(repo.paths.database, "old");
        EXPECT_EQ(repo.build(1, c.minBoards), 1);
        EXPECT_NE(repo.output.find(c.expected), std::string::npos) << repo.output;
        EXPECT_NE(repo.output.find("nothing was written"), std::string::npos) << repo.output;
        EXPECT_EQ(repo.database(), "old");
    }
}

TEST(ClueBank, NamesEveryEntryItCannotUse) {
    struct Case {
        const char* name;
        json entry;
        std::string expected;
        std::size_t readable = 1;  // entries read: a repeat is a problem between two sound entries
    };
    // Starts from a sound entry and changes what the case is about, so the problem reported comes
    // from that change.
    const auto entry = [](std::function<void(json&)> change) {
        json e = fixture::bankEntry("gen", "قمر");
        change(e);
        return e;
    };
    // The keyboard cases rest on 12 keys: the three letters of "قمر" leave 9, so ten decoys are
    // one too many, while "طارق بن زياد" uses all 12 because its two blanks count as well.
    const std::vector<Case> cases = {
        {"unknown category", entry([](json& e) { e["cat"] = "food"; }),
         "field \"cat\" is \"food\", not a short name of the category table"},
        {"unknown kind", entry([](json& e) { e["kind"] = "riddle"; }), "field \"kind\" is \"riddle\""},
        {"score out of range", entry([](json& e) { e["score"] = 11; }),
         "field \"score\" is not a whole number from 1 (easy) to 10"},
        {"missing answer", entry([](json& e) { e.erase("a"); }), "field \"a\" is missing"},
        {"answer with a digit", entry([](json& e) { e["a"] = "قمر2"; }), "holds \"2\" (U+0032)"},
        {"kind against its folder", entry([](json& e) {
             // This picture does exist, so the complaint is about the kind and not about a missing
             // file.
             e["kind"] = "map";
             e["q"] = "flg/eg.png";
         }),
         "field \"kind\" is \"map\" but the game reads the clue as \"flag\""},
        {"picture missing", entry([](json& e) {
             e["kind"] = "flag";
             e["q"] = "flg/zz.png";
         }),
         "picture \"flg/zz.png\" is missing"},
        {"equation without its second picture", entry([](json& e) {
             e["kind"] = "equation";
             e["q"] = "equ/1.png";
         }),
         "field \"q2\" is missing"},
        {"split without parts", entry([](json& e) {
             // The question stays as bankEntry made it, so the entry is marked as split but cannot
             // be divided.
             e["kind"] = "split";
             e["sp"] = true;
         }),
         "fewer than two parts"},
        {"decoys that overfill the keyboard", entry([](json& e) { e["e"] = "ابتثجحخدذر"; }), "only 9 fit"},
        {"an answer that leaves no key for a decoy", entry([](json& e) { e["a"] = "طارق بن زياد"; }),
         "fills all 12 keys and leaves no room for a decoy"},
        {"a decoy that spells another accepted spelling", entry([](json& e) {
             e["a"] = "إسطنبول";
             e["e"] = "أ";
         }),
         "field \"e\" has \"أ\", which lets the keys spell another accepted spelling"},
        {"alternatives not a list of texts", entry([](json& e) { e["alt"] = 5; }), "field \"alt\" is not a text"},
        {"a question giving its answer away", entry([](json& e) { e["q"] = "تابع الأرض: القمر"; }),
         "field \"q\" gives the answer away"},
        {"a near repeat of another entry", entry([](json& e) { e["a"] = "البحر"; }),
         "the answer repeats, or nearly, the answer of pictures.json, entry 1 \"بحر\"", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir folder;
        fixture::writeFile(folder / "x/flg/eg.png", fixture::png());
        // The entry under test comes second, after a sound one, which is why the problems must
        // speak of entry 2.
        fixture::writeJson(folder / "bank/pictures.json",
                           json::array({fixture::bankEntry("geo", "بحر"), c.entry}));
        const content::ClueBank bank = content::readClueBank(folder / "bank", folder / "x");
        EXPECT_EQ(bank.entries.size(), c.readable) << "the sound entries are kept";
        ASSERT_FALSE(bank.ok());
        bool found = false;
        for (const std::string& problem : bank.problems) {
            // Finding the prefix at position 0 means the text starts with it. Every problem must
            // name the changed entry, but only one has to hold the expected words, as one change
            // may cause several.
            EXPECT_EQ(problem.rfind("pictures.json, entry 2", 0), 0u) << problem;
            found = found || problem.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << joined(bank.problems);
    }
}

// The dictionary form of a colloquial spelling stops the build; the bank says which entry.
TEST(BoardBuilder, RefusesColloquialSpellings) {
    json bank = smallBank();
    bank.push_back(fixture::bankEntry("rmdan", "قطايف"));
    Repository repo(bank);
    // Takes the place of the constructor's dictionary, which lacks the standard spelling this test
    // needs; build() reads the path when it runs.
    repo.paths.dictionary = fixture::writeDictionary(repo.folder / "dict2", {"كلب", "قطائف"});
    EXPECT_EQ(repo.build(1), 1);
    EXPECT_NE(repo.output.find("text.json, entry 49 \"قطايف\": the answer looks like a colloquial spelling; the "
                               "dictionary writes \"قطائف\""),
              std::string::npos)
        << repo.output;
}

TEST(Decoys, FillTheKeyboardWithoutSpellingASecondAnswer) {
    testing_support::TempDir folder;
    // With these keys كلب (one letter from قلب) and بلح (another answer) would be spellable.
    const auto dictionary =
        content::ArabicDictionary::readHunspell(fixture::writeDictionary(folder.path(), {"كلب"}));
    ASSERT_TRUE(dictionary);
    const std::vector<std::string> answers = {"قلب", "بلح", "طه حسين"};
    const content::DecoyPicker picker(*dictionary, answers);
    // The picks are random, so a single seed could miss a forbidden letter by luck; thirty make
    // that unlikely.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        content::SeededRandom random(seed);
        const auto choice = picker.pick("قلب", "ف", {}, random);
        const auto letters = stringUtils::strToArr(choice.extra);
        // Three of the 12 keys hold the answer, so 9 are left, the hand-picked letter among them.
        // Stops here on a mismatch, since front() needs a letter to return.
        ASSERT_EQ(letters.size(), 9u) << choice.extra;
        EXPECT_EQ(letters.front(), "ف") << "the hand-picked letter comes first";
        const std::set<std::string> distinct(letters.begin(), letters.end());
        EXPECT_EQ(distinct.size(), letters.size()) << choice.extra;
        // The first three are the answer's own letters, which would appear twice. Adding "ك" would
        // spell كلب and adding "ح" would spell بلح.
        for (const char* forbidden : {"ق", "ل", "ب", "ك", "ح"}) {
            EXPECT_FALSE(distinct.contains(forbidden)) << forbidden << " in " << choice.extra;
        }
        EXPECT_EQ(choice.answerClashes, 0);

        const auto twoWords = picker.pick("طه حسين", "", {}, random);
        // Six letters and a blank take 7 of the 12 keys, which leaves 5.
        EXPECT_EQ(stringUtils::charCount(twoWords.extra), 5) << "a blank takes a key's place";

        // The alifs that would spell اسطنبول or أسطنبول never join the keys of إسطنبول.
        const auto city = picker.pick("إسطنبول", "", {"ا", "أ"}, random);
        EXPECT_EQ(city.extra.find("ا"), std::string::npos) << city.extra;
        EXPECT_EQ(city.extra.find("أ"), std::string::npos) << city.extra;
    }
}

}  // namespace
