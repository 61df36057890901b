// The display tree as one JSON document, for automation and tools: the scene and overlay on
// screen, the content size, the clock, and every object with its type, name, text or image,
// bounds in content units, visibility and alpha.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class DisplayObject;
class Stage;

nlohmann::json dumpStage(Stage& stage);
nlohmann::json dumpObject(const DisplayObject& object);
// The dump as one line of JSON. Names and texts come from content and remote configuration, so
// bytes that are not UTF-8 are written as U+FFFD instead of failing the whole dump.
std::string dumpText(const nlohmann::json& dump);

}  // namespace engine
