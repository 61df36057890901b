// The automation script: one command a line, read from a file up front or from standard input
// as it comes, so a program or a test can play the game like a player.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind {
        wait,         // wait MS
        tap,          // tap X Y
        drag,         // drag X1 Y1 X2 Y2 [STEPS]
        tapText,      // tapText TEXT
        tapName,      // tapName NAME
        key,          // key NAME (back, or a key's name)
        suspend,      // suspend
        resume,       // resume
        expectScene,  // expectScene NAME
        expectText,   // expectText TEXT
        screenshot,   // screenshot FILE
        dump,         // dump FILE ("-": one line on standard output)
        quit,         // quit
    };
    Kind kind = Kind::quit;
    int line = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // content units
    int ms = 0;
    int steps = 0;
    std::string text;  // TEXT, NAME or FILE
};

inline constexpr int defaultDragSteps = 10;

struct ScriptError {
    int line = 0;  // 0: the script as a whole (could not be read)
    std::string message;
    std::string describe() const;  // "script line 3: ..." or "script: ..."
};

// One line: a command, nothing (blank or a "#" comment) or an error. TEXT and NAME are the
// rest of the line with outer spaces trimmed; surrounding double quotes keep spaces inside.
std::variant<std::monostate, ScriptCommand, ScriptError> parseScriptLine(std::string_view text, int line);

// Gives the commands one at a time. A file is read and checked whole before the first command
// runs, so a typo on line 40 stops the run before anything is played.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // The next command; nothing at the end (or after an error, which error() then holds).
    virtual std::optional<ScriptCommand> next() = 0;
    const std::optional<ScriptError>& error() const { return error_; }

    // "-" reads standard input line by line; anything else is a file. An unreadable or bad
    // file gives a source whose error() is set and which yields nothing.
    static std::unique_ptr<ScriptSource> open(const std::string& path);
    static std::unique_ptr<ScriptSource> fromText(std::string_view text);
    static std::unique_ptr<ScriptSource> fromStream(std::istream& input);

protected:
    std::optional<ScriptError> error_;
};

}  // namespace engine
