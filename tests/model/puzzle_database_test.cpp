/*
 * Checks the rules by which puzzle json becomes board records, and the small tables and cuts used
 * with them: extra letters, category titles and packs. A parse test starts from a valid fixture
 * document, spoils or changes one thing and looks at the errors, warnings and boards that come
 * back. A document with an error gives no boards at all, while a warning lets it load. File tests
 * go through `readPuzzleDatabase`, which adds the checks on the file before the json is looked at.
 * Messages count boards and clues from 1, while the tests index the json from 0.
 */
#include "model/puzzle_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/category_titles.h"
#include "model/model_fixture.h"
#include "model/pack_info.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"

namespace {

using model_fixture::board;
using model_fixture::clue;
using model_fixture::json;

// Looks for a part of a line, so a case can name just the piece of the message that matters to it.
bool anyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// Puts the collected messages into the failure output, one to a line, so a failing case shows what
// was really said.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(PuzzleDatabase, ReadsEveryFieldOfBoardsAndClues) {
    json picture = clue("علم", 2, 3, 2, "ابت");
    // `clue` fills in a text question, so the picture path replaces it. The fields below it are
    // ones the fixture does not write.
    picture["q"] = "flg/sa.png";
    picture["q2"] = "flg/sa2.png";
    picture["p"] = 1.5;
    picture["sp"] = true;
    picture["tSize"] = 40;
    const auto db =
        parsePuzzleDatabase(json::array({model_fixture::crossingBoard(), board("c_2", 6, 4, {picture})}));

    ASSERT_TRUE(db.ok()) << joined(db.errors);
    EXPECT_TRUE(db.warnings.empty());
    ASSERT_EQ(db.boards.size(), 2u);
    EXPECT_EQ(db.boards[0].puzzleId, "c_1");
    EXPECT_EQ(db.boards[0].clues.size(), 3u);
    // The fixture writes "d" only when it is not 1, so this clue has no such field and the parser
    // falls back to across.
    EXPECT_EQ(db.boards[0].clues[0].d, Direction::across);
    // A missing second picture stays distinguishable from an empty path.
    EXPECT_FALSE(db.boards[0].clues[0].q2.has_value());

    const BoardRecord& second = db.boards[1];
    EXPECT_EQ(second.rows, 6);
    EXPECT_EQ(second.cols, 4);
    // The number of clues on this board was not asserted, so `at` makes an empty list throw where
    // plain indexing would be undefined.
    const ClueRecord& read = second.clues.at(0);
    EXPECT_EQ(read.q, "flg/sa.png");
    EXPECT_EQ(read.q2, "flg/sa2.png");
    EXPECT_EQ(read.a, "علم");
    EXPECT_EQ(read.e, "ابت");
    EXPECT_EQ(read.r, 2);
    EXPECT_EQ(read.c, 3);
    EXPECT_EQ(read.d, Direction::down);
    EXPECT_EQ(read.p, 1.5);
    EXPECT_EQ(read.sp, true);
    EXPECT_EQ(read.tSize, 40);
}

TEST(PuzzleDatabase, RefusesMalformedDatabasesNamingBoardAndField) {
    struct Case {
        const char* name;
        // Changes a valid three-board document in place. Taking it by reference lets a case
        // replace the whole document as well as a single field.
        std::function<void(json&)> spoil;
        std::string expected;
    };
    // Where a word ends is worked out from its start: "كتاب" from column 2 takes columns 2, 1, 0,
    // -1, and "كلب" from row 4 takes rows 4, 5, 6 of a 5-row grid. The long answer has 7 + 1 + 5 =
    // 13 characters, as the blank counts. The limit of 252 boards is 28 packs of 9 levels. A
    // repeated id is reported at the later board and names the earlier one.
    const std::vector<Case> cases = {
        {"not a list", [](json& db) { db = json::object(); }, "the database is not a list of boards"},
        {"empty list", [](json& db) { db = json::array(); }, "the database holds no boards"},
        {"board not a record", [](json& db) { db[1] = 5; }, "board 2: is not a record"},
        {"missing puzzleId", [](json& db) { db[1].erase("puzzleId"); },
         "board 2: field \"puzzleId\" is missing"},
        {"rows as text", [](json& db) { db[0]["rows"] = "5"; },
         "board 1 \"c_1\": field \"rows\" is not a whole number"},
        {"no clues", [](json& db) { db[0]["clues"] = json::array(); },
         "board 1 \"c_1\": field \"clues\" is empty"},
        {"clue without answer", [](json& db) { db[0]["clues"][1].erase("a"); },
         "board 1 \"c_1\", clue 2: field \"a\" is missing"},
        {"clue without extra letters", [](json& db) { db[0]["clues"][0].erase("e"); },
         "board 1 \"c_1\", clue 1: field \"e\" is missing"},
        {"answer of blanks", [](json& db) { db[0]["clues"][2]["a"] = "  "; },
         "clue 3: field \"a\" holds no letters"},
        {"answer too long", [](json& db) { db[1]["clues"][0]["a"] = "ابتثجحخ دذرزس"; },
         "board 2 \"c_2\", clue 1: field \"a\" has 13 characters, at most 12 fit the keyboard"},
        {"row above the grid", [](json& db) { db[0]["clues"][2]["r"] = 0; },
         "clue 3: field \"r\" is 0, outside rows 1 to 5"},
        {"column as fraction", [](json& db) { db[0]["clues"][2]["c"] = 2.5; },
         "clue 3: field \"c\" is not a whole number"},
        {"across word off the left edge", [](json& db) { db[0]["clues"][0]["c"] = 2; },
         "board 1 \"c_1\", clue 1: the answer \"كتاب\" runs left to row 1, column -1, outside the 5 x 5 "
         "grid"},
        {"down word off the bottom", [](json& db) { db[0]["clues"][1]["r"] = 4; },
         "clue 2: the answer \"كلب\" runs down to row 6, column 5, outside the 5 x 5 grid"},
        {"unknown direction", [](json& db) { db[0]["clues"][1]["d"] = 3; },
         "clue 2: field \"d\" is 3, not 1 (across) or 2 (down)"},
        {"split flag as text", [](json& db) { db[0]["clues"][0]["sp"] = "yes"; },
         "clue 1: field \"sp\" is not true or false"},
        {"repeated id", [](json& db) { db[1]["puzzleId"] = "c_1"; },
         "board 2 \"c_1\": field \"puzzleId\" repeats the id of board 1"},
        {"more boards than packs", [](json& db) { db = model_fixture::database(253); },
         "the database holds 253 boards, at most 252 fit the pack table"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps one case's damage out of the next.
        json document = model_fixture::database(3);
        c.spoil(document);
        const auto db = parsePuzzleDatabase(document);
        EXPECT_FALSE(db.ok()) << c.name;
        // Boards without a fault are dropped too, so a caller cannot end up with part of a
        // database.
        EXPECT_TRUE(db.boards.empty()) << c.name;
        EXPECT_TRUE(anyContains(db.errors, c.expected)) << c.name << ", got:\n" << joined(db.errors);
    }
}

TEST(PuzzleDatabase, ReportsEveryProblemAtOnce) {
    json document = model_fixture::database(3);
    // The two faults sit in the first and the last board, so reading has to go on after the first
    // one to find the second.
    document[0]["clues"][0].erase("t");
    document[2]["clues"][4]["r"] = 10;
    const auto db = parsePuzzleDatabase(document);
    // Exactly two: row 10 of a 9-row grid gives one message about the row, not another about the
    // word running out of the grid.
    EXPECT_EQ(db.errors.size(), 2u) << joined(db.errors);
    EXPECT_TRUE(anyContains(db.errors, "board 1 \"c_1\", clue 1: field \"t\" is missing"));
    EXPECT_TRUE(anyContains(db.errors, "board 3 \"c_3\", clue 5: field \"r\" is 10"));
}

// The game loads clue pictures from res/x/ + the path as written, so the loader itself keeps
// every path inside that folder.
TEST(PuzzleDatabase, PicturePathsThatLeaveThePictureFolderAreRefused) {
    struct Case {
        const char* q;
        const char* q2;  // nullptr: none
        const char* said;  // nullptr: loads
    };
    // The first three entries load; the third has no slash or file ending and passes as question
    // text. A ".." part is refused wherever it stands, as are "." parts, the empty part between
    // two slashes, a leading slash and a backslash. The entries with a second picture have a good
    // first one, so the error can only come from "q2", which must name a picture file too.
    const Case cases[] = {
        {"flg/sa.png", nullptr, nullptr},
        {"pic/moon.jpg", "pic/moon_2.png", nullptr},
        {"نص عادي", nullptr, nullptr},
        {"../../../tmp/outside.png", nullptr, "field \"q\" \"../../../tmp/outside.png\" has an empty, \".\" or \"..\" part"},
        {"pic/../../ui/coin.png", nullptr, "must stay inside the picture folder"},
        {"/etc/outside.png", nullptr, "field \"q\" \"/etc/outside.png\" is not relative to the picture folder"},
        {"pic//moon.png", nullptr, "has an empty"},
        {"./pic/moon.png", nullptr, "has an empty"},
        {"pic/moon.png", "../outside.png", "field \"q2\" \"../outside.png\""},
        {"pic/moon.png", "/outside.png", "field \"q2\" \"/outside.png\" is not relative"},
        {"pic/moon\\..\\x.png", nullptr, "holds characters other than"},
        {"pic/moon.png", "pic/moon", "does not name a .png or .jpg file"},
    };
    for (const auto& c : cases) {
        // Adds the path to any failure in this pass, since the checks below do not name the case
        // themselves.
        SCOPED_TRACE(c.q);
        json document = model_fixture::database(1);
        document[0]["clues"][0]["q"] = c.q;
        // The field is written only when the case has one; otherwise it stays absent, which is the
        // usual form of a clue.
        if (c.q2) document[0]["clues"][0]["q2"] = c.q2;
        const auto db = parsePuzzleDatabase(document);
        // No expected message means the document must load, and the remaining checks do not apply.
        if (!c.said) {
            EXPECT_TRUE(db.ok()) << joined(db.errors);
            continue;
        }
        EXPECT_FALSE(db.ok());
        EXPECT_TRUE(db.boards.empty());
        // The place and the reason are checked apart, because `said` may begin in the middle of
        // the message.
        EXPECT_TRUE(anyContains(db.errors, "board 1 \"c_1\", clue 1: ")) << joined(db.errors);
        EXPECT_TRUE(anyContains(db.errors, c.said)) << joined(db.errors);
    }
}

TEST(PuzzleDatabase, UnknownFieldsWarnButLoad) {
    json document = model_fixture::database(1);
    // Field names are matched with their case: "tSize" is a known field and "tsize" is not. The
    // message lands in the warnings, so the board still loads.
    document[0]["clues"][0]["tsize"] = 30;
    const auto db = parsePuzzleDatabase(document);
    EXPECT_TRUE(db.ok());
    EXPECT_EQ(db.boards.size(), 1u);
    EXPECT_TRUE(anyContains(db.warnings, "board 1 \"c_1\", clue 1: unknown field \"tsize\" ignored"));
}

TEST(PuzzleDatabase, FileThatIsMissingOrNotJsonIsRefused) {
    testing_support::TempDir dir;
    EXPECT_TRUE(anyContains(readPuzzleDatabase(dir / "absent.json").errors, "the file cannot be read"));
    // A folder exists and has the right kind of name, yet is no file; it gets its own message,
    // different from that for a missing one.
    std::filesystem::create_directory(dir / "folder.json");
    EXPECT_TRUE(anyContains(readPuzzleDatabase(dir / "folder.json").errors, "not a regular file"));
    {
        // Past the size cap the file is not even parsed: a huge one would stall the start.
        std::ofstream big(dir / "big.json");
        // The text is valid JSON, a list with one string, and four bytes longer than the cap, so
        // only its size can refuse it. The enclosing block closes the stream, which writes out the
        // last buffered bytes before the file is read.
        big << "[\"" << std::string(ioUtils::maxReadBytes, 'x') << "\"]";
    }
    EXPECT_TRUE(anyContains(readPuzzleDatabase(dir / "big.json").errors, "bigger than 16 MiB"));

    // The unnamed stream is closed at the end of this statement, so the cut-off text is on disk
    // before the next line reads it.
    std::ofstream(dir / "broken.json") << "[{\"puzzleId\": ";
    const auto broken = readPuzzleDatabase(dir / "broken.json");
    EXPECT_TRUE(anyContains(broken.errors, "not valid JSON"));
    EXPECT_TRUE(broken.boards.empty());

    // The same reader on a well-formed file shows that the refusals above come from the files and
    // not from the folder or the call.
    const auto fine =
        readPuzzleDatabase(model_fixture::writeDatabase(dir.path(), model_fixture::database(2)));
    EXPECT_TRUE(fine.ok());
    EXPECT_EQ(fine.boards.size(), 2u);
}

TEST(PuzzleDatabase, ExtraLettersAreCutByCharactersToFillTwelveKeys) {
    // The room for extras is 12 less the characters of the answer, blanks included. Counting has
    // to go by characters: an Arabic letter takes two bytes in UTF-8, so "مدرسة" has 5 characters
    // but 10 bytes, and a count by bytes would leave room for 2 extras instead of 7.
    struct Case {
        const char* answer;
        const char* extra;
        const char* kept;
    };
    const std::vector<Case> cases = {
        {"مدرسة", "ابتثجحخدذ", "ابتثجحخ"},  // 5 letters keep 7 of 9
        {"كتاب قلم", "ابتثجحخدذ", "ابتث"},  // 8 characters with the blank keep 4
        {"بحار شموس", "ابتثجحخدذ", "ابت"},  // two words of 4: 9 characters keep 3
        {"ابتثجحخدذرزس", "شصض", ""},        // a full keyboard keeps none
        {"باب", "شصض", "شصض"},              // fewer than the room: unchanged
    };
    for (const Case& c : cases) {
        const std::string cut = cutExtraLetters(c.answer, c.extra);
        EXPECT_EQ(cut, c.kept) << c.answer;
        // A loaded record keeps its shortened extras and goes through the cut again at the next
        // load, so a second cut must not take more away.
        EXPECT_EQ(cutExtraLetters(c.answer, cut), cut) << "cutting again changes nothing: " << c.answer;
    }
}

TEST(CategoryTitles, LooksUpTitlesByShortName) {
    // The count is of short names, and two of them may lead to one title, as the next line shows
    // for "fam" and "fam2".
    EXPECT_EQ(categoryTitles().size(), 37u);
    EXPECT_EQ(categoryTitle("fam"), categoryTitle("fam2"));
    EXPECT_EQ(categoryTitle("cam"), "وراء العدسة؟!");
    // Short names are matched with their case, and an unknown one gives no value instead of an
    // empty title.
    EXPECT_FALSE(categoryTitle("Cam").has_value());
    // This lookup goes the other way, from the title's full text, and that text has to match
    // exactly.
    EXPECT_TRUE(isCategoryTitle("أعلام ودول"));
    EXPECT_TRUE(isCategoryTitle("إِسْلَامِيَّات"));
    EXPECT_FALSE(isCategoryTitle("إسلاميات"));  // the marks are part of the title
}

// Screens compare titles with literals typed in NFC (the marks of a letter in canonical order:
// fatha before shadda); a title stored in another order would never match them.
TEST(CategoryTitles, AreStoredInTheOrderLiteralsAreTyped) {
    EXPECT_EQ(categoryTitle("islam"), "\u0625\u0650\u0633\u0652\u0644\u064e\u0627\u0645\u0650\u064a\u064e\u0651\u0627\u062a");
    EXPECT_EQ(categoryTitle("zoom"), "صورة مقرّبة");
    EXPECT_EQ(categoryTitle("inv"), "اختراعات واكتشافات");
    EXPECT_EQ(categoryTitle("bld"), "اسم البلد");
}

TEST(Packs, CoverTheBoardsNineLevelsAtATime) {
    // 27 full packs take 27 x 9 = 243 levels, and the 7 left over make a 28th, shorter pack.
    const auto full = buildPacks(250);
    ASSERT_EQ(full.size(), 28u);
    // Names follow the pack's number, one above its index: index 10 is the eleventh pack.
    EXPECT_EQ(full[0].name, "المجموعة الأولى");
    EXPECT_EQ(full[10].name, "المجموعة الحادية عشرة");
    EXPECT_EQ(full[20].name, "المجموعة الحادية والعشرون");
    EXPECT_EQ(full[27].name, "المجموعة الثامنة والعشرون");
    // Number and first level follow from the index for every pack: index 12 is pack 13 and starts
    // at 9 x 12 + 1 = 109.
    for (std::size_t k = 0; k < full.size(); ++k) {
        EXPECT_EQ(full[k].num, static_cast<int>(k) + 1);
        EXPECT_EQ(full[k].startLevel, static_cast<int>(9 * k) + 1);
    }
    EXPECT_EQ(full[26].endLevel, 243);
    EXPECT_EQ(full[27].startLevel, 244);
    EXPECT_EQ(full[27].endLevel, 250);
    EXPECT_EQ(full[27].numOfLevels, 7);
    EXPECT_EQ(full[27].openLimit, 729);  // every star of levels 1 to 243
    // The limit is not every star for each pack. The 243 levels before the last pack give 729,
    // three each, so the 108 levels before pack 13 could give 324, and it asks for 250.
    EXPECT_EQ(full[12].openLimit, 250);

    // Nine levels fill one pack exactly and must not start an empty second one.
    const auto one = buildPacks(9);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].endLevel, 9);
    EXPECT_EQ(one[0].numOfLevels, 9);

    // The tenth level opens a second pack that starts and ends on it.
    const auto two = buildPacks(10);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].startLevel, 10);
    EXPECT_EQ(two[1].endLevel, 10);

    // 252 = 28 x 9 fills the table. More boards add no pack, so levels past 252 would belong to
    // none; the parser refuses such a database before it comes to that.
    EXPECT_EQ(buildPacks(252).size(), 28u);
    EXPECT_EQ(buildPacks(300).size(), 28u);
    EXPECT_TRUE(buildPacks(0).empty());
}

TEST(Packs, OpenWithStarsOnceTheLevelsBeforeAreSolvedOrWhenAllAreOpen) {
    const auto packs = buildPacks(250);
    const PackInfo& first = packs[0];
    const PackInfo& second = packs[1];       // 18 stars, starts at level 10
    const PackInfo& thirteenth = packs[12];  // 250 stars, starts at level 109
    struct Case {
        // A reference into `packs`, so that vector has to stay alive and unchanged while the cases
        // are used.
        const PackInfo& pack;
        int stars;
        int maxSolved;
        bool allOpen;
        bool open;
    };
    // Both conditions are tried one step either side of their limit. The second pack needs 18
    // stars, so 17 fail even with 100 levels solved; it starts at level 10, so solving up to 8 is
    // too little and 9 is enough. The thirteenth starts at 109 and needs 108. The first pack opens
    // with nothing at all, and `allOpen` sets both conditions aside, even with 0 stars and 0
    // solved.
    const std::vector<Case> cases = {
        {first, 0, 0, false, true},
        {second, 17, 100, false, false},
        {second, 18, 100, false, true},
        {second, 18, 8, false, false},
        {second, 18, 9, false, true},
        {thirteenth, 300, 100, false, false},  // enough stars, levels before not solved that far
        {thirteenth, 300, 108, false, true},
        {thirteenth, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packIsOpen(c.pack, c.stars, c.maxSolved, c.allOpen), c.open)
            << "pack " << c.pack.num << ", " << c.stars << " stars, solved to " << c.maxSolved;
    }
}

}  // namespace
