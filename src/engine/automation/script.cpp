/*
 * Turns script text into commands. parseScriptLine looks a line's first word up in a static table
 * and checks the rest by the command's kind. A file or a given text is parsed to its end up front
 * and yields either its commands or the first error, while a stream is read on only when the next
 * command is asked for. Both kinds of source give nothing at the end and after an error, so a
 * caller has to look at error() to tell the two apart.
 */
#include "engine/automation/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "engine/base/console.h"
#include "engine/base/decimal.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// The result is a view into the caller's text. "\r" belongs to the set because getline leaves it
// on lines with Windows line ends, and "quit\r" would not be found in the command table.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it: find_first_of then gives npos, which min cuts down
        // to the text's size.
        const auto end = std::min(text.find_first_of(" \t", start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// Infinity and NaN are refused along with text that does not parse, so the coordinates of a
// command are finite.
std::optional<float> number(std::string_view word) {
    const auto value = parseDecimal<float>(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// from_chars stops without an error at the first character it cannot use, so the check of `end` is
// what refuses "12ms" or "1.5". A number too large for int sets `error`.
std::optional<int> count(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

// The usage text is what a bad line's error message quotes as the expected form.
struct Syntax {
    Kind kind;
    const char* usage;
};

// The keys are views of string literals, which live as long as the program, so the table needs no
// copies. Lookup is case-sensitive: "taptext" is an unknown command.
const std::unordered_map<std::string_view, Syntax>& commands() {
    static const std::unordered_map<std::string_view, Syntax> table = {
        {"wait", {Kind::wait, "wait MS"}},
        {"tap", {Kind::tap, "tap X Y"}},
        {"drag", {Kind::drag, "drag X1 Y1 X2 Y2 [STEPS]"}},
        {"tapText", {Kind::tapText, "tapText TEXT"}},
        {"tapName", {Kind::tapName, "tapName NAME"}},
        {"key", {Kind::key, "key NAME"}},
        {"suspend", {Kind::suspend, "suspend"}},
        {"resume", {Kind::resume, "resume"}},
        {"expectScene", {Kind::expectScene, "expectScene NAME"}},
        {"expectText", {Kind::expectText, "expectText TEXT"}},
        {"screenshot", {Kind::screenshot, "screenshot FILE"}},
        {"dump", {Kind::dump, "dump FILE"}},
        {"quit", {Kind::quit, "quit"}},
    };
    return table;
}

// The key names a script may press: "back" and the lower-case names the platform gives keys,
// one printable character for the character keys.
constexpr std::string_view kNamedKeys[] = {
    "back", "return", "backspace", "space",  "tab",      "delete", "left", "right", "up",
    "down", "home",   "end",       "pageup", "pagedown", "f1",     "f2",   "f3",    "f4",
    "f5",   "f6",     "f7",        "f8",     "f9",       "f10",    "f11",  "f12",
};

// A single character must be printable ASCII and not a capital: "a" and "5" pass, "A" does not,
// and the space bar has to be written "space".
bool isKeyName(std::string_view name) {
    if (name.size() == 1)
        return name[0] > ' ' && name[0] < 0x7F && !std::isupper(static_cast<unsigned char>(name[0]));
    return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), name) != std::end(kNamedKeys);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Hands out commands that were parsed beforehand. A failed source has an empty list, so its first
// next() already gives nothing and error() says why.
class LinesSource final : public ScriptSource {
public:
    explicit LinesSource(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
    static std::unique_ptr<ScriptSource> failed(ScriptError error) {
        auto source = std::make_unique<LinesSource>(std::vector<ScriptCommand>{});
        source->error_ = std::move(error);
        return source;
    }
    std::optional<ScriptCommand> next() override {
        if (at_ >= commands_.size()) return std::nullopt;
        return commands_[at_++];
    }

private:
    std::vector<ScriptCommand> commands_;
    std::size_t at_ = 0;
};

// Reads a line only when the previous command is done, so a driving program can look at the
// game's answer before it sends the next command.
class StreamSource final : public ScriptSource {
public:
    // The stream is kept by reference and must outlive the source.
    explicit StreamSource(std::istream& input) : input_(input) {}
    std::optional<ScriptCommand> next() override {
        std::string text;
        // Blank lines and comments match neither branch below, so the loop reads on. An error ends
        // this call and, as error_ stays set, later ones too: nothing after a bad line is read.
        while (!error_ && std::getline(input_, text)) {
            auto parsed = parseScriptLine(text, ++line_);
            if (auto* command = std::get_if<ScriptCommand>(&parsed)) return *command;
            if (auto* error = std::get_if<ScriptError>(&parsed)) error_ = *error;
        }
        return std::nullopt;
    }

private:
    std::istream& input_;
    int line_ = 0;
};

// The first bad line discards the commands before it, so a script is handed over whole or not at
// all.
std::unique_ptr<ScriptSource> parseAll(std::istream& input) {
    std::vector<ScriptCommand> all;
    std::string text;
    int line = 0;
    while (std::getline(input, text)) {
        auto parsed = parseScriptLine(text, ++line);
        if (auto* error = std::get_if<ScriptError>(&parsed)) return LinesSource::failed(*error);
        if (auto* command = std::get_if<ScriptCommand>(&parsed)) all.push_back(std::move(*command));
    }
    return std::make_unique<LinesSource>(std::move(all));
}

}  // namespace

std::string ScriptError::describe() const {
    return line > 0 ? "script line " + std::to_string(line) + ": " + message : "script: " + message;
}

// Lines count from 1. The command copies its text, so it does not depend on `text` after the
// return.
std::variant<std::monostate, ScriptCommand, ScriptError> parseScriptLine(std::string_view text, int line) {
    // This comes before trim, which does not know the mark's bytes; left in place they would
    // become part of the first command's name.
    if (line == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text = trim(text);
    if (text.empty() || text.front() == '#') return std::monostate{};
    const auto nameEnd = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view name = text.substr(0, nameEnd);
    const std::string_view rest = trim(text.substr(nameEnd));
    auto found = commands().find(name);
    if (found == commands().end()) return ScriptError{line, "unknown command '" + printable(name) + "'"};
    const Syntax& syntax = found->second;
    auto bad = [&](std::string why) { return ScriptError{line, why + " (expected: " + syntax.usage + ")"}; };

    ScriptCommand command;
    command.kind = syntax.kind;
    command.line = line;
    const auto args = words(rest);
    switch (syntax.kind) {
        case Kind::wait: {
            auto ms = args.size() == 1 ? count(args[0]) : std::nullopt;
            if (!ms) return bad("MS must be one whole number of milliseconds, 0 or more");
            command.ms = *ms;
            break;
        }
        case Kind::tap:
        case Kind::drag: {
            const std::size_t points = syntax.kind == Kind::tap ? 2 : 4;
            const bool stepsGiven = syntax.kind == Kind::drag && args.size() == 5;
            // "drag 0 0 100 50 20" has five values: four coordinates and 20 steps. "tap 1 2 3" is
            // refused, as only a drag may have a value more than its points need.
            if (args.size() != points && !stepsGiven) return bad("wrong number of values");
            float* targets[] = {&command.x1, &command.y1, &command.x2, &command.y2};
            for (std::size_t i = 0; i < points; ++i) {
                auto value = number(args[i]);
                if (!value) return bad("'" + printable(args[i]) + "' is not a number");
                *targets[i] = *value;
            }
            if (syntax.kind == Kind::tap) {
                // A tap ends where it starts, so both points of the command are filled in.
                command.x2 = command.x1;
                command.y2 = command.y1;
            }
            command.steps = defaultDragSteps;
            if (stepsGiven) {
                auto steps = count(args[4]);
                // With 0 steps ScriptRunner::drag would send no move between press and release.
                if (!steps || *steps == 0) return bad("STEPS must be a whole number above 0");
                command.steps = *steps;
            }
            break;
        }
        case Kind::tapText:
        case Kind::tapName:
        case Kind::expectScene:
        case Kind::expectText:
        case Kind::screenshot:
        case Kind::dump:
        case Kind::key: {
            std::string_view value = rest;
            // One outer pair of quotes is taken off and quotes further inside stay. The size check
            // keeps a lone quote from counting as both ends. Two quotes with nothing between them
            // leave an empty value, refused below.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.empty()) return bad("missing value");
            // A quoted blank passes the test for an empty value but holds no word, so it is
            // refused here.
            if (syntax.kind == Kind::key && words(value).size() != 1) return bad("one key name");
            if (syntax.kind == Kind::key && !isKeyName(value))
                return bad("unknown key '" + printable(value) +
                           "'; keys are back, return, backspace, space, tab, delete, the arrows "
                           "(left, right, up, down), home, end, pageup, pagedown, f1 to f12 and one "
                           "lower-case character");
            command.text = std::string(value);
            break;
        }
        case Kind::suspend:
        case Kind::resume:
        case Kind::quit:
            if (!rest.empty()) return bad("takes no values");
            break;
    }
    return command;
}

std::unique_ptr<ScriptSource> ScriptSource::open(const std::string& path) {
    if (path == "-") return fromStream(std::cin);
    std::error_code error;
    // Folders are checked first because on some systems a folder opens like a file and fails only
    // when read.
    if (std::filesystem::is_directory(path, error))
        return LinesSource::failed({0, "cannot read " + path + ": a folder"});
    std::ifstream file(path);
    if (!file) return LinesSource::failed({0, "cannot read " + path});
    auto source = parseAll(file);
    // getline stops in the same way at the end of the file and at a read error. Without this check
    // a script that was read only in part would run as if it were complete.
    if (file.bad()) return LinesSource::failed({0, "cannot read " + path});
    return source;
}

std::unique_ptr<ScriptSource> ScriptSource::fromText(std::string_view text) {
    // The local stream may go away on return: parseAll reads it to the end or to the first error,
    // and the commands own their text.
    std::istringstream input{std::string(text)};
    return parseAll(input);
}

std::unique_ptr<ScriptSource> ScriptSource::fromStream(std::istream& input) {
    return std::make_unique<StreamSource>(input);
}

}  // namespace engine
