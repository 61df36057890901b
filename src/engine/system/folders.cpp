/*
 * Chooses the player's folders from an override or the environment, finds the shipped resources by
 * walking up from the executable, and creates the two folders meant for writing. The filesystem
 * queries take an error_code instead of throwing, so a failure leads to a fallback path or a
 * console line.
 */
#include "engine/system/folders.h"

#include <cstdlib>
#include <string>

#include "engine/base/console.h"

namespace engine {
namespace {

// $<variable>/tilwan when the variable holds an absolute path, else ~/<fallback>/tilwan.
std::filesystem::path userFolder(const char* variable, const char* fallback) {
    const char* base = std::getenv(variable);
    // An unset, empty or relative value is passed over.
    if (base && *base == '/') return std::filesystem::path(base) / "tilwan";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / fallback / "tilwan";
    std::error_code error;
    return std::filesystem::current_path(error) / "tilwan-data";
}

std::filesystem::path findResources(const std::filesystem::path& executable) {
    std::error_code error;
    // Symbolic links are resolved first, so a link to the executable leads to its real folder.
    // From /opt/game/bin/run the search tries /opt/game/bin, /opt/game, /opt and /.
    std::filesystem::path start = std::filesystem::weakly_canonical(executable, error).parent_path();
    for (auto folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "res", error)) return folder;
        // The root is its own parent, so without this the loop would never end.
        if (folder == folder.root_path()) break;
    }
    return std::filesystem::current_path(error);
}

void ensureFolder(const std::filesystem::path& folder, const char* what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        console(std::string("folders: cannot create the ") + what + " folder " + folder.string() + " (" +
                error.message() + ")");
}

}  // namespace

Folders Folders::locate(const std::optional<std::filesystem::path>& documentsOverride,
                        const std::filesystem::path& executable) {
    Folders folders;
    std::error_code error;
    if (documentsOverride) {
        folders.documents = std::filesystem::absolute(*documentsOverride, error);
        folders.temporary = folders.documents / ".tmp";
    } else {
        folders.documents = userFolder("XDG_DATA_HOME", ".local/share");
        folders.temporary = userFolder("XDG_CACHE_HOME", ".cache");
        // Both come out equal when the two variables hold the same path, or when neither they nor
        // HOME are usable. The subfolder keeps scratch files apart from the saves.
        if (folders.temporary == folders.documents) folders.temporary /= ".tmp";
    }
    folders.resources = findResources(executable);
    ensureFolder(folders.documents, "documents");
    ensureFolder(folders.temporary, "temporary");
    return folders;
}

}  // namespace engine
