// A picture file drawn into a rectangle: the path is relative to the resource folder
// ("res/ui/back_btn.png"); tint multiplies its colours and desaturation turns it grey.
#pragma once

#include <optional>
#include <string>

#include "engine/display/color.h"
#include "engine/display/display_object.h"

namespace engine {

class Image : public DisplayObject {
public:
    // Drawn at the file's own pixel size, which the stage reads once the image is in its tree.
    explicit Image(std::string path);
    Image(std::string path, float width, float height);

    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }  // keeps the size

    float width() const override;
    float height() const override;
    void setSize(float width, float height) override;
    // False for an image made without a size whose file size is not known (yet).
    bool hasSize() const { return size_.has_value(); }

    Bounds localBounds() const override { return anchoredBox(width(), height()); }

    // The part of the file to draw, in file pixels; none: the whole file.
    std::optional<Bounds> sourceRect;
    Color tint = Color::white();  // an image's fill colour: multiplies every pixel
    float desaturation = 0;       // 0: own colours, 1: fully grey

protected:
    void attached() override;

private:
    std::string path_;
    std::optional<Size> size_;
};

}  // namespace engine
