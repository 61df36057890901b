/*
 * Gathers readable problems of a puzzle database and its pictures; an empty list means it passed.
 * Text is parsed to JSON and then to board records, and a failure at either stage ends the run
 * with what was found so far. One pass over the boards then checks layouts and clues while filling
 * three collections: the pictures referenced, the first owner of an answer, and the placed clues.
 * The rules between clues and the search for unreferenced pictures read those collections, so they
 * must run after the pass. The shape and pack rules need only the finished board list.
 */
#include "content/database_check.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "content/clue_rules.h"
#include "content/editorial_rules.h"
#include "content/layout_rules.h"
#include "content/picture_file.h"
#include "model/category_titles.h"
#include "model/clue_kind.h"
#include "model/puzzle_database.h"
#include "model/string_utils.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace content {
namespace {

// The index counts from 0 and the message from 1, so index 0 reads as board 1, the same numbering
// the fixed shapes use.
std::string boardName(std::size_t index, const BoardRecord& board) {
    return "board " + std::to_string(index + 1) + " \"" + board.puzzleId + "\"";
}

std::string clueName(const std::string& board, std::size_t index, const ClueRecord& clue) {
    return board + ", clue " + std::to_string(index + 1) + " \"" + clue.a + "\"";
}

// The short name of the category whose title the clue shows; empty for a title of its own.
std::string categoryOf(const std::string& title) {
    // Only an exact match counts. The empty result for an own title is passed on to the text rules
    // and the rules between clues as "no category".
    for (const CategoryTitle& row : categoryTitles()) {
        if (row.title == title) return std::string(row.shortName);
    }
    return {};
}

// Accepts "c_" and a decimal number without a leading zero: "c_12" passes, while "c_", "c_0" and
// "c_07" fail. The length test comes first because it makes reading id[2] valid.
bool wellFormedId(const std::string& id) {
    if (id.size() < 3 || id.compare(0, 2, "c_") != 0 || id[2] == '0') return false;
    return std::all_of(id.begin() + 2, id.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Matches the clue's starting cell and direction together; a clue that merely passes through the
// cell does not count.
bool hasClueAt(const BoardRecord& board, Direction direction, int row, int col) {
    return std::any_of(board.clues.begin(), board.clues.end(),
                       [&](const ClueRecord& c) { return c.d == direction && c.r == row && c.c == col; });
}

// Holds the boards listed in kFixedShapes to their id, size and clue count. A board that differs
// gives one problem showing both what it is and what is wanted, however many of the values differ.
void checkFixedShapes(const std::vector<BoardRecord>& boards, std::vector<std::string>& problems) {
    for (const FixedShape& shape : kFixedShapes) {
        std::string wanted = "\"";
        wanted += shape.puzzleId;
        wanted += "\" (" + std::to_string(shape.rows) + " x " + std::to_string(shape.cols) + ", " +
                  std::to_string(shape.clues) + " clues)";
        // Shape boards count from 1, so board 3 is read at index 2 and needs at least three
        // boards. The continue below keeps a short database from being indexed past its end.
        if (static_cast<int>(boards.size()) < shape.board) {
            problems.push_back("board " + std::to_string(shape.board) + " is missing: the game needs it as " +
                               wanted);
            continue;
        }
        const BoardRecord& board = boards[shape.board - 1];
        const std::string where = boardName(static_cast<std::size_t>(shape.board - 1), board);
        if (board.puzzleId != shape.puzzleId || board.rows != shape.rows || board.cols != shape.cols ||
            static_cast<int>(board.clues.size()) != shape.clues) {
            problems.push_back(where + ": is " + std::to_string(board.rows) + " x " +
                               std::to_string(board.cols) + " with " + std::to_string(board.clues.size()) +
                               " clues; the game needs board " + std::to_string(shape.board) + " as " +
                               wanted);
        }
        // The guide needs an across and a down clue from the same cell, so a board lacking both
        // gets two problems. This is tested even when the shape above was already wrong.
        if (shape.board == 1) {
            for (const Direction direction : {Direction::across, Direction::down}) {
                if (!hasClueAt(board, direction, kGuideRow, kGuideCol)) {
                    problems.push_back(
                        where + ": has no " +
                        std::string(direction == Direction::across ? "across" : "down") +
                        " clue starting at row 2, column 7, where the how-to-play guide points");
                }
            }
        }
    }
}

// A whole pack shows at least a handful of kinds of clue, so that no pack plays as a run of the
// same question; the last pack, while it is short, is left to grow.
void checkKindsPerPack(const std::vector<BoardRecord>& boards, std::vector<std::string>& problems) {
    // The bound admits full packs only, which also keeps the inner loop within the boards. The
    // second pack starts at index kBoardsPerPack and is reported as pack 2.
    for (std::size_t first = 0; first + kBoardsPerPack <= boards.size(); first += kBoardsPerPack) {
        std::set<ClueKind> kinds;
        for (std::size_t b = first; b < first + kBoardsPerPack; ++b) {
            for (const ClueRecord& clue : boards[b].clues) kinds.insert(clueKind(clue));
        }
        if (static_cast<int>(kinds.size()) >= kMinKindsPerPack) continue;
        std::string names;
        // The set is ordered by enum value, so the names come out in the same order on every run.
        for (const ClueKind kind : kinds) names += (names.empty() ? "" : ", ") + std::string(clueKindName(kind));
        problems.push_back("pack " + std::to_string(first / kBoardsPerPack + 1) + " (boards " +
                           std::to_string(first + 1) + " to " + std::to_string(first + kBoardsPerPack) +
                           ") has " + std::to_string(kinds.size()) + " kinds of clue (" + names +
                           "), at least " + std::to_string(kMinKindsPerPack) + " are needed");
    }
}

// Inspects a clue's picture file and records its path in `referenced`, which later tells the
// pictures in use from the spare ones.
void checkPicture(const std::filesystem::path& folder, const std::string& path, const std::string& where,
                  std::set<std::string>& referenced, std::vector<std::string>& problems) {
    if (picturePathProblem(path)) return;  // already reported with the clue's fields
    // A picture shared by several clues is inspected once, and its problem is reported under the
    // first clue that names it.
    if (!referenced.insert(path).second) return;
    const PictureCheck check = inspectPicture(folder / path);
    if (!check.ok()) problems.push_back(where + ": picture \"" + path + "\" " + check.problem);
}

// Inspects .png and .jpg files below the folder that no clue references, so a bad picture is found
// before a clue uses it. A folder that is not there gives no problem here.
void checkOtherPictures(const std::filesystem::path& folder, const std::set<std::string>& referenced,
                        std::vector<std::string>& problems) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    std::vector<std::string> others;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Clue paths are relative to the picture folder, so the file's path is brought to that
        // form, with forward slashes on every platform, before it is looked up.
        const std::string relative = std::filesystem::relative(it->path(), folder, error).generic_string();
        const std::string extension = it->path().extension().string();
        if ((extension == ".png" || extension == ".jpg") && !referenced.contains(relative)) {
            others.push_back(relative);
        }
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(others.begin(), others.end());
    for (const std::string& relative : others) {
        const PictureCheck check = inspectPicture(folder / relative);
        if (!check.ok())
            problems.push_back("picture \"" + relative + "\" (used by no clue) " + check.problem);
    }
}

}  // namespace

// Problems come in a fixed order: parsing, then board by board and clue by clue, then the rules
// between clues, fixed shapes, packs and spare pictures.
std::vector<std::string> checkDatabase(const nlohmann::json& document, const CheckOptions& options) {
    const PuzzleDatabase database = parsePuzzleDatabase(document);
    std::vector<std::string> problems = database.errors;
    // A field the game does not know is most often a misspelt one whose value is then lost.
    problems.insert(problems.end(), database.warnings.begin(), database.warnings.end());
    if (!database.ok()) return problems;

    std::set<std::string> referenced;
    std::map<std::string, std::string> answerOwner;
    // These entries point into `database.boards` and `options.facts` instead of copying, so
    // neither may change before crossClueProblems has run.
    std::vector<PlacedClue> placed;
    for (std::size_t b = 0; b < database.boards.size(); ++b) {
        const BoardRecord& board = database.boards[b];
        const std::string where = boardName(b, board);
        if (!wellFormedId(board.puzzleId)) {
            problems.push_back(where + ": field \"puzzleId\" is not \"c_\" followed by a number");
        }
        for (const LayoutFault& fault : layoutFaults(board.rows, board.cols, board.clues)) {
            problems.push_back(where + ": " + describeFault(fault, board.rows, board.cols, board.clues));
        }
        for (std::size_t k = 0; k < board.clues.size(); ++k) {
            const ClueRecord& clue = board.clues[k];
            const std::string name = clueName(where, k, clue);
            for (const std::string& problem : clueProblems(clue)) problems.push_back(name + ": " + problem);
            if (auto problem = extraLettersProblem(clue.a, clue.e, true))
                problems.push_back(name + ": " + *problem);
            // Not covered by the check above: a twelve-letter answer fills the keyboard alone, so
            // an empty `e` is the exact number there and passes it.
            if (clue.e.empty()) {
                problems.push_back(name + ": field \"e\" is empty: the keys hold the answer's letters only, an "
                                          "anagram without a decoy");
            }
            for (const std::string& problem : clueTextProblems(clue, categoryOf(clue.t)))
                problems.push_back(name + ": " + problem);
            // The facts are looked up by the answer without blanks, so the map must be keyed the
            // same way. An answer the bank does not have leaves `known` null, and the clue is
            // still checked with no alternatives.
            const auto facts = options.facts.find(stringUtils::removeBlanks(clue.a));
            const ClueFacts* known = facts == options.facts.end() ? nullptr : &facts->second;
            const auto alternatives = known ? std::span<const std::string>(known->alternatives)
                                            : std::span<const std::string>();
            for (const std::string& problem : alternativeOnKeys(clue, alternatives))
                problems.push_back(name + ": " + problem);
            placed.push_back({static_cast<int>(b + 1), &clue, known, name, categoryOf(clue.t)});
            if (clue.t.empty()) {
                problems.push_back(name + ": field \"t\" is empty");
            } else if (!isCategoryTitle(clue.t) && !options.ownTitles.contains(clue.t)) {
                problems.push_back(name + ": field \"t\" is \"" + clue.t +
                                   "\", neither a category title nor a title a bank clue gives itself");
            }
            // Only for picture kinds is `q` a path; for the others it is not looked up as a file.
            if (isPictureKind(clueKind(clue))) {
                checkPicture(options.pictures, clue.q, name, referenced, problems);
                if (clue.q2) checkPicture(options.pictures, *clue.q2, name, referenced, problems);
            }
            // Blanks are dropped, so "ab c" and "abc" count as the same answer. emplace keeps the
            // first owner: if clues on boards 1, 3 and 5 share an answer, the last two are
            // reported and both name board 1.
            const std::string key = stringUtils::removeBlanks(clue.a);
            const auto [owner, isNew] = answerOwner.emplace(key, name);
            if (!isNew) problems.push_back(name + ": the answer is used before, by " + owner->second);
        }
    }
    const auto between = crossClueProblems(placed, options.countries);
    problems.insert(problems.end(), between.begin(), between.end());
    checkFixedShapes(database.boards, problems);
    checkKindsPerPack(database.boards, problems);
    checkOtherPictures(options.pictures, referenced, problems);
    return problems;
}

// A file that cannot be read or parsed gives a single problem, so a caller sees failure the same
// way as for a faulty database: a list that is not empty.
std::vector<std::string> checkDatabaseFile(const std::filesystem::path& file, const CheckOptions& options) {
    const auto text = ioUtils::readFile(file);
    if (!text) return {file.string() + ": cannot be read"};
    std::string why;
    const auto document = comm::parseJson(*text, &why);
    if (!document) return {file.string() + ": not valid JSON (" + why + ")"};
    return checkDatabase(*document, options);
}

}  // namespace content
