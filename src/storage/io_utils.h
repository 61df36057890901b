// Reading and writing whole files: the layer under the document stores. Every write replaces
// the file atomically (temporary file in the same folder, fsync, rename, fsync of the folder),
// so a crash or a power cut leaves either the old content or the new one, never a mix.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "storage/file_ops.h"

namespace ioUtils {

// Files bigger than this are not read: no store or kept value comes near it, so such a file is
// damage, not data.
inline constexpr std::size_t maxReadBytes = 16 * 1024 * 1024;

// The whole text of the file, or nothing when it cannot be opened or read (or is too big).
std::optional<std::string> readFile(const std::filesystem::path& path);
std::optional<std::string> readFile(const std::filesystem::path& path, comm::FileOps& ops);

// The whole text of a small file handed in from outside the game (a message, a command-line
// value): nothing, and `error` says why, when it is missing, not a regular file, unreadable or
// bigger than maxBytes.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

// JSON-encodes `value` and replaces the file with it. On failure the old file is untouched, the
// temporary file is gone and one console line names the file and the step that failed.
bool writeObjToFile(const nlohmann::json& value, const std::filesystem::path& path);
bool writeObjToFile(const nlohmann::json& value, const std::filesystem::path& path, comm::FileOps& ops);

// The decoded value, or nothing when the file is missing, empty or not JSON.
std::optional<nlohmann::json> readObjFromFile(const std::filesystem::path& path);

// What reading a JSON file found, for callers that treat the cases differently.
struct JsonFile {
    enum class State { missing, empty, unreadable, tooBig, invalid, ok };
    State state = State::missing;
    nlohmann::json value;  // set when state is ok
    std::string error;     // a short reason when state is unreadable, tooBig or invalid
};
JsonFile readJsonFile(const std::filesystem::path& path, comm::FileOps& ops);

// Replaces the file with `contents` atomically. `what` starts the console line on failure
// (usually the store's name).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents, comm::FileOps& ops,
                         std::string_view what);

// Removes the temporary files that an interrupted write of `path` left behind: those whose
// writing process (named in the file name) is gone. A live process's write is left alone.
void removeStaleTemporaries(const std::filesystem::path& path, comm::FileOps& ops);

// The prefix of the temporary files that writes of `path` create, in the same folder.
std::string temporaryPrefix(const std::filesystem::path& path);

}  // namespace ioUtils
