// The textures of picture files, kept within a byte budget. A file is decoded at the size it is
// drawn when it is large (never larger than the file), and its grey copy and mask coverages are
// made from it only when something draws them. Once the textures pass the budget, pictures give
// way least recently drawn first, except those the last frame drew and those the caller still
// holds; a picture that comes back is decoded again. A grey copy lives only while it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/display/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ImagePreloader;
struct RgbaImage;

class PictureCache {
public:
    static constexpr std::size_t defaultBudgetBytes = std::size_t{64} << 20;

    enum class Variant { colour, grey, mask };
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Texture* complement = nullptr;        // a mask's: how much of the content it hides
        int width = 0, height = 0;                // the pixels decoded
        int naturalWidth = 0, naturalHeight = 0;  // what source rectangles count in (a @2x file's half)
    };
    struct Stats {
        std::size_t liveBytes = 0;
        int pictures = 0;
        int created = 0;  // textures made since the last endFrame
    };

    // Borrows `renderer` and `preloader` (may be null). Paths are relative to `resources`.
    PictureCache(SDL_Renderer* renderer, std::filesystem::path resources, ImagePreloader* preloader);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }

    // The picture of `path` (drawn from its @2x file when there is one, see pixelFile), with at
    // least wantedWidth × wantedHeight pixels where the file has them; null when it cannot be
    // read or made a texture (said once on the console).
    const Picture* get(const std::string& path, Variant variant, int wantedWidth, int wantedHeight);
    // The picture's natural size (its file's pixels over the file's density), read once.
    std::optional<Size> naturalSize(const std::string& path);
    // Pictures that could not be read are looked for and read again when next asked for.
    void retryMissing();

    // The end of a frame: grey copies it did not draw go, then, while the textures pass the
    // budget, the least recently drawn pictures that it did not draw and whose path `held`
    // does not hold (asked only when something has to go).
    void endFrame(const std::function<std::unordered_set<std::string>()>& held);

    Stats stats() const;

private:
    struct Entry;
    using Key = std::pair<std::string, Variant>;  // the resolved file's path
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // The file that draws `path`, its pixel size (from its header) and density, resolved once.
    struct File {
        std::string path;
        std::optional<Size> pixels;
        float density = 1;
    };
    const File& fileOf(const std::string& path);
    std::optional<RgbaImage> decode(const std::string& path, const File& file, int width, int height);
    bool fill(Entry& entry, const std::string& path, Variant variant, int width, int height);
    void release(std::unordered_map<Key, Entry, KeyHash>::iterator entry);

    SDL_Renderer* sdl_;
    std::filesystem::path resources_;
    ImagePreloader* preloader_;
    std::size_t budget_ = defaultBudgetBytes;
    std::size_t liveBytes_ = 0;
    int created_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::list<Key> recency_;  // most recently drawn first
    std::unordered_set<std::string> failed_;
    std::unordered_map<std::string, File> files_;
    std::vector<Entry> retired_;  // textures replaced during the frame, freed at its end
};

}  // namespace engine
