/*
 * Pulls commands from a source one at a time and turns them into touches, keys and app events on
 * the engine, or into checks and files. Input commands run at least one frame after their events,
 * so the next command meets the game's reaction. Commands that look for something on screen share
 * one walk of the display tree, which passes over hidden objects. A command that returns false
 * ends the run.
 */
#include "engine/automation/script_runner.h"

#include <fstream>

#include "engine/automation/tree_dump.h"
#include "engine/base/console.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

// Visibility alone is not enough: an object faded to alpha 0 is neither found by the searches nor
// listed in their failure messages.
bool shown(const DisplayObject& object) { return object.worldVisible() && object.worldAlpha() > 0; }

// Top of the screen first: the last child of the top layer, down to the first of the
// background, so the object a player would see and reach is found first.
template <class Visit>
bool visitTopFirst(const DisplayObject& object, const Visit& visit) {
    // A removed object hides its whole subtree from the walk, since its children are not entered.
    if (object.isRemoved()) return false;
    if (object.type() == NodeType::group) {
        const auto& children = static_cast<const Group&>(object).children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (visitTopFirst(**child, visit)) return true;
    }
    // A group comes after its children, so when a group and its child share a name, the child is
    // found first. The first true from `visit` ends the walk at each level above.
    return visit(object);
}

}  // namespace

ScriptRunner::Result ScriptRunner::run(ScriptSource& source) {
    while (!engine_.quitting()) {
        auto command = source.next();
        if (!command) break;
        if (command->kind == ScriptCommand::Kind::quit) return finished;
        if (!execute(*command)) return failed;
    }
    // next() gives nothing both at the end and on an error, so error() has to be asked to tell the
    // two apart.
    if (const auto& error = source.error()) {
        console(error->describe());
        return badScript;
    }
    return finished;
}

// Returns false in every case, so that execute can report and stop in one statement.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& message) {
    console("script line " + std::to_string(command.line) + ": " + message);
    return false;
}

// Splits the wait into whole frames and one shorter rest, so the clock advances by the time asked
// for. With a 16 ms frame, 40 ms runs as 16, 16 and 8. A wait of 0 runs no frame, and the frame
// length must be positive for the loop to end.
void ScriptRunner::wait(int ms) {
    std::int64_t left = ms;
    while (left > 0 && !engine_.quitting()) {
        const int full = engine_.frameMs();
        if (left >= full) {
            engine_.frame();
            left -= full;
        } else {
            engine_.frame(left);
            left = 0;
        }
    }
}

// Press and release arrive with no frame between them, so no engine time passes during the tap.
void ScriptRunner::tapAt(float x, float y) {
    Stage& stage = engine_.stage();
    stage.touch({TouchPhase::began, x, y, 0});
    stage.touch({TouchPhase::ended, x, y, 0});
    engine_.frame();
}

// Runs a frame after each touch, so the game can follow the movement: 10 steps take 12 frames with
// the press and the release. From x 0 to 100 the moves land on 10, 20 and so on up to 100. With 0
// steps the loop, and its division, is skipped and the release comes straight at the end point.
void ScriptRunner::drag(const ScriptCommand& command) {
    Stage& stage = engine_.stage();
    stage.touch({TouchPhase::began, command.x1, command.y1, 0});
    engine_.frame();
    for (int i = 1; i <= command.steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(command.steps);
        stage.touch({TouchPhase::moved, command.x1 + (command.x2 - command.x1) * t,
                     command.y1 + (command.y2 - command.y1) * t, 0});
        engine_.frame();
    }
    stage.touch({TouchPhase::ended, command.x2, command.y2, 0});
    engine_.frame();
}

// The pointer leads into the live tree, so use it before running another frame, which may remove
// the object. In the inexact mode an empty `wanted` matches the first shown text.
const Text* ScriptRunner::findText(const std::string& wanted, bool exact) const {
    const Text* found = nullptr;
    visitTopFirst(engine_.stage().root(), [&](const DisplayObject& object) {
        if (object.type() != NodeType::text || !shown(object)) return false;
        const auto& text = static_cast<const Text&>(object);
        if (exact ? text.text() != wanted : text.text().find(wanted) == std::string::npos) return false;
        found = &text;
        return true;
    });
    return found;
}

const DisplayObject* ScriptRunner::findShownByName(const std::string& name) const {
    const DisplayObject* found = nullptr;
    visitTopFirst(engine_.stage().root(), [&](const DisplayObject& object) {
        if (object.name != name || !shown(object)) return false;
        found = &object;
        return true;
    });
    return found;
}

std::string ScriptRunner::shownTexts() const {
    std::string texts;
    visitTopFirst(engine_.stage().root(), [&](const DisplayObject& object) {
        if (object.type() == NodeType::text && shown(object))
            texts += (texts.empty() ? "\"" : ", \"") + printable(static_cast<const Text&>(object).text()) + "\"";
        // Never true, so the walk goes on through the whole tree and the texts are listed topmost
        // first.
        return false;
    });
    return texts.empty() ? "no text" : texts;
}

bool ScriptRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    Stage& stage = engine_.stage();
    switch (command.kind) {
        case Kind::wait:
            wait(command.ms);
            return true;
        case Kind::tap:
            tapAt(command.x1, command.y1);
            return true;
        case Kind::drag:
            drag(command);
            return true;
        case Kind::tapText: {
            // A whole match is tried over the entire tree before a partial one, so "Play" picks
            // that label even when "Play again" lies above it.
            const Text* text = findText(command.text, true);
            if (!text) text = findText(command.text, false);
            if (!text)
                return fail(command, "no text \"" + printable(command.text) + "\" on screen; it shows " + shownTexts());
            // The centre is copied out before tapAt runs its frame, after which the text may be
            // gone.
            const Point centre = text->contentBounds().center();
            tapAt(centre.x, centre.y);
            return true;
        }
        case Kind::tapName: {
            const DisplayObject* object = findShownByName(command.text);
            if (!object) return fail(command, "nothing named \"" + printable(command.text) + "\" on screen");
            const Point centre = object->contentBounds().center();
            tapAt(centre.x, centre.y);
            return true;
        }
        case Kind::key:
            stage.key({command.text, KeyPhase::down});
            stage.key({command.text, KeyPhase::up});
            engine_.frame();
            return true;
        case Kind::suspend:
            engine_.suspend();
            engine_.frame();
            return true;
        case Kind::resume:
            engine_.resume();
            engine_.frame();
            return true;
        case Kind::expectScene: {
            // The checks run no frames and do not retry, so a script must wait out a scene change
            // or a fade first.
            const std::string scene = stage.scenes().currentSceneName();
            if (scene == command.text) return true;
            return fail(command, "expected the scene \"" + printable(command.text) + "\", the scene is " +
                                     (scene.empty() ? "none" : "\"" + scene + "\""));
        }
        case Kind::expectText:
            if (findText(command.text, false)) return true;
            return fail(command,
                        "expected the text \"" + printable(command.text) + "\" on screen; it shows " + shownTexts());
        case Kind::screenshot:
            if (engine_.captureScreen(command.text)) return true;
            return fail(command, "the screenshot " + printable(command.text) + " could not be written");
        case Kind::dump: {
            const std::string json = dumpText(dumpStage(stage));
            // Flushed at once, so a program reading the output through a pipe gets the dump before
            // it sends its next command.
            if (command.text == "-") {
                out_ << json << '\n';
                out_.flush();
                return true;
            }
            std::ofstream file(command.text, std::ios::binary | std::ios::trunc);
            file << json << '\n';
            // Flushing before the test brings out write errors still held back by the buffer; a
            // file that could not be opened fails here too.
            if (file.flush()) return true;
            return fail(command, "the dump " + printable(command.text) + " could not be written");
        }
        case Kind::quit:
            engine_.quit();
            return true;
    }
    return true;
}

}  // namespace engine
