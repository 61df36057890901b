/*
 * Turns the puzzle JSON into checked board records. The file reader hands its text to the text
 * parser, which hands the parsed document to the overload that walks boards and, inside them,
 * clues. Problems are collected in the shared result instead of ending the run at the first one,
 * so one pass can report several. Grid sizes are settled before clues, because clue positions are
 * compared with them. One error anywhere empties the board list at the end, while warnings leave
 * it alone.
 */
#include "model/puzzle_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "model/clue_kind.h"
#include "model/string_utils.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace {

using nlohmann::json;

// A name absent from these two lists brings an "unknown field" warning, so a field newly read by
// the parsers has to be added here too.
constexpr std::array<std::string_view, 4> kBoardFields{"puzzleId", "rows", "cols", "clues"};
constexpr std::array<std::string_view, 11> kClueFields{"q", "q2", "a", "e",  "t",    "r",
                                                       "c", "d",  "p", "sp", "tSize"};

// Whole numbers may be written as 7 or 7.0; anything too large to be a grid position is
// pinned far outside every grid so that range checks report it.
std::optional<long long> wholeNumber(const json& value) {
    constexpr long long kFar = 1'000'000'000;
    // The unsigned test comes first because `is_number_integer` is also true for unsigned values,
    // and reading one above the signed range as `long long` would make it negative and spoil the
    // clamp.
    if (value.is_number_unsigned())
        return static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kFar));
    if (value.is_number_integer()) return std::clamp<long long>(value.get<long long>(), -kFar, kFar);
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Infinity equals its own floor, so it needs the separate finite test. 7.0 passes and
        // becomes 7; 7.5 falls through to no value.
        if (std::isfinite(number) && number == std::floor(number)) {
            return static_cast<long long>(std::clamp(number, double(-kFar), double(kFar)));
        }
    }
    return std::nullopt;
}

// A field written as null counts as absent: it is reported as missing when required and silently
// skipped when optional.
bool present(const json& record, std::string_view field) {
    const auto found = record.find(field);
    return found != record.end() && !found->is_null();
}

// Collects the problems of one board or clue record under its name.
class RecordCheck {
public:
    // The record and the error list are held by reference and must outlive the check.
    RecordCheck(const json& record, std::string where, std::vector<std::string>& errors)
        : record_(record), where_(std::move(where)), errors_(errors) {}

    void fail(std::string_view problem) {
        errors_.push_back(where_ + ": " + std::string(problem));
        // The error list is shared by the whole document, so its size says nothing about this
        // record; this flag does.
        failed_ = true;
    }
    void failField(std::string_view field, std::string_view problem) {
        fail("field \"" + std::string(field) + "\" " + std::string(problem));
    }
    bool failed() const { return failed_; }

    // No value comes back both for an absent field and for one of the wrong kind; `failed()` tells
    // whether that was an error. An empty text is returned as a value, and the caller decides if
    // it is acceptable.
    std::optional<std::string> text(std::string_view field, bool required) {
        if (!present(record_, field)) {
            if (required) missing(field);
            return std::nullopt;
        }
        const json& value = record_.at(std::string(field));
        if (!value.is_string()) {
            wrongKind(field, "a text");
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    std::optional<long long> whole(std::string_view field, bool required) {
        if (!present(record_, field)) {
            if (required) missing(field);
            return std::nullopt;
        }
        const auto number = wholeNumber(record_.at(std::string(field)));
        // 7.5 is a number but ends here as "not a whole number", as does a text such as "7".
        if (!number) wrongKind(field, "a whole number");
        return number;
    }

    std::optional<double> number(std::string_view field) {
        if (!present(record_, field)) return std::nullopt;
        const json& value = record_.at(std::string(field));
        if (!value.is_number()) {
            wrongKind(field, "a number");
            return std::nullopt;
        }
        return value.get<double>();
    }

    std::optional<bool> boolean(std::string_view field) {
        if (!present(record_, field)) return std::nullopt;
        const json& value = record_.at(std::string(field));
        if (!value.is_boolean()) {
            wrongKind(field, "true or false");
            return std::nullopt;
        }
        return value.get<bool>();
    }

    template <std::size_t N>
    void warnUnknownFields(const std::array<std::string_view, N>& known, std::vector<std::string>& warnings) {
        // Warnings do not touch `failed_`, so a record with extra fields is still accepted.
        for (const auto& [name, value] : record_.items()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                warnings.push_back(where_ + ": unknown field \"" + name + "\" ignored");
            }
        }
    }

private:
    void missing(std::string_view field) { failField(field, "is missing"); }
    void wrongKind(std::string_view field, std::string_view kind) {
        failField(field, "is not " + std::string(kind));
    }

    const json& record_;
    std::string where_;
    std::vector<std::string>& errors_;
    bool failed_ = false;
};

std::string describeBoard(std::size_t index, const std::string& puzzleId) {
    // The index counts from 0 and the message from 1: index 2 reads "board 3", followed by the id
    // in quotes when there is one.
    std::string name = "board " + std::to_string(index + 1);
    if (!puzzleId.empty()) name += " \"" + puzzleId + "\"";
    return name;
}

std::string cellText(Cell cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col);
}

// Checks the fields one after another without returning, so a single clue can report several
// errors. The end of the word is worked out only after all of them have passed, since it needs a
// valid start, direction and answer.
std::optional<ClueRecord> parseClue(const json& record, const std::string& where, const BoardRecord& board,
                                    PuzzleDatabase& result) {
    if (!record.is_object()) {
        result.errors.push_back(where + ": is not a record");
        return std::nullopt;
    }
    RecordCheck check(record, where, result.errors);
    check.warnUnknownFields(kClueFields, result.warnings);

    ClueRecord clue;
    if (auto q = check.text("q", true)) {
        clue.q = *q;
        if (clue.q.empty()) check.failField("q", "is empty");
    }
    // The game loads a picture from the path as it stands, so one that leaves the picture
    // folder is refused here, not only by the content checker.
    if (isPictureQuestion(clue.q))
        if (auto problem = picturePathProblem(clue.q)) check.failField("q", *problem);
    clue.q2 = check.text("q2", false);
    // `q2` is taken as a picture path whenever it is present, unlike `q`, which is tested as one
    // only if it is a picture question.
    if (clue.q2)
        if (auto problem = picturePathProblem(*clue.q2)) check.failField("q2", *problem);
    if (auto a = check.text("a", true)) {
        clue.a = *a;
        // Two different counts: "AB CD" has 5 characters but 4 letters. The blank uses up room in
        // the keyboard limit, while an answer of blanks alone has no letters and is refused. That
        // refusal also matters below, where `cells.back()` needs at least one cell.
        const int chars = stringUtils::charCount(clue.a);
        if (stringUtils::strLen(clue.a) == 0) {
            check.failField("a", "holds no letters");
        } else if (chars > kKeyboardSize) {
            check.failField("a", "has " + std::to_string(chars) + " characters, at most " +
                                     std::to_string(kKeyboardSize) + " fit the keyboard");
        }
    }
    if (auto e = check.text("e", true)) clue.e = *e;
    if (auto t = check.text("t", true)) clue.t = *t;

    const auto row = check.whole("r", true);
    const auto col = check.whole("c", true);
    if (const auto d = check.whole("d", false)) {
        // The range is tested before the cast so that no other number becomes a `Direction`.
        // Without the field the clue keeps its default, across.
        if (*d == 1 || *d == 2) {
            clue.d = static_cast<Direction>(*d);
        } else {
            check.failField("d", "is " + std::to_string(*d) + ", not 1 (across) or 2 (down)");
        }
    }
    clue.p = check.number("p");
    clue.sp = check.boolean("sp");
    clue.tSize = check.number("tSize");
    // Written as "not above 0" rather than "0 or less" so that NaN, which fails every comparison,
    // is refused too.
    if (clue.tSize && !(*clue.tSize > 0)) check.failField("tSize", "is not above 0");

    // An empty `row` was already reported by `whole`, so it gets no second message here.
    if (row && (*row < 1 || *row > board.rows)) {
        check.failField("r",
                        "is " + std::to_string(*row) + ", outside rows 1 to " + std::to_string(board.rows));
    }
    if (col && (*col < 1 || *col > board.cols)) {
        check.failField(
            "c", "is " + std::to_string(*col) + ", outside columns 1 to " + std::to_string(board.cols));
    }
    // Must stay ahead of the two dereferences: a missing or unreadable position has set the flag,
    // so past this line both hold values inside the grid.
    if (check.failed()) return std::nullopt;
    clue.r = static_cast<int>(*row);
    clue.c = static_cast<int>(*col);

    // A straight word stays inside the grid when its last letter does.
    const auto cells = cluePositions(clue);
    if (!insideGrid(cells.back(), board.rows, board.cols)) {
        check.fail("the answer \"" + clue.a + "\" runs " +
                   (clue.d == Direction::across ? std::string("left") : std::string("down")) + " to " +
                   cellText(cells.back()) + ", outside the " + std::to_string(board.rows) + " x " +
                   std::to_string(board.cols) + " grid");
        return std::nullopt;
    }
    return clue;
}

std::optional<BoardRecord> parseBoard(const json& record, std::size_t index, PuzzleDatabase& result) {
    if (!record.is_object()) {
        result.errors.push_back(describeBoard(index, "") + ": is not a record");
        return std::nullopt;
    }
    // The id is fetched by hand because the record's name in messages is needed before the check
    // can be built. A missing or non-text id just leaves the name shorter here; `check.text`
    // reports it below.
    const auto id = record.find("puzzleId");
    const std::string where =
        describeBoard(index, id != record.end() && id->is_string() ? id->get<std::string>() : std::string());
    RecordCheck check(record, where, result.errors);
    check.warnUnknownFields(kBoardFields, result.warnings);

    BoardRecord board;
    if (auto puzzleId = check.text("puzzleId", true)) {
        board.puzzleId = *puzzleId;
        if (board.puzzleId.empty()) check.failField("puzzleId", "is empty");
    }
    for (const std::string_view side : {"rows", "cols"}) {
        const auto size = check.whole(side, true);
        // Going on to the next side instead of returning lets one pass report both rows and
        // columns.
        if (!size) continue;
        if (*size < 1 || *size > kMaxGridSide) {
            check.failField(side,
                            "is " + std::to_string(*size) + ", outside 1 to " + std::to_string(kMaxGridSide));
            continue;
        }
        (side == "rows" ? board.rows : board.cols) = static_cast<int>(*size);
    }
    if (!present(record, "clues")) {
        check.failField("clues", "is missing");
        return std::nullopt;
    }
    const json& clues = record.at("clues");
    if (!clues.is_array()) {
        check.failField("clues", "is not a list");
        return std::nullopt;
    }
    if (clues.empty()) {
        check.failField("clues", "is empty");
        return std::nullopt;
    }
    // Clue cells can only be checked against a known grid.
    if (check.failed()) return std::nullopt;

    // Each clue has its own `RecordCheck`, so the board's `check.failed()` does not see clue
    // errors and this flag carries them. The loop goes on after a bad clue to report the others as
    // well.
    bool cluesOk = true;
    for (std::size_t k = 0; k < clues.size(); ++k) {
        auto clue = parseClue(clues[k], where + ", clue " + std::to_string(k + 1), board, result);
        if (clue) {
            board.clues.push_back(std::move(*clue));
        } else {
            cluesOk = false;
        }
    }
    if (!cluesOk) return std::nullopt;
    return board;
}

}  // namespace

PuzzleDatabase parsePuzzleDatabase(const nlohmann::json& document) {
    PuzzleDatabase result;
    if (!document.is_array()) {
        result.errors.push_back("the database is not a list of boards");
        return result;
    }
    if (document.empty()) {
        result.errors.push_back("the database holds no boards");
        return result;
    }
    // No return here: the boards are still checked for their own errors, and this one is enough to
    // empty the list at the end.
    if (document.size() > static_cast<std::size_t>(kMaxBoards)) {
        result.errors.push_back("the database holds " + std::to_string(document.size()) +
                                " boards, at most " + std::to_string(kMaxBoards) + " fit the pack table");
    }
    // Holds the first position of each id. Boards that failed to parse are skipped before this
    // step, so they do not claim an id.
    std::map<std::string, std::size_t> firstWithId;
    for (std::size_t index = 0; index < document.size(); ++index) {
        auto board = parseBoard(document[index], index, result);
        if (!board) continue;
        // `emplace` leaves an existing entry in place and returns it. If boards 2, 5 and 9 share
        // an id, boards 5 and 9 are both reported as repeating board 2.
        const auto [seen, isNew] = firstWithId.emplace(board->puzzleId, index);
        if (!isNew) {
            result.errors.push_back(describeBoard(index, board->puzzleId) +
                                    ": field \"puzzleId\" repeats the id of board " +
                                    std::to_string(seen->second + 1));
            continue;
        }
        result.boards.push_back(std::move(*board));
    }
    // All or nothing: a single faulty board leaves no boards, so callers never get a list with
    // gaps that would shift the level numbers.
    if (!result.errors.empty()) result.boards.clear();
    return result;
}

PuzzleDatabase parsePuzzleDatabase(std::string_view jsonText) {
    std::string why;
    const auto document = comm::parseJson(jsonText, &why);
    if (!document) {
        PuzzleDatabase result;
        result.errors.push_back("not valid JSON (" + why + ")");
        return result;
    }
    return parsePuzzleDatabase(*document);
}

PuzzleDatabase readPuzzleDatabase(const std::filesystem::path& file) {
    const auto text = ioUtils::readFile(file);
    if (!text) {
        PuzzleDatabase result;
        result.errors.push_back("the file cannot be read (missing, not a regular file or bigger than " +
                                std::to_string(ioUtils::maxReadBytes / (1024 * 1024)) + " MiB)");
        return result;
    }
    // The explicit view selects the text overload; a `std::string` could convert to a JSON value
    // just as well, which would make the call ambiguous.
    return parsePuzzleDatabase(std::string_view(*text));
}

// Splits the path at each "/" and tests every part, then the ending. The first problem found is
// returned, with the path quoted in front.
std::optional<std::string> picturePathProblem(std::string_view path) {
    const std::string name = "\"" + std::string(path) + "\"";
    if (path.empty()) return name + " is empty";
    if (path.front() == '/') return name + " is not relative to the picture folder";
    std::size_t start = 0;
    // `<=` lets a trailing slash show up as an empty last part: in "cats/" the second round starts
    // at 5, the size of the path, and is refused. After a normal last part `start` is size + 1 and
    // the loop ends.
    while (start <= path.size()) {
        // Without a further "/" `find` gives `npos`, which the minimum turns into the end of the
        // path.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return name + " has an empty, \".\" or \"..\" part: it must stay inside the picture folder";
        }
        // Works on bytes, so accented letters are refused, as are blanks, backslashes and colons.
        for (const char ch : part) {
            const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                               (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
            if (!plain) return name + " holds characters other than letters, digits, \"_\", \"-\" and \".\"";
        }
        start = end + 1;
    }
    const auto endsWith = [&](std::string_view tail) {
        // Strictly longer, so ".png" alone is not a file name. Case counts: ".PNG" is refused.
        return path.size() > tail.size() && path.substr(path.size() - tail.size()) == tail;
    };
    if (!endsWith(".png") && !endsWith(".jpg")) return name + " does not name a .png or .jpg file";
    return std::nullopt;
}

std::vector<Cell> cluePositions(const ClueRecord& clue) {
    // Uses letters, not characters, because blanks take no cell: "AB CD" covers 4 cells.
    return wordPositions({clue.r, clue.c}, clue.d, stringUtils::strLen(clue.a));
}

std::string cutExtraLetters(std::string_view answer, std::string_view extra) {
    // An answer of 9 characters leaves room for 3 extra ones; one longer than the keyboard leaves
    // 0, not a negative number.
    const int room = std::max(0, kKeyboardSize - stringUtils::charCount(answer));
    return stringUtils::firstChars(extra, room);
}
