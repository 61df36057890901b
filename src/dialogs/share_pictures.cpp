/*
 * Turns a capture into a path that can be shared: the target is made absolute against the working
 * directory at call time, and a failed capture yields an empty string.
 */
#include "dialogs/share_pictures.h"

#include "engine/runtime/screen_capture.h"

namespace dialogs {

std::string SharePictures::snapshotScreen() {
    const std::filesystem::path file = std::filesystem::absolute(documents_ / snapshotName);
    return capture_.captureScreen(file) ? file.string() : "";
}

std::string SharePictures::snapshot(const engine::DisplayObject& object) {
    const std::filesystem::path file = std::filesystem::absolute(documents_ / snapshotName);
    return capture_.capture(object, file) ? file.string() : "";
}

}  // namespace dialogs
