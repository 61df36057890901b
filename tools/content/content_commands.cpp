/*
 * Runs the two commands of the content tool, from reading their inputs to the exit code. Both read
 * the clue bank and the dictionary first and gather the bank's own problems and the spelling
 * problems. runCheck adds what the checker finds in the database file and prints the lot. runBuild
 * stops on a faulty bank, lays out new boards, puts its own output through the same checker with
 * the same options, and writes last, so a run that fails before that step leaves the existing
 * files as they were.
 */
#include "content/content_commands.h"

#include <memory>

#include "content/arabic_dictionary.h"
#include "content/clue_bank.h"
#include "content/database_check.h"
#include "content/database_writer.h"
#include "model/puzzle_database.h"
#include "model/string_utils.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace content {
namespace {

// Creates the folder when it is missing and ignores the error code of that step, since a folder
// that could not be made shows up as a failed write. The result of setting the permissions is
// ignored as well: the text is in place by then, and the call still answers true.
bool writeText(const std::filesystem::path& file, const std::string& text, std::ostream& out) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    comm::PosixFileOps ops;
    if (ioUtils::writeFileAtomically(file, text, ops, file.filename().string())) {
        // Shipped files, readable by everyone like the rest of the repository.
        std::filesystem::permissions(file, std::filesystem::perms(0644), error);
        return true;
    }
    out << file.string() << ": could not be written\n";
    return false;
}

// Answers spelt as people write them where the dictionary has the standard form.
std::vector<std::string> spellingProblems(const ClueBank& bank, const ArabicDictionary& dictionary) {
    std::vector<std::string> problems;
    for (const BankEntry& entry : bank.entries) {
        if (const auto form = dictionary.dictionaryForm(entry.clue.a)) {
            problems.push_back(entry.where + ": the answer looks like a colloquial spelling; the dictionary writes \"" +
                               *form + "\"");
        }
    }
    return problems;
}

// Prints the reason itself, so a caller that gets nothing back only has to end with a failure
// code.
std::optional<ArabicDictionary> readDictionary(const ContentPaths& paths, std::ostream& out) {
    auto dictionary = ArabicDictionary::readHunspell(paths.dictionary);
    if (!dictionary) {
        out << paths.dictionary.string()
            << ": the Arabic dictionary cannot be read (install hunspell-ar with scripts/deps.sh)\n";
    }
    return dictionary;
}

}  // namespace

CheckOptions checkOptions(const ClueBank& bank, const ContentPaths& paths) {
    // The values follow the order of the fields in CheckOptions: pictures, own titles, facts,
    // countries. The facts start empty and are filled below.
    CheckOptions options{paths.pictures, readOwnTitles(paths.bank), {}, bankCountries(bank)};
    // The key has to be made just as checkDatabase makes its lookup key, with the blanks removed,
    // or the facts of an answer of several words would not be found. emplace keeps the first entry
    // when two give the same key.
    for (const BankEntry& entry : bank.entries)
        options.facts.emplace(stringUtils::removeBlanks(entry.clue.a), entry.facts);
    return options;
}

ContentPaths pathsUnder(const std::filesystem::path& root) {
    ContentPaths paths;
    paths.database = root / "res/puzzles/puzzles.json";
    paths.report = root / "res/puzzles/report.md";
    paths.pictures = root / "res/x";
    paths.bank = root / "res-src/bank";
    return paths;
}

int runCheck(const ContentPaths& paths, std::ostream& out) {
    const ClueBank bank = readClueBank(paths.bank, paths.pictures);
    const auto dictionary = readDictionary(paths, out);
    if (!dictionary) return 1;
    // Problems are gathered from all three sources before the first one is printed, so a single
    // run shows them together: bank, then spelling, then database.
    std::vector<std::string> problems = bank.problems;
    const auto spelling = spellingProblems(bank, *dictionary);
    problems.insert(problems.end(), spelling.begin(), spelling.end());
    const auto inDatabase = checkDatabaseFile(paths.database, checkOptions(bank, paths));
    problems.insert(problems.end(), inDatabase.begin(), inDatabase.end());
    for (const std::string& problem : problems) out << problem << "\n";
    if (!problems.empty()) {
        out << paths.database.string() << ": " << problems.size() << " problem"
            << (problems.size() == 1 ? "" : "s") << "\n";
        return 1;
    }
    // The file is read a second time just for the counts in the summary, because checkDatabaseFile
    // returns problems and no boards.
    const PuzzleDatabase database = readPuzzleDatabase(paths.database);
    std::size_t clues = 0;
    for (const BoardRecord& board : database.boards) clues += board.clues.size();
    out << paths.database.string() << ": " << database.boards.size() << " boards, " << clues
        << " clues, no problems\n";
    return 0;
}

int runBuild(const ContentPaths& paths, const BuildOptions& options, std::ostream& out) {
    const ClueBank bank = readClueBank(paths.bank, paths.pictures);
    for (const std::string& warning : bank.warnings) out << "warning: " << warning << "\n";
    const auto dictionary = readDictionary(paths, out);
    if (!dictionary) {
        out << "nothing was written\n";
        return 1;
    }
    std::vector<std::string> bankProblems = bank.problems;
    const auto spelling = spellingProblems(bank, *dictionary);
    bankProblems.insert(bankProblems.end(), spelling.begin(), spelling.end());
    if (!bankProblems.empty()) {
        for (const std::string& problem : bankProblems) out << problem << "\n";
        out << "the clue bank has " << bankProblems.size() << " problem"
            << (bankProblems.size() == 1 ? "" : "s") << "; nothing was written\n";
        return 1;
    }
    std::vector<BoardRecord> kept;
    if (options.keepBoards > 0) {
        PuzzleDatabase current = readPuzzleDatabase(paths.database);
        // All the boards to keep must be there: with keepBoards at 20 and 18 boards in the file,
        // the run stops rather than keeping 18. The general line after the loop gives a reason
        // even when the parser listed no errors.
        if (!current.ok() || static_cast<int>(current.boards.size()) < options.keepBoards) {
            for (const std::string& error : current.errors)
                out << paths.database.string() << ": " << error << "\n";
            out << paths.database.string() << ": cannot keep " << options.keepBoards
                << " boards of it; nothing was written\n";
            return 1;
        }
        // These are copies, so kept stays valid after current goes out of scope. They are the
        // first boards of the file, in their old order.
        kept.assign(current.boards.begin(), current.boards.begin() + options.keepBoards);
    }
    out << "laying out " << bank.entries.size() << " bank entries (seed " << options.seed << ")\n";
    const BuildResult result = buildBoards(bank, *dictionary, options, kept, [&](const std::string& line) {
        // Flushed after each line so that progress shows while the layout is still running.
        out << line << "\n" << std::flush;
    });
    if (!result.ok()) {
        for (const std::string& error : result.errors) out << error << "\n";
        out << "nothing was written\n";
        return 1;
    }

    std::vector<BoardRecord> boards;
    for (const BuiltBoard& board : result.boards) boards.push_back(board.record);
    const std::string text = databaseText(boards);
    // The builder keeps every rule by construction; the checker confirms it before anything ships.
    const auto document = comm::parseJson(text);
    // What is checked is the parsed text and not the records in memory, so a mistake made while
    // writing the JSON is caught as well.
    const auto problems = document ? checkDatabase(*document, checkOptions(bank, paths))
                                   : std::vector<std::string>{"the written database is not JSON"};
    if (!problems.empty()) {
        for (const std::string& problem : problems) out << problem << "\n";
        out << "the built database fails the checker; nothing was written\n";
        return 1;
    }
    // The database goes first, and || skips the report when that write fails. writeText has
    // printed the reason by then.
    if (!writeText(paths.database, text, out) ||
        !writeText(paths.report, buildReport(result, bank, options), out)) {
        return 1;
    }
    for (const std::string& note : result.notes) out << "note: " << note << "\n";
    out << "wrote " << result.boards.size() << " boards to " << paths.database.string()
        << " and the report to " << paths.report.string() << "\n";
    return 0;
}

}  // namespace content
