/*
 * Checks the key-value store that keeps one JSON map in memory and in one file, from reading and
 * key handling to damaged files and failing disks. A write goes to a temporary file that is then
 * renamed over the old one, so the tests compare both file contents and folder listings. Failures
 * are forced through a Faults object shared between the test and the store's file operations,
 * which lets a test break the disk and mend it while the store is open. The later tests cover
 * DataSavers, which owns the stores of a folder and retries their unsaved changes, and the plain
 * file helpers.
 */
#include "storage/comm_datasaver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "storage/comm_datasavers.h"
#include "storage/failing_file_ops.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using storage_testing::Faults;
using storage_testing::Step;

// Reads the bytes without going through the store. A file that cannot be opened gives an empty
// string, so a missing file and an empty one look alike here.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts bytes in place behind the store's back, replacing earlier content. Call it before opening
// the store that should read them.
void writeRaw(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Lists everything in the folder, leftover temporaries included. The sort is needed because
// directory_iterator gives no fixed order.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataSaver, GetAnswersStoredValuesFalseAndZeroIncludedElseTheDefault) {
    testing_support::TempDir dir;
    comm::DataSaver store(dir.path(), "settings");
    EXPECT_EQ(store.get("soundKey", true), json(true));
    EXPECT_TRUE(store.get("missing").is_null());

    store.set("soundKey", false);
    store.set("coins", 0);
    // The default passed here is the opposite of the stored value, so treating false as missing
    // would show at once.
    EXPECT_EQ(store.get("soundKey", true), json(false));
    EXPECT_EQ(store.get("coins", 10), json(0));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")) << "the file name has no extension";
    EXPECT_EQ(json::parse(contentOf(dir / "settings")), json({{"coins", 0}, {"soundKey", false}}));
}

TEST(DataSaver, SettingNullRemovesTheKeyFromMemoryAndFile) {
    testing_support::TempDir dir;
    comm::DataSaver store(dir.path(), "s");
    store.set("a", 1);
    store.set("b", json::array({1, 2}));
    // Null is never kept as a value: it deletes the key, and because this change is not deferred
    // the file is rewritten too.
    store.set("a", nullptr);
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.get("a", 7), json(7));
    EXPECT_EQ(json::parse(contentOf(dir / "s")), json({{"b", {1, 2}}}));
}

TEST(DataSaver, DeferredChangesReachTheFileOnlyWithTheNextSave) {
    testing_support::TempDir dir;
    comm::DataSaver store(dir.path(), "s");
    store.set("a", 1);
    // The third argument defers the write, so b and c change only the memory until save() writes
    // the whole map.
    store.set("b", 2, true);
    store.set("c", 3, true);
    EXPECT_EQ(json::parse(contentOf(dir / "s")), json({{"a", 1}}));
    EXPECT_TRUE(store.save());
    EXPECT_EQ(json::parse(contentOf(dir / "s")), json({{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST(DataSaver, WholeNumberAndTextKeysComeBackAsTheyWentInAfterARestart) {
    testing_support::TempDir dir;
    const std::vector<int> levels = {1, 2, 3, 5, 8, 9, 12, 17, 20};
    {
        comm::DataSaver stars(dir.path(), "level_stars");
        // Values run from 1 to 3, for example level 8 gives 8 % 3 + 1 = 3. All changes are
        // deferred, so the file is written by the one save() below.
        for (int level : levels) stars.set(level, level % 3 + 1, true);
        stars.set("map", json{{"1", 1}, {"14", 203}}, true);
        // "07" must stay text. Read as the number 7 it would come back as "7" and no longer match
        // the key that was stored.
        stars.set("07", "text with a leading zero", true);
        stars.set(-4, "negative", true);
        stars.save();
    }
    comm::DataSaver stars(dir.path(), "level_stars");
    std::vector<int> numbered;
    std::vector<std::string> texts;
    for (const comm::Key& key : stars.keys()) {
        if (key.isNumber())
            numbered.push_back(int(*key.number()));
        else
            texts.push_back(key.text());
    }
    // Only the numbers are sorted, so their order from keys() does not matter. The texts are
    // compared as they come, "07" before "map".
    std::sort(numbered.begin(), numbered.end());
    std::vector<int> expected = levels;
    // The levels are listed in ascending order, so -4 belongs at the front to match the sorted
    // numbers.
    expected.insert(expected.begin(), -4);
    EXPECT_EQ(numbered, expected);
    EXPECT_EQ(texts, (std::vector<std::string>{"07", "map"}));
    for (int level : levels) EXPECT_EQ(stars.get(level), json(level % 3 + 1)) << level;
    EXPECT_EQ(stars.get("07"), json("text with a leading zero"));
    EXPECT_EQ(stars.get(-4), json("negative"));
    EXPECT_EQ(stars.get("12"), stars.get(12)) << "a number and its decimal text are one key";
}

// A text counts as a number only if writing that number gives the same text again. "007" would
// come back as "7" and "-0" as "0", which would merge different keys. The range is that of int64:
// 9223372036854775807 is a number, while one more stays text instead of overflowing.
TEST(DataSaverKey, OnlyCanonicalDecimalsAreNumbers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
    };
    const Case cases[] = {
        {"0", 0},    {"7", 7},   {"-3", -3},  {"9223372036854775807", INT64_MAX},
        {"007", {}}, {"-0", {}}, {"+5", {}},  {"1.0", {}},
        {"1e3", {}}, {" 1", {}}, {"", {}},    {"9223372036854775808", {}},
        {"12a", {}}, {"-", {}},  {"map", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(comm::Key::parse(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(comm::Key(42).text(), "42");
    EXPECT_EQ(comm::Key(std::int64_t(-9)).number(), -9);
}

TEST(DataSaver, TextThatIsNotUtf8IsSavedWithReplacementCharactersInsteadOfFailing) {
    testing_support::TempDir dir;
    engine::ConsoleCapture console;
    comm::DataSaver store(dir.path(), "s");
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on such text by default. One
    // bad string must not stop the rest of the store from being saved.
    store.set("name", std::string("ab\xff"));
    const auto reread = ioUtils::readObjFromFile(dir / "s");
    ASSERT_TRUE(reread);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which takes the place of
    // the single bad byte.
    EXPECT_EQ((*reread)["name"], json("ab\xEF\xBF\xBD"));
}

TEST(DataSaver, TheFileIsPrivateToTheUser) {
    testing_support::TempDir dir;
    comm::DataSaver store(dir.path(), "s");
    store.set("a", 1);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "s").c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Damaged files: each must leave an empty store, keep the old bytes recoverable as ".bad", say
// so in one line, and be replaced by the next write.
TEST(DataSaver, AFileThatIsNotAMapIsKeptAsBadAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
        const char* said;
    };
    // The brackets are balanced, so this is refused for its depth alone, with the same message as
    // broken JSON.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The binary case gives its length, 6, because the text holds zero bytes and would otherwise
    // end at the first. The huge case is 8 bytes over the limit: maxReadBytes of filling plus the
    // 6 bytes before it and the 2 after.
    const Case cases[] = {
        {"not JSON", "this is not json", "not valid JSON"},
        {"truncated", R"({"coins": 12, "soundKey": tr)", "not valid JSON"},
        {"binary", std::string("\x00\x01\xfe\xff{\x00", 6), "not valid JSON"},
        {"a list", "[1, 2, 3]", "not a map"},
        {"a number", "42", "not a map"},
        {"a text", "\"settings\"", "not a map"},
        {"nested too deeply", "{\"a\":" + deep + "}", "not valid JSON"},
        {"huge", "{\"a\":\"" + std::string(ioUtils::maxReadBytes, 'x') + "\"}", "too big"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        writeRaw(dir / "settings", c.content);
        engine::ConsoleCapture console;
        {
            comm::DataSaver store(dir.path(), "settings");
            EXPECT_TRUE(store.data().empty());
            // This has to be an ASSERT: the lines below index lines()[0], which would be out of
            // range if nothing had been said.
            ASSERT_EQ(console.lines().size(), 1u);
            EXPECT_TRUE(console.contains("settings: ")) << console.lines()[0];
            EXPECT_TRUE(console.contains(c.said)) << console.lines()[0];
            EXPECT_TRUE(console.contains("kept as settings.bad, starting empty")) << console.lines()[0];
            EXPECT_EQ(contentOf(dir / "settings.bad"), c.content);
            store.set("coins", 3);
        }
        EXPECT_EQ(json::parse(contentOf(dir / "settings")), json({{"coins", 3}}));
    }
}

// Something other than a regular file where a store should be: a pipe would block the open for
// ever, a device would be read without end. Each is refused at once and set aside.
TEST(DataSaver, OnlyARegularFileIsReadAsAStore) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* said;
    };
    // The link is named as a link rather than as the device behind it, so the check looks at the
    // entry itself and does not follow it.
    const Case cases[] = {
        {"a pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "a pipe, not a regular file"},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, "a folder, not a regular file"},
        {"a link to a device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "a symbolic link, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        c.make(dir / "settings");
        engine::ConsoleCapture console;
        {
            comm::DataSaver store(dir.path(), "settings");
            EXPECT_TRUE(store.data().empty());
            ASSERT_EQ(console.lines().size(), 1u);
            EXPECT_TRUE(console.contains(c.said)) << console.lines()[0];
            EXPECT_TRUE(console.contains("kept as settings.bad, starting empty")) << console.lines()[0];
            store.set("coins", 3);
        }
        // symlink_status does not follow links, so this holds only if the entry itself is now a
        // regular file. A plain status call would also accept a link that leads to one.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "settings")));
        EXPECT_EQ(json::parse(contentOf(dir / "settings")), json({{"coins", 3}}));
    }
}

TEST(DataSaver, AnEmptyFileStartsEmptyWithOneLineAndAMissingOneSilently) {
    testing_support::TempDir dir;
    writeRaw(dir / "empty", "");
    engine::ConsoleCapture console;
    comm::DataSaver empty(dir.path(), "empty");
    comm::DataSaver missing(dir.path(), "missing");
    EXPECT_TRUE(empty.data().empty());
    EXPECT_TRUE(missing.data().empty());
    // Comparing the whole list proves both halves: the empty file gives exactly this line and the
    // missing one gives none.
    EXPECT_EQ(console.lines(), std::vector<std::string>{"empty: the file is empty, starting empty"});
    EXPECT_FALSE(std::filesystem::exists(dir / "missing")) << "the file is created by the first write";
}

TEST(DataSaver, OpeningRemovesStaleTemporariesOfThatStoreOnlyAndOnlyOnesWhoseWriterIsGone) {
    testing_support::TempDir dir;
    // Past the largest process id Linux hands out: that writer is certainly gone.
    const std::string gone = "settings.tmp-4999999-abcdefgh";
    // The parent process is running during the test, so its id marks a write that may still be in
    // progress. Removing that temporary would take the file away before its writer could rename
    // it.
    const std::string live = "settings.tmp-" + std::to_string(::getppid()) + "-abcdefgh";
    writeRaw(dir / "settings", R"({"coins": 4})");
    writeRaw(dir / gone, R"({"coins": 5)");
    // A temporary without a process id in its name has no writer to wait for, and it is removed as
    // well.
    writeRaw(dir / "settings.tmp-junk", "{}");
    writeRaw(dir / live, R"({"coins": 6})");
    // The writer is gone here too, but the file belongs to another store, so opening settings must
    // leave it alone.
    writeRaw(dir / "EventRecorder.tmp-4999999-zzzzzzzz", "{}");
    writeRaw(dir / "settings.bad", "old damage");
    comm::DataSaver store(dir.path(), "settings");
    // The answer is 4, not the 5 or 6 from the temporaries: their content is never taken over.
    EXPECT_EQ(store.get("coins"), json(4));
    std::vector<std::string> expected{"EventRecorder.tmp-4999999-zzzzzzzz", "settings", "settings.bad", live};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
}

TEST(DataSaver, ADamagedFileNeverReplacesOneKeptAsideEarlier) {
    testing_support::TempDir dir;
    engine::ConsoleCapture console;
    // The names .bad and .bad.2 are taken, so the new damage must move on to .bad.3. Renaming onto
    // a taken name would silently destroy the earlier copy.
    writeRaw(dir / "settings.bad", "first damage");
    writeRaw(dir / "settings.bad.2", "second damage");
    writeRaw(dir / "settings", "third damage");
    comm::DataSaver store(dir.path(), "settings");
    EXPECT_TRUE(store.data().empty());
    EXPECT_TRUE(console.contains("kept as settings.bad.3, starting empty"));
    EXPECT_EQ(contentOf(dir / "settings.bad"), "first damage");
    EXPECT_EQ(contentOf(dir / "settings.bad.2"), "second damage");
    EXPECT_EQ(contentOf(dir / "settings.bad.3"), "third damage");
}

TEST(DataSaver, AFailedStepOfTheWriteLeavesTheOldFileWhole) {
    struct Case {
        Step step;
        const char* said;
    };
    const Case cases[] = {
        {Step::create, "creating a temporary file"},
        {Step::write, "write"},
        {Step::fsync, "fsync"},
        {Step::close, "close"},
        {Step::rename, "rename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        testing_support::TempDir dir;
        // The test keeps one pointer and the store's file operations hold the other, so changing
        // the fields here takes effect on the next write.
        auto faults = std::make_shared<Faults>();
        comm::DataSaver store(dir.path(), "clues_stats_file", false,
                              std::make_unique<storage_testing::FailingFileOps>(faults));
        for (int i = 0; i < 50; ++i) store.set(i, "letters of clue " + std::to_string(i), true);
        ASSERT_TRUE(store.save());
        const std::string before = contentOf(dir / "clues_stats_file");

        faults->failing = c.step;
        faults->error = ENOSPC;
        engine::ConsoleCapture console;
        // This change is not deferred, so it already tries to write and fails. The explicit save()
        // after it fails again, which makes the two console lines expected below.
        store.set(7, "changed");
        EXPECT_FALSE(store.save());
        EXPECT_EQ(contentOf(dir / "clues_stats_file"), before);
        EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"clues_stats_file"})
            << "no temporary left";
        ASSERT_EQ(console.lines().size(), 2u) << "one line per failed write";
        EXPECT_TRUE(
            console.contains(std::string("(") + c.said + " of clues_stats_file failed: No space left"))
            << console.lines()[0];
        EXPECT_EQ(store.get(7), json("changed")) << "the value stays in force for the run";

        faults->failing = Step::none;
        // The failed writes did not drop the change: save() still has the new value in memory and
        // writes it now.
        EXPECT_TRUE(store.save());
        EXPECT_EQ(json::parse(contentOf(dir / "clues_stats_file"))["7"], json("changed"));
    }
}

TEST(DataSaver, ShortAndInterruptedWritesStillWriteEverything) {
    testing_support::TempDir dir;
    auto faults = std::make_shared<Faults>();
    faults->shortWrites = true;
    // With both faults on, the first write call fails with EINTR, the next takes at most 7 bytes,
    // and so on in turn. The writer must repeat the failed call and go on from the exact byte it
    // reached.
    faults->interrupt = true;
    comm::DataSaver store(dir.path(), "s", false, std::make_unique<storage_testing::FailingFileOps>(faults));
    // Arabic letters take two bytes each in UTF-8, so pieces of 7 bytes cut through letters. A
    // wrong offset would leave text that does not match.
    const std::string text = "نص عربي طويل بما يكفي ليكتب على دفعات";
    store.set("text", text);
    EXPECT_EQ(json::parse(contentOf(dir / "s")), json({{"text", text}}));
}

TEST(DataSaver, AFolderThatCannotBeSyncedStillCountsAsSavedButSaysSo) {
    testing_support::TempDir dir;
    auto faults = std::make_shared<Faults>();
    // The folder is synced after the rename, when the new file is already in place. Reporting the
    // save as failed would be wrong, but a power cut could still undo the rename, hence the
    // message.
    faults->failing = Step::folderSync;
    engine::ConsoleCapture console;
    comm::DataSaver store(dir.path(), "s", false, std::make_unique<storage_testing::FailingFileOps>(faults));
    store.set("a", 1);
    EXPECT_EQ(json::parse(contentOf(dir / "s")), json({{"a", 1}}));
    EXPECT_TRUE(console.contains("s: saved, but syncing the folder"));
}

TEST(DataSaver, AnUnwritableFolderKeepsValuesInMemory) {
    testing_support::TempDir dir;
    engine::ConsoleCapture console;
    // The missing folder makes neither the constructor nor set() throw: the store works from
    // memory and reports the failed save.
    comm::DataSaver store(dir / "no-such-folder", "s");
    store.set("a", 1);
    EXPECT_EQ(store.get("a"), json(1));
    EXPECT_TRUE(console.contains("s: could not save"));
}

TEST(DataSaver, AStoreNameMustBeAPlainFileName) {
    testing_support::TempDir dir;
    // The name is joined to the folder, so a separator or a dot name could lead outside it or to a
    // folder. Such names are refused with an exception instead of being altered.
    for (const char* name : {"", ".", "..", "../settings", "a/b"})
        EXPECT_THROW(comm::DataSaver(dir.path(), name), std::invalid_argument) << name;
}

TEST(DataSavers, EachFileHasExactlyOneStoreObject) {
    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    comm::DataSaver& first = stores.open("level_stars");
    comm::DataSaver& again = stores.open("level_stars");
    comm::DataSaver& other = stores.open("level_mapper");
    // Two objects on one file would each save their own copy of the map, and the later save would
    // wipe out the other's changes.
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &other);
    first.set(3, 2);
    EXPECT_EQ(again.get(3), json(2));
}

// A full disk or a read-only folder: nothing played is lost for the run, the player is told
// once, and everything unsaved is written as soon as the disk takes writes again.
TEST(DataSavers, FailedSavesAreToldOnceKeptInMemoryAndWrittenWhenTheDiskIsBack) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        testing_support::TempDir dir;
        auto faults = std::make_shared<Faults>();
        // The factory makes new file operations at each call, but all of them share one Faults, so
        // a single switch breaks the disk for every store here.
        comm::DataSavers stores(dir.path(), [faults] { return std::make_unique<storage_testing::FailingFileOps>(faults); });
        int told = 0;
        stores.onSaveFailure([&] { ++told; });
        comm::DataSaver& stars = stores.open("level_stars");
        comm::DataSaver& boards = stores.open("puzzles_stats_file");
        comm::DataSaver& settings = stores.open("settings");
        // Saved while the disk still works, so settings has nothing pending when the failures
        // begin.
        settings.set("coins", 10);

        faults->failing = Step::write;
        faults->error = error;
        engine::ConsoleCapture console;
        stars.set(1, 3);
        boards.set("c_1", "111");
        stars.set(2, 1);
        EXPECT_EQ(told, 1) << "told once, not at every change";
        EXPECT_FALSE(stores.allSaved());
        // saveUnsaved() tries again and reports the result, but this is still the same spell of
        // failures, so the callback stays quiet.
        EXPECT_FALSE(stores.saveUnsaved()) << "at suspend, still no room";
        EXPECT_EQ(told, 1);
        EXPECT_EQ(stars.get(2), json(1)) << "the values stay in force";
        EXPECT_FALSE(std::filesystem::exists(dir / "level_stars"));

        faults->failing = Step::none;
        // This single change gets all three files written, although neither level_stars nor
        // puzzles_stats_file is touched after the disk recovers.
        settings.set("coins", 11);  // the next change, in another store
        EXPECT_TRUE(stores.allSaved());
        EXPECT_EQ(json::parse(contentOf(dir / "level_stars")), json({{"1", 3}, {"2", 1}}));
        EXPECT_EQ(json::parse(contentOf(dir / "puzzles_stats_file")), json({{"c_1", "111"}}));

        faults->failing = Step::write;
        // Everything had been saved in between, which ended the first spell, so this failure calls
        // the callback again.
        settings.set("coins", 12);
        EXPECT_EQ(told, 2) << "a new spell of failures is told again";
        faults->failing = Step::none;
        EXPECT_TRUE(stores.saveUnsaved()) << "at quit";
        EXPECT_EQ(json::parse(contentOf(dir / "settings")), json({{"coins", 12}}));
    }
}

TEST(IoUtils, ReadAndWriteWholeFiles) {
    testing_support::TempDir dir;
    EXPECT_FALSE(ioUtils::readFile(dir / "none"));
    EXPECT_FALSE(ioUtils::readObjFromFile(dir / "none"));
    writeRaw(dir / "empty", "");
    // An empty file reads as an empty string, while a missing one gives no value. readObjFromFile
    // gives no value for both, since empty text is not JSON.
    EXPECT_EQ(ioUtils::readFile(dir / "empty"), std::string());
    EXPECT_FALSE(ioUtils::readObjFromFile(dir / "empty"));

    EXPECT_TRUE(ioUtils::writeObjToFile(json{{"x", {1, 2}}}, dir / "obj"));
    EXPECT_TRUE(ioUtils::writeObjToFile(json{{"x", 3}}, dir / "obj"));
    EXPECT_EQ(ioUtils::readObjFromFile(dir / "obj"), json({{"x", 3}}));
    EXPECT_EQ(ioUtils::readFile(dir / "obj"), std::string(R"({"x":3})"));
    // Listing the folder shows that the two writes of obj left no temporary behind.
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"empty", "obj"}));
}

}  // namespace
