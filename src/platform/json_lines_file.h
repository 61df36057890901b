// A file of JSON lines, one record a line, that keeps to a size cap: a line that would take the
// file over it first moves the file aside to "<name>.1" (replacing the one there), so at most
// the current file and one previous are kept.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace platform {

class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path path, std::size_t capBytes);

    // True when the whole line was written.
    bool append(const nlohmann::json& record);

    // Moves the file aside when `incomingBytes` more would take it over the cap.
    static void rotateIfOver(const std::filesystem::path& path, std::size_t capBytes,
                             std::size_t incomingBytes);
    static std::filesystem::path previousOf(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::size_t capBytes_;
};

}  // namespace platform
