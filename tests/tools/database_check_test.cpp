/*
 * Breaks small documents and picture files in one known way each and looks for the matching
 * complaint, then holds the shipped puzzles to the same checks. Most tests take the fixture's
 * sound database, change a field or two in memory, pass it to the checker with a temporary picture
 * folder, and search the returned list of problems for a fragment of text. An empty list stands
 * for a sound document. The picture test goes below that level and feeds raw bytes to the
 * inspector. The last test reads the source tree, with the clue bank supplying the checker's
 * options.
 */
#include "content/database_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/clue_bank.h"
#include "content/content_commands.h"
#include "content/picture_file.h"
#include "model/clue_kind.h"
#include "model/puzzle_database.h"
#include "support/temp_dir.h"
#include "tools/content_fixture.h"

namespace {

using content_fixture::joined;
using content_fixture::json;
namespace fixture = content_fixture;

// Looks for part of a message, since one broken rule often brings complaints about others with it.
// An empty list gives false.
bool anyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// GoogleTest builds a new object for each test, so the constructor writes the pictures again and a
// test may delete one without harming the next.
class DatabaseCheck : public ::testing::Test {
protected:
    DatabaseCheck() {
        // Cases below count on flg/sa.png and pic/moon_3.png being absent, so adding either name
        // here would make the missing-picture cases fail.
        for (const char* picture :
             {"pic/moon.png", "pic/moon_2.png", "map/eg.png", "cam/owl.png", "flg/eg.png"}) {
            fixture::writeFile(pictures() / picture, fixture::png());
        }
        // This file is wrong for a document that never mentions it, because pictures are inspected
        // whether or not a clue uses them. Tests that expect an empty list must delete it first.
        fixture::writeFile(pictures() / "pic/broken.png", "not a picture");
    }
    // The folder's name matters to one case: "../x/pic/moon.png" leads out and back to a picture
    // that exists, so it can be refused only for leaving the folder, not for being missing.
    std::filesystem::path pictures() const { return folder / "x"; }
    std::vector<std::string> check(const json& document) const {
        return content::checkDatabase(document, options());
    }
    // The one title given here is what lets a clue carry "لغز اليوم"; a title that is neither in
    // this list nor a category's is reported.
    content::CheckOptions options() const { return {pictures(), {"لغز اليوم"}, {}, {}}; }

    testing_support::TempDir folder;
};

TEST_F(DatabaseCheck, AcceptsSoundBoardsOfEveryClueForm) {
    // Without this the list would hold the complaint about the broken picture. The whole pictures
    // stay, though no clue uses them yet, which shows that an unused picture is no problem by
    // itself.
    std::filesystem::remove(pictures() / "pic/broken.png");
    const auto problems = check(fixture::database());
    EXPECT_TRUE(problems.empty()) << joined(problems);

    json withPictures = fixture::database();
    // The folder at the front of "q" makes this a map clue, and "p" must then be above 1, so 3
    // passes where the spoiled case's 0.5 does not.
    withPictures[2]["clues"][0]["q"] = "map/eg.png";
    withPictures[2]["clues"][0]["p"] = 3;
    withPictures[2]["clues"][1]["q"] = "cam/owl.png";
    // For a camera "p" is how far it starts open: 20 is accepted, 75 is reported further down as
    // past fully open.
    withPictures[2]["clues"][1]["p"] = 20;
    withPictures[2]["clues"][2]["q"] = "pic/moon.png";
    withPictures[2]["clues"][2]["q2"] = "pic/moon_2.png";
    // A split question needs both the "$" between its parts and the "sp" flag; either mark without
    // a proper partner is one of the spoiled cases.
    withPictures[2]["clues"][3]["q"] = "الأول$الثاني";
    withPictures[2]["clues"][3]["sp"] = true;
    // The answer has seven characters with its blank. The fixture adds 12 - 7 = 5 extra letters,
    // and the blank takes neither a cell nor a key, so 6 + 5 = 11 keys must still be accepted.
    withPictures[2]["clues"][4] = fixture::clue("طه حسين", 9, 9);  // six cells, eleven keys
    withPictures[2]["clues"][4]["t"] = "لغز اليوم";                // a bank clue's own title
    const auto more = check(withPictures);
    EXPECT_TRUE(more.empty()) << joined(more);
}

// To add a rule, add a row: a change to the sound database and a piece of the message it must
// cause. Other messages may appear beside it, and the pictures are the same for all rows.
TEST_F(DatabaseCheck, ReportsEveryBrokenRuleWithItsBoardAndClue) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        std::string expected;
    };
    // Boards are counted from 0 here and from 1 in the messages, so index 2 is board 3. That board
    // has five clues, which is why an added one is reported as clue 6.
    const auto addTo = [](json& db, int board, json clue) { db[board]["clues"].push_back(std::move(clue)); };
    const std::vector<Case> cases = {
        // The grid
        {"letters outside the grid", [](json& db) { db[2]["clues"][0]["c"] = 2; },
         "board 3 \"c_3\", clue 1: the answer \"قلم\" runs left to row 1, column 0, outside the 9 x 9 grid"},
        {"crossing letters differ", [](json& db) { db[0]["clues"][1]["a"] = "كلم"; },
         "board 1 \"c_1\": clue 2 \"كلم\" and clue 4 \"بذور\" cross at row 4, column 7 with different "
         "letters"},
        {"two across clues start at one cell", [&](json& db) { addTo(db, 2, fixture::clue("سهل", 1, 9)); },
         "clue 1 \"قلم\" and clue 6 \"سهل\" both start across at row 1, column 9"},
        {"two across clues share a cell", [&](json& db) { addTo(db, 2, fixture::clue("ملح", 1, 8)); },
         "clue 1 \"قلم\" and clue 6 \"ملح\" both run across over row 1, column 8"},
        {"cell before the first letter taken", [&](json& db) { addTo(db, 2, fixture::clue("سهل", 1, 6)); },
         "the cell before the first letter of clue 6 \"سهل\", row 1, column 7, belongs to clue 1 \"قلم\""},
        {"word runs on from another's end", [&](json& db) { addTo(db, 2, fixture::clue("نص", 5, 9, 2)); },
         "clue 6 \"نص\" ends against clue 4 \"ليل\" at row 7, column 9"},
        {"parallel words side by side", [&](json& db) { addTo(db, 2, fixture::clue("سهل", 2, 9)); },
         "clue 1 \"قلم\" and clue 6 \"سهل\" lie side by side at row 2, column 9"},
        // Answers
        {"answer over 12 characters", [](json& db) { db[1]["clues"][6]["a"] = "سماءسماءسماءس"; },
         "at most 12 fit the keyboard"},
        {"answer with a Latin letter", [](json& db) { db[2]["clues"][0]["a"] = "قلمx"; },
         "clue 1 \"قلمx\": field \"a\" \"قلمx\" holds \"x\" (U+0078): only Arabic letters and blanks"},
        {"answer with a diacritic", [](json& db) { db[2]["clues"][0]["a"] = "قَلم"; }, "U+064E, a diacritic"},
        {"answer with tatweel", [](json& db) { db[2]["clues"][0]["a"] = "قلـم"; }, "U+0640, tatweel"},
        {"answer with two blanks", [](json& db) { db[2]["clues"][1]["a"] = "با  ب"; },
         "has two blanks in a row"},
        {"answer ending in a blank", [](json& db) { db[2]["clues"][1]["a"] = "باب "; },
         "starts or ends with a blank"},
        {"answer used twice", [](json& db) { db[2]["clues"][1]["a"] = "بحر"; },
         "board 3 \"c_3\", clue 2 \"بحر\": the answer is used before, by board 1 \"c_1\", clue 3 \"بحر\""},
        // Extra letters and titles
        {"keyboard left short", [](json& db) { db[2]["clues"][0]["e"] = "ابت"; },
         "field \"e\" has 3 letters, the keyboard needs 9 beside the answer"},
        {"more extra letters than fit", [](json& db) { db[2]["clues"][0]["e"] = "ابتثجحخدذر"; },
         "field \"e\" has 10 letters, only 9 fit"},
        {"extra letters with a blank", [](json& db) { db[2]["clues"][0]["e"] = "ابتثجح خد"; },
         "field \"e\" holds \" \" (U+0020)"},
        {"title from nowhere", [](json& db) { db[2]["clues"][0]["t"] = "عنوان"; },
         "field \"t\" is \"عنوان\", neither a category title nor a title a bank clue gives itself"},
        {"empty title", [](json& db) { db[2]["clues"][0]["t"] = ""; }, "field \"t\" is empty"},
        {"an anagram without decoys", [](json& db) { db[2]["clues"][0]["e"] = ""; },
         "clue 1 \"قلم\": field \"e\" is empty: the keys hold the answer's letters only"},
        {"keys that spell another accepted spelling", [](json& db) {
             // The answer has four letters and "e" eight, filling the 12 keys. As "e" begins with
             // a bare alef, swapping it for the answer's hamza form spells "انور" from the same
             // keys, which is the ambiguity to be reported.
             db[2]["clues"][2]["a"] = "أنور";
             db[2]["clues"][2]["e"] = "اثخذزشصض";
         },
         "clue 3 \"أنور\": the keys also spell \"انور\""},
        // What an editor reads
        {"question naming its answer", [](json& db) { db[2]["clues"][0]["q"] = "أداة الكتابة: القلم"; },
         "clue 1 \"قلم\": field \"q\" gives the answer away (\"القلم\")"},
        {"near-repeated answer", [](json& db) { db[2]["clues"][1]["a"] = "بحار"; },
         "board 3 \"c_3\", clue 2 \"بحار\": the answer nearly repeats the answer of board 1 \"c_1\", clue 3 "
         "\"بحر\""},
        {"title not in NFC", [](json& db) {
             // Near the end a shadda (U+0651) stands before a fatha (U+064E). Unicode's canonical
             // order puts the fatha first, so normalizing would swap the two. Written as escapes
             // so that an editor cannot reorder them unseen.
             db[2]["clues"][0]["t"] = "\u0625\u0650\u0633\u0652\u0644\u064e\u0627\u0645\u0650\u064a\u0651\u064e\u0627\u062a";
         },
         "not in Unicode NFC"},
        // Pictures
        {"picture missing", [](json& db) { db[2]["clues"][0]["q"] = "flg/sa.png"; },
         "clue 1 \"قلم\": picture \"flg/sa.png\" is missing"},
        {"picture not loadable", [](json& db) { db[2]["clues"][0]["q"] = "pic/broken.png"; },
         "picture \"pic/broken.png\" is not a PNG file"},
        {"second picture missing",
         [](json& db) {
             // The first picture has to be a real one: on a text clue "q2" would be refused for
             // being there at all, and a missing first picture would blur which file is at fault.
             db[2]["clues"][0]["q"] = "pic/moon.png";
             db[2]["clues"][0]["q2"] = "pic/moon_3.png";
         },
         "picture \"pic/moon_3.png\" is missing"},
        {"picture path leaving the folder", [](json& db) { db[2]["clues"][0]["q"] = "../x/pic/moon.png"; },
         "must stay inside the picture folder"},
        {"second picture on a text clue", [](json& db) { db[2]["clues"][0]["q2"] = "pic/moon.png"; },
         "field \"q2\" is set on a text clue"},
        {"broken picture used by no clue", [](json&) {},
         "picture \"pic/broken.png\" (used by no clue) is not a PNG"},
        // Picture parameters and split texts
        {"map zoom below 1",
         [](json& db) {
             // The map file exists, so the zoom is the only thing wrong with the picture clue.
             db[2]["clues"][0]["q"] = "map/eg.png";
             db[2]["clues"][0]["p"] = 0.5;
         },
         "field \"p\" is 0.5: a map starts zoomed in by more than 1"},
        {"camera opening past fully open",
         [](json& db) {
             db[2]["clues"][0]["q"] = "cam/owl.png";
             db[2]["clues"][0]["p"] = 75;
         },
         "field \"p\" is 75: a camera starts open"},
        {"parameter on a flag",
         [](json& db) {
             // The same field is welcome on maps and cameras; a flag takes no parameter, whatever
             // its value.
             db[2]["clues"][0]["q"] = "flg/eg.png";
             db[2]["clues"][0]["p"] = 2;
         },
         "field \"p\" is set on a flag clue"},
        {"split text of one part",
         [](json& db) {
             // The "$" is present, but nothing follows it, so the text counts as one part: an
             // empty part does not make up the second.
             db[2]["clues"][0]["q"] = "جزء واحد$";
             db[2]["clues"][0]["sp"] = true;
         },
         "is a split question with fewer than two parts"},
        {"parts marked but not split", [](json& db) { db[2]["clues"][0]["q"] = "الأول$الثاني"; },
         "holds \"$\" but the clue is not split"},
        // Boards
        {"board id of another form", [](json& db) { db[2]["puzzleId"] = "board3"; },
         "board 3 \"board3\": field \"puzzleId\" is not \"c_\" followed by a number"},
        {"board id repeated", [](json& db) { db[2]["puzzleId"] = "c_2"; },
         "field \"puzzleId\" repeats the id of board 2"},
        {"more than 252 boards",
         [](json& db) {
             // Adds 253 - 4 + 1 = 250 boards to the three there, 253 in all and one over the
             // limit. Each gets its own id, but the copied answers repeat, so many other
             // complaints come with the expected one.
             for (int i = 4; i <= 253; ++i) {
                 json copy = db[2];
                 copy["puzzleId"] = "c_" + std::to_string(i);
                 db.push_back(copy);
             }
         },
         "at most 252 fit the pack table"},
        {"field the game does not know", [](json& db) { db[2]["clues"][0]["size"] = 3; },
         "unknown field \"size\""},
        // The boards other screens count on
        {"board 1 of another size", [](json& db) { db[0]["rows"] = 9; },
         "the game needs board 1 as \"c_1\" (8 x 8, 5 clues)"},
        {"board 1 without the guide's down word", [](json& db) { db[0]["clues"].erase(1); },
         "has no down clue starting at row 2, column 7"},
        {"board 2 with six clues", [](json& db) { db[1]["clues"].erase(6); },
         "the game needs board 2 as \"c_2\" (10 x 8, 7 clues)"},
        {"board 3 of another size", [](json& db) { db[2]["cols"] = 10; },
         "the game needs board 3 as \"c_3\" (9 x 9, 5 clues)"},
        {"board 3 missing", [](json& db) { db.erase(2); }, "board 3 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the damage of one from reaching the next.
        json db = fixture::database();
        c.spoil(db);
        const auto problems = check(db);
        // On failure the whole list is printed, so a reworded message can be told from a rule that
        // was not noticed.
        EXPECT_TRUE(anyContains(problems, c.expected)) << "expected: " << c.expected << "\ngot:\n"
                                                       << joined(problems);
    }
}

// Nine boards of text clues only: the fixture's three and six more of one word each.
json onePackOfText() {
    json db = fixture::database();
    int id = 4;
    for (const char* answer : {"سيف", "رمح", "درع", "خيمة", "واحة", "نخلة"}) {
        // Ids run from c_4 to c_9 in step with the board's place. Words run left from column 8, so
        // the longest, four letters, ends at column 5 of the 8.
        db.push_back(fixture::board("c_" + std::to_string(id++), 8, 8, json::array({fixture::clue(answer, 2, 8)})));
    }
    return db;
}

TEST_F(DatabaseCheck, WantsFiveKindsOfClueInEveryWholePack) {
    // Nine boards make a pack, and text is the only kind in these, hence the count of 1.
    const std::string complaint = "pack 1 (boards 1 to 9) has 1 kinds of clue (text), at least 5 are needed";
    EXPECT_TRUE(anyContains(check(onePackOfText()), complaint)) << joined(check(onePackOfText()));

    json short_ = onePackOfText();
    // Index 8 is the ninth board; eight remain. Only the phrase about kinds is searched for, as
    // the broken picture still yields a problem of its own.
    short_.erase(8);  // a pack still growing is not judged
    EXPECT_FALSE(anyContains(check(short_), "kinds of clue")) << joined(check(short_));

    json four = onePackOfText();
    // Boards 4, 5 and 6 become split, map and camera, and the rest stay text: four kinds, one too
    // few. The message lists camera before map, so its order does not follow the boards.
    four[3]["clues"][0]["q"] = "الأول$الثاني";
    four[3]["clues"][0]["sp"] = true;
    four[4]["clues"][0]["q"] = "map/eg.png";
    four[4]["clues"][0]["p"] = 3;
    four[5]["clues"][0]["q"] = "cam/owl.png";
    four[5]["clues"][0]["p"] = 20;
    EXPECT_TRUE(anyContains(check(four), "has 4 kinds of clue (text, split, camera, map)")) << joined(check(four));

    json five = four;
    // A flag on board 7 is the fifth kind, exactly the minimum, so the complaint must vanish.
    five[6]["clues"][0]["q"] = "flg/eg.png";
    EXPECT_FALSE(anyContains(check(five), "kinds of clue")) << joined(check(five));
}

TEST_F(DatabaseCheck, ReadsTheFileAndSaysWhenItIsNotJson) {
    std::filesystem::remove(pictures() / "pic/broken.png");
    // The same sound document as in memory, now taken through a file, must also give no problems.
    fixture::writeFile(folder / "puzzles.json", fixture::database().dump());
    EXPECT_TRUE(content::checkDatabaseFile(folder / "puzzles.json", options()).empty());

    // Overwrites the sound file with JSON that stops in the middle of an object. A file that
    // cannot be parsed and one that cannot be opened must each come back as a problem in the list,
    // with different words.
    fixture::writeFile(folder / "puzzles.json", "[{\"puzzleId\": ");
    EXPECT_TRUE(
        anyContains(content::checkDatabaseFile(folder / "puzzles.json", options()), "not valid JSON"));
    EXPECT_TRUE(anyContains(content::checkDatabaseFile(folder / "absent.json", options()), "cannot be read"));
}

TEST(PictureFile, TellsLoadablePicturesFromBrokenOnes) {
    testing_support::TempDir folder;
    // Width and height differ so that the size check at the end would notice them swapped.
    const std::string good = content_fixture::png(3, 2);
    std::string badChecksum = good;
    // The signature takes 8 bytes, then the chunk's length 4, its type 4 and its data 13, so the
    // checksum fills bytes 29 to 32. Flipping one bit there leaves the sizes intact and only the
    // checksum wrong.
    badChecksum[30] ^= 0x01;  // inside the IHDR chunk's checksum
    std::string noData = std::string("\x89PNG\r\n\x1a\n", 8) +
                         content_fixture::pngChunk("IHDR", content_fixture::pngHeader(1, 1)) +
                         content_fixture::pngChunk("IEND", "");
    std::string jpegCut = content_fixture::jpeg();
    // Drops the two bytes of the end marker, FF D9, and leaves the rest whole.
    jpegCut.resize(jpegCut.size() - 2);
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        std::string problem;  // empty when loadable
    };
    // The closing chunk is 12 bytes long, so taking 10 off the good PNG leaves 2 bytes of it: the
    // picture data is complete and still the file must count as truncated. The two misnamed files
    // show that contents are compared with the extension.
    const std::vector<Case> cases = {
        {"PNG", "a.png", good, ""},
        {"JPEG", "a.jpg", content_fixture::jpeg(), ""},
        {"PNG cut short", "a.png", good.substr(0, good.size() - 10), "truncated PNG"},
        {"PNG signature only", "a.png", good.substr(0, 8), "truncated PNG"},
        {"PNG with a damaged header", "a.png", badChecksum, "fails its checksum"},
        {"PNG without picture data", "a.png", noData, "no IDAT chunk"},
        {"PNG of width 0", "a.png", content_fixture::png(0, 1), "is 0 x 1 pixels"},
        {"PNG too large", "a.png", content_fixture::png(5000, 2), "is 5000 x 2 pixels"},
        {"JPEG named .png", "a.png", content_fixture::jpeg(), "not a PNG file"},
        {"PNG named .jpg", "a.jpg", good, "not a JPEG file"},
        {"JPEG cut short", "a.jpg", jpegCut, "truncated JPEG"},
        {"another format", "a.gif", "GIF89a", "neither a .png nor a .jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share a file name; each write replaces the bytes of the case before.
        content_fixture::writeFile(folder / c.file, c.bytes);
        const content::PictureCheck check = content::inspectPicture(folder / c.file);
        if (c.problem.empty()) {
            EXPECT_TRUE(check.ok()) << check.problem;
        } else {
            EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
        }
    }
    // Compared as a whole, not by fragment: the text has no file name in it, and the database
    // check's message puts the picture's name before these words.
    EXPECT_EQ(content::inspectPicture(folder / "missing.png").problem, "is missing");
    content_fixture::writeFile(folder / "b.png", good);
    const auto size = content::inspectPicture(folder / "b.png");
    EXPECT_EQ(size.width, 3);
    EXPECT_EQ(size.height, 2);
}

// The shipped database is what players get: every rule holds, a tap finds every word, packs 1 to 6
// are there, and a new player meets every kind of clue in the first three packs.
TEST(ShippedPuzzles, PassTheCheckerAndIntroduceEveryKind) {
    // The build must define this macro as the root of the source tree, since the real bank,
    // pictures and puzzles are read from there.
    const std::filesystem::path root = TILWAN_SOURCE_DIR;
    const content::ContentPaths paths = content::pathsUnder(root);
    // The bank is read first because the checker's options are made from it. Its own problems are
    // reported separately, so a fault in the bank is not mistaken for one in the boards.
    const content::ClueBank bank = content::readClueBank(paths.bank, paths.pictures);
    EXPECT_TRUE(bank.ok()) << joined(bank.problems);
    const auto problems = content::checkDatabaseFile(paths.database, content::checkOptions(bank, paths));
    EXPECT_TRUE(problems.empty()) << joined(problems);

    // The tap search opens the database as the game does, with data stores that need a folder; a
    // temporary one keeps them out of the source tree.
    testing_support::TempDir documents;
    const auto taps = content_fixture::tapProblems(root / "res/puzzles/puzzles.json", documents.path());
    EXPECT_TRUE(taps.empty()) << joined(taps);

    const PuzzleDatabase database = readPuzzleDatabase(root / "res/puzzles/puzzles.json");
    // Six packs of nine boards are 54. This has to be an ASSERT, which ends the test, because the
    // loop below indexes the first 27 boards without checking that they exist.
    ASSERT_GE(database.boards.size(), 54u);
    std::set<ClueKind> kinds;
    // Indexes 0 to 26 are boards 1 to 27, the first three packs of nine. The set keeps each kind
    // once however many clues have it.
    for (std::size_t b = 0; b < 27; ++b) {
        for (const ClueRecord& clue : database.boards[b].clues) kinds.insert(clueKind(clue));
    }
    // Goes through the full list of kinds, so a kind added there must also appear in the first
    // three packs or this fails and names it.
    for (const ClueKind kind : allClueKinds) {
        EXPECT_TRUE(kinds.contains(kind)) << clueKindName(kind) << " is missing from packs 1 to 3";
    }
}

}  // namespace
