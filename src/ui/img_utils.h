// Pictures sized to a box: fitted inside it or covering it, uniformly scaled from the file's own
// size, and invisible touch areas larger than the object they sit on.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/display_context.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"

class Sounds;

namespace imgUtils {

struct Fitted {
    engine::Image* image = nullptr;  // none when the file cannot be read
    float scale = 1;
};

// The uniform scales that fit an image of imageW × imageH inside a box, or make it cover it.
float fitScale(float imageW, float imageH, float boxW, float boxH);
float fillScale(float imageW, float imageH, float boxW, float boxH);

// Adds the picture at `path` (under the resource folder, or under `baseDir` when given) to
// `parent` at (x, y), at its own size as `context` reads it, scaled to fit inside the box. A file
// that cannot be read adds nothing.
Fitted fitIn(engine::DisplayContext& context, engine::Group& parent, const std::string& path, float boxW,
             float boxH, float x, float y, const std::optional<std::string>& baseDir = std::nullopt);
// The same, scaled to cover the box.
Fitted fillIn(engine::DisplayContext& context, engine::Group& parent, const std::string& path, float boxW,
              float boxH, float x, float y, const std::optional<std::string>& baseDir = std::nullopt);
// A picture whose size is known beforehand, scaled to cover the area.
Fitted scaleFill(engine::Group& parent, const std::string& path, float imageW, float imageH, float areaW,
                 float areaH);

struct TouchAreaOptions {
    engine::DisplayObject& object;
    float widthMult = 1;
    float heightMult = 1;
    std::function<void()> onTap;
    engine::Group& parent;
};

// An invisible, touchable rectangle of the object's size times the multipliers, centred on the
// object, in `parent`; a touch on it plays the tap sound and a tap calls `onTap`.
engine::Rect& addTouchArea(const Sounds& sounds, const TouchAreaOptions& options);

}  // namespace imgUtils
