#include "engine/runtime/browser_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"

namespace engine {
namespace {

Engine* running = nullptr;
std::string answer;  // the text handed to the page last, valid until the next question

void browserFrame() {
    if (running->quitting()) {
        emscripten_cancel_main_loop();
        return;
    }
    const double start = emscripten_get_now();
    if (!running->frameWhenDue()) return;
    const double spent = emscripten_get_now() - start;
    EM_ASM({ if (Module.onFrame) Module.onFrame($0); }, spent);
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden)
        running->suspend();
    else
        running->resume();
    return EM_FALSE;
}

const char* hand(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

Engine* engineInBrowser() { return running; }

void runInBrowser(Engine& engine) {
    running = &engine;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // 0: at the browser's own rate; true: main's stack stays as it is, so what main made lives on.
    emscripten_set_main_loop(browserFrame, 0, true);
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tilwan_view() {
    if (!engine::running) return "null";
    const engine::Point origin = engine::running->contentToWindow(0, 0);
    const engine::Point unit = engine::running->contentToWindow(1, 0);
    return engine::hand(nlohmann::json{{"x", origin.x}, {"y", origin.y}, {"scale", unit.x - origin.x}}.dump());
}

EMSCRIPTEN_KEEPALIVE void tilwan_pictures_arrived() {
    if (engine::running) engine::running->renderer().retryMissingImages();
}
}
