/*
 * Downloads a picture to a file and vets it in two steps. The `prepare` step runs isUsablePicture
 * on the finished file; on a refusal it deletes the file, clears `response.file` and leaves the
 * reason in `response.prepared`. The completion step then goes by `response.file` alone: a path
 * means kept, an empty one means a console line and onDone(false).
 */
#include "dialogs/picture_download.h"

#include <memory>
#include <system_error>

#include "engine/base/console.h"
#include "engine/net/http.h"
#include "engine/render/png_io.h"
#include "engine/scene/scope.h"

namespace dialogs {

bool isUsablePicture(const std::filesystem::path& file, int maxSide, std::string* why) {
    const auto size = engine::readPngSize(file);
    if (!size) {
        if (why) *why = "it is not a PNG picture";
        return false;
    }
    // Checked before decoding, so an oversized picture costs only the reading of its size. The
    // limit itself passes: at 4096, a side of 4096 is accepted and 4097 refused.
    if (size->first <= 0 || size->second <= 0 || size->first > maxSide || size->second > maxSide) {
        if (why)
            *why = "its size " + std::to_string(size->first) + " × " + std::to_string(size->second) +
                   " is not between 1 and " + std::to_string(maxSide) + " pixels a side";
        return false;
    }
    std::string error;
    // Decoded in blocks of 8 pixels: the whole picture is never held.
    if (!engine::readPng(file, &error, 8)) {
        if (why) *why = "it does not decode (" + error + ")";
        return false;
    }
    return true;
}

bool fetchPicture(engine::Scope& scope, const std::string& what, const std::string& url,
                  const std::filesystem::path& file, const PictureLimits& limits,
                  std::function<void(bool kept)> onDone) {
    std::error_code folderError;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) {
        engine::console(what + ": the folder " + file.parent_path().string() + " cannot be made (" +
                        folderError.message() + "); " + engine::printable(url) + " is not fetched");
        return false;
    }
    engine::net::HttpRequest request(url);
    request.downloadTo = file;
    request.limits.maxBytes = limits.maxBytes;
    request.limits.totalTimeout = limits.totalTimeout;
    // Decoded on the web client's thread: a big picture does not hold up a frame.
    const int maxSide = limits.maxSide;
    request.prepare = [maxSide](engine::net::HttpResponse& response) {
        if (response.file.empty()) return;
        std::string why;
        if (!isUsablePicture(response.file, maxSide, &why)) {
            // A failed removal changes nothing in the outcome, as clearing the path below already
            // marks the picture as refused.
            std::error_code ignored;
            std::filesystem::remove(response.file, ignored);
            response.file.clear();
            response.prepared = why;
        }
    };
    return scope.get(std::move(request), [what, url, onDone = std::move(onDone)](const engine::net::HttpResponse& response) {
        if (!response.file.empty()) {
            onDone(true);
            return;
        }
        // The reasons go from the earliest failure to the latest: no answer, a bad status, a
        // refused picture. The pointer form of any_cast gives null instead of throwing when
        // `prepare` left no reason.
        std::string why;
        if (!response.received())
            why = response.error;
        else if (!response.ok())
            why = "the answer was " + std::to_string(response.status);
        else if (const auto* refusal = std::any_cast<std::string>(&response.prepared))
            why = *refusal;
        else
            why = "no file came";
        engine::console(what + ": " + engine::printable(url) + " not kept: " + why);
        onDone(false);
    });
}

}  // namespace dialogs
