// The display tree as one JSON document, for automation and tools: the scene and overlay on
// screen, the content size, the clock, and every object with its type, name, text or image,
// bounds in content units, visibility and alpha.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class DisplayObject;
class Stage;

nlohmann::json dumpStage(Stage& stage);
nlohmann::json dumpObject(const DisplayObject& object);

}  // namespace engine
