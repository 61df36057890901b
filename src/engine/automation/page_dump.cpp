/*
 * Dumps the running engine's stage as JSON into a static string, so the pointer outlives the call;
 * without an engine it answers "null".
 */
#include "engine/automation/page_dump.h"

#include <emscripten.h>

#include <string>

#include "engine/automation/tree_dump.h"
#include "engine/runtime/browser_loop.h"
#include "engine/runtime/engine.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* tilwan_dump() {
    static std::string answer;
    engine::Engine* running = engine::engineInBrowser();
    if (!running) return "null";
    answer = engine::dumpStage(running->stage()).dump();
    return answer.c_str();
}
