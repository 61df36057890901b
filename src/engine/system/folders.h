// The three folders the game reads and writes: documents (the player's saves), temporary
// (downloads, scratch pictures) and resources (the shipped res/ tree, read-only).
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

struct Folders {
    std::filesystem::path documents;
    std::filesystem::path temporary;
    std::filesystem::path resources;  // holds res/; resource paths are relative to it

    // documents: `documentsOverride`, else $XDG_DATA_HOME/tilwan, else ~/.local/share/tilwan.
    // temporary: ".tmp" inside an overridden documents folder (so a test's run stays in its own
    // folder), else $XDG_CACHE_HOME/tilwan, else ~/.cache/tilwan — private to the user, unlike a
    // fixed name under /tmp. resources: the nearest folder holding res/ from the executable's
    // folder upwards, else the current one.
    // The documents and temporary folders are created when missing; a folder that cannot be
    // created is reported on the console and the path is kept (writes there then fail loudly).
    static Folders locate(const std::optional<std::filesystem::path>& documentsOverride,
                          const std::filesystem::path& executable);
};

}  // namespace engine
