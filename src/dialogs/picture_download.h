// Pictures fetched from addresses of the remote configuration: the body goes to a file only
// within a byte and time limit, and the file is kept only when it decodes as a picture of a sane
// size, so a page, a cut or a huge file never reaches the screen.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Scope;
}

namespace dialogs {

struct PictureLimits {
    std::size_t maxBytes = 0;
    std::chrono::milliseconds totalTimeout{20'000};
    int maxSide = 4096;  // pixels a side
};

// Whether `file` decodes as a PNG of at most `maxSide` pixels a side; `why` says what is wrong.
bool isUsablePicture(const std::filesystem::path& file, int maxSide, std::string* why = nullptr);

// Fetches `url` into `file` on `scope`'s web client. `onDone` gets true when the picture is in
// `file`; otherwise nothing is left there and one console line (led by `what`) says why. False,
// without calling back, when the request could not be made.
bool fetchPicture(engine::Scope& scope, const std::string& what, const std::string& url,
                  const std::filesystem::path& file, const PictureLimits& limits,
                  std::function<void(bool kept)> onDone);

}  // namespace dialogs
