// What display objects need from the tree they live in (the Stage implements it): whether the
// tree is being walked, deferred removal, text measuring and the natural size of image files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/geometry.h"
#include "engine/text/text_layout.h"

namespace engine {

class DisplayObject;

class DisplayContext {
public:
    virtual ~DisplayContext() = default;

    // True while the engine dispatches input or steps time: removals then wait for the end.
    virtual bool treeLocked() const = 0;
    virtual void removeLater(DisplayObject& object) = 0;

    virtual TextMetrics measureText(std::string_view utf8, const TextStyle& style) = 0;
    // The pixel size of an image file (path relative to the resource folder), if readable.
    virtual std::optional<Size> imageSize(const std::string& path) = 0;
};

}  // namespace engine
