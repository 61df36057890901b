// Plays an automation script on the engine, command by command, like a player would: taps and
// drags at content coordinates, keys, app events, waits on the engine's clock, checks of what
// is on screen, screenshots and tree dumps.
#pragma once

#include <ostream>
#include <string>

#include "engine/automation/script.h"

namespace engine {

class DisplayObject;
class Engine;
class Text;

class ScriptRunner {
public:
    enum Result { finished = 0, failed = 1, badScript = 2 };

    // `out` receives the dumps written to "-".
    ScriptRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    // Until the script ends, says quit, or the game ends itself. A failed check or command
    // prints what it found and gives `failed`; an unreadable or bad script gives `badScript`.
    Result run(ScriptSource& source);

private:
    bool execute(const ScriptCommand& command);
    void wait(int ms);
    void tapAt(float x, float y);
    void drag(const ScriptCommand& command);
    const Text* findText(const std::string& text, bool exact) const;
    const DisplayObject* findShownByName(const std::string& name) const;
    std::string shownTexts() const;
    bool fail(const ScriptCommand& command, const std::string& message);

    Engine& engine_;
    std::ostream& out_;
};

}  // namespace engine
