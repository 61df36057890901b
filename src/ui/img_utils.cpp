/*
 * Adds images scaled uniformly to a box, and unseen touch rectangles over other objects. `fitIn`
 * and `fillIn` share `place`, which reads the picture's size first, while `scaleFill` takes the
 * size from its caller.
 */
#include "ui/img_utils.h"

#include "ui/sounds.h"

namespace imgUtils {

namespace {

enum class Rule { fit, fill };

Fitted place(engine::DisplayContext& context, engine::Group& parent, const std::string& path, float boxW,
             float boxH, float x, float y, const std::optional<std::string>& baseDir, Rule rule) {
    const std::string file = baseDir ? *baseDir + "/" + path : path;
    const std::optional<engine::Size> size = context.imageSize(file);
    // Returning before `add` leaves the parent untouched, and the check keeps zero sizes out of
    // the divisions in the scale functions.
    if (!size || size->width <= 0 || size->height <= 0) return {};
    auto& image = parent.add<engine::Image>(file, size->width, size->height);
    const float scale = rule == Rule::fit ? fitScale(image.width(), image.height(), boxW, boxH)
                                          : fillScale(image.width(), image.height(), boxW, boxH);
    image.xScale = image.yScale = scale;
    image.x = x;
    image.y = y;
    return {&image, scale};
}

}  // namespace

float fitScale(float imageW, float imageH, float boxW, float boxH) {
    // A 200 × 100 image in a 100 × 100 box is flatter than the box (0.5 < 1), so the width limits
    // it: scale 0.5.
    return imageH / imageW < boxH / boxW ? boxW / imageW : boxH / imageH;
}

float fillScale(float imageW, float imageH, float boxW, float boxH) {
    // The same image covers that box at scale 1, with its sides sticking out.
    return boxH / boxW < imageH / imageW ? boxW / imageW : boxH / imageH;
}

Fitted fitIn(engine::DisplayContext& context, engine::Group& parent, const std::string& path, float boxW,
             float boxH, float x, float y, const std::optional<std::string>& baseDir) {
    return place(context, parent, path, boxW, boxH, x, y, baseDir, Rule::fit);
}

Fitted fillIn(engine::DisplayContext& context, engine::Group& parent, const std::string& path, float boxW,
              float boxH, float x, float y, const std::optional<std::string>& baseDir) {
    return place(context, parent, path, boxW, boxH, x, y, baseDir, Rule::fill);
}

Fitted scaleFill(engine::Group& parent, const std::string& path, float imageW, float imageH, float areaW,
                 float areaH) {
    if (imageW <= 0 || imageH <= 0) return {};
    auto& image = parent.add<engine::Image>(path, imageW, imageH);
    const float scale = fillScale(imageW, imageH, areaW, areaH);
    image.xScale = image.yScale = scale;
    return {&image, scale};
}

engine::Rect& addTouchArea(const Sounds& sounds, const TouchAreaOptions& options) {
    const engine::DisplayObject& object = options.object;
    // Only the object's own scale is counted here, not the scale of the groups around it.
    auto& area = options.parent.add<engine::Rect>(object.width() * object.xScale * options.widthMult,
                                                  object.height() * object.yScale * options.heightMult);
    // Going through content coordinates lets the object and the area have different parents.
    const engine::Point centre = object.contentBounds().center();
    if (const auto local = options.parent.contentToLocal(centre)) {
        area.x = local->x;
        area.y = local->y;
    }
    area.isVisible = false;
    // Needed because the area is hidden and must still receive touches.
    area.isHitTestable = true;
    sounds.setTapSound(area);
    // `onTap` is copied, so the options may be gone by the time of a tap. The listener returns
    // true even when `onTap` is empty.
    area.addTapListener([onTap = options.onTap](const engine::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    return area;
}

}  // namespace imgUtils
