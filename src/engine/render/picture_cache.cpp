/*
 * Turns picture files into textures and keeps them while the byte budget allows. `get` resolves
 * the path through `fileOf`, looks for an entry under the resolved file and variant, and calls
 * `fill` when there is none or when its pixels are too few; `fill` decodes, converts for the
 * variant and uploads. `entries_` and `recency_` hold the same keys, and `liveBytes_` is the sum
 * of the entries' bytes, so the three must change together. `endFrame` has to close each frame: it
 * evicts, frees replaced textures and moves the frame number on.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/console.h"
#include "engine/render/image_preloader.h"
#include "engine/render/image_scaling.h"
#include "engine/render/pixel_file.h"
#include "engine/render/png_io.h"
#include "engine/render/sdl_texture.h"

namespace engine {
namespace {

// Files up to this many pixels are kept whole whatever size they are drawn at: small art costs
// little, and a pop-up growing from a tenth of its size must not decode it again every frame.
constexpr long wholeFilePixels = 512 * 512;
// A picture drawn larger than it was decoded is decoded again, with this much room to grow,
// only when it lacks more than this.
constexpr double regrowth = 1.19;

// The weights add up to 1000 and the 500 rounds to nearest: white stays 255, pure red gives 76.
int luminance(const std::uint8_t* p) { return (299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000; }

// The desaturation filter's grey copy: the same picture at its luminance, alpha kept.
RgbaImage greyCopy(RgbaImage image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const auto grey = static_cast<std::uint8_t>(luminance(&image.pixels[i]));
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = grey;
    }
    return image;
}

// A mask as an opaque picture of how much shows at each point (white and opaque: all of it),
// or of how much is hidden.
RgbaImage maskCoverage(RgbaImage image, bool hidden) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // Brightness times alpha, rounded: white at alpha 128 shows 128 and hides 127. The two
        // coverages of a pixel add up to 255.
        int shows = (luminance(&image.pixels[i]) * image.pixels[i + 3] + 127) / 255;
        if (hidden) shows = 255 - shows;
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = static_cast<std::uint8_t>(shows);
        image.pixels[i + 3] = 255;
    }
    return image;
}

std::size_t bytesOf(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

}  // namespace

struct PictureCache::Entry {
    Texture texture;
    Texture complement;
    Picture picture;
    std::size_t bytes = 0;
    std::uint64_t drawnInFrame = 0;
    // This entry's place in `recency_`. List iterators survive splicing, so it stays right when
    // the key moves to the front.
    std::list<Key>::iterator recency;
};

std::size_t PictureCache::KeyHash::operator()(const Key& key) const {
    // Multiplying by 4 leaves the low two bits free for the three variants, so variants of one
    // file hash apart.
    return std::hash<std::string>()(key.first) * 4 + static_cast<std::size_t>(key.second);
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path resources, ImagePreloader* preloader)
    : sdl_(renderer), resources_(std::move(resources)), preloader_(preloader) {}

PictureCache::~PictureCache() = default;

// The reference stays good while other paths are added, since a rehash does not move the map's
// elements; only `retryMissing` removes some. A file without a readable size is remembered too, so
// its header is not tried again on every call.
const PictureCache::File& PictureCache::fileOf(const std::string& path) {
    auto [found, added] = files_.try_emplace(path);
    if (added) {
        PixelFile resolved = pixelFile(resources_, path);
        File& file = found->second;
        file.path = std::move(resolved.path);
        file.density = resolved.density;
        if (auto size = readPngSize(resources_ / file.path))
            file.pixels = Size{static_cast<float>(size->first), static_cast<float>(size->second)};
    }
    return found->second;
}

void PictureCache::retryMissing() {
    failed_.clear();
    // Forgetting these makes `fileOf` resolve the path afresh, so a file that has appeared since,
    // @2x or not, is found.
    std::erase_if(files_, [](const auto& entry) { return !entry.second.pixels; });
}

std::optional<Size> PictureCache::naturalSize(const std::string& path) {
    const File& file = fileOf(path);
    if (!file.pixels) return std::nullopt;
    // A 200 × 100 file of density 2 has a natural size of 100 × 50.
    return Size{file.pixels->width / file.density, file.pixels->height / file.density};
}

std::optional<RgbaImage> PictureCache::decode(const std::string& path, const File& file, int width,
                                              int height) {
    std::string error;
    // The preloader is asked first, by the picture's own path, and gives each decode only once.
    // Its picture was shrunk to the bounds of the preload, so it may have fewer pixels than asked
    // for here; a later `get` then finds it lacking and decodes from the file.
    auto preloaded = preloader_ ? preloader_->take(path, &error) : std::nullopt;
    std::string source = file.path;
    int factor = 1;
    if (file.pixels && !preloaded) {
        const DecodeSource chosen =
            fileToDecode(resources_, path, {file.path, file.density}, static_cast<int>(file.pixels->width),
                         static_cast<int>(file.pixels->height), width, height);
        source = chosen.path;
        factor = wholeShrinkFactor(chosen.width, chosen.height, width, height);
    }
    auto image = preloaded ? std::move(*preloaded) : readPng(resources_ / source, &error, factor);
    if (!image) {
        console("image: " + source + " " + error + ", drawn as an empty placeholder");
        return image;
    }
    return shrunkToCover(std::move(*image), width, height);
}

// The entry is changed only after decoding and upload have both succeeded. On failure a picture
// being enlarged therefore keeps its old textures and byte count, and a new one is never added.
bool PictureCache::fill(Entry& entry, const std::string& path, Variant variant, int width, int height) {
    const File& file = fileOf(path);
    const int fileWidth = file.pixels ? static_cast<int>(file.pixels->width) : 0;
    const int fileHeight = file.pixels ? static_cast<int>(file.pixels->height) : 0;
    // Unknown: the decoder says why.
    auto [targetWidth, targetHeight] =
        file.pixels ? std::pair{fileWidth, fileHeight} : std::pair{INT_MAX, INT_MAX};
    // 600 × 400 is 240,000 pixels and stays whole; 1024 × 512 is 524,288 and is decoded only as
    // large as covers the wanted size. An unknown size counts as 0 here and keeps the INT_MAX
    // target, which shrinks nothing.
    if (static_cast<long>(fileWidth) * fileHeight > wholeFilePixels)
        std::tie(targetWidth, targetHeight) = coveringSize(fileWidth, fileHeight, width, height);
    auto pixels = decode(path, file, targetWidth, targetHeight);
    if (!pixels) return false;
    Texture texture, complement;
    if (variant == Variant::mask) {
        complement = makeTexture(sdl_, maskCoverage(*pixels, true));
        texture = makeTexture(sdl_, maskCoverage(*pixels, false));
    } else {
        texture = makeTexture(sdl_, variant == Variant::grey ? greyCopy(*pixels) : *pixels);
    }
    if (!texture || (variant == Variant::mask && !complement)) {
        console("image: " + file.path + " cannot be made a texture (" + SDL_GetError() + ")");
        return false;
    }
    created_ += variant == Variant::mask ? 2 : 1;
    // The old size comes off before the new one is added; it is 0 for a new entry. A 256 × 256
    // mask counts 524,288 bytes, as it has two textures. Textures moved to `retired_` are no
    // longer counted.
    liveBytes_ -= entry.bytes;
    entry.bytes = bytesOf(pixels->width, pixels->height) * (variant == Variant::mask ? 2 : 1);
    liveBytes_ += entry.bytes;
    // A picture decoded again at a larger size may already be in this frame's batch of
    // triangles: its old textures live until the frame ends.
    if (entry.texture) {
        Entry& old = retired_.emplace_back();
        old.texture = std::move(entry.texture);
        old.complement = std::move(entry.complement);
    }
    entry.texture = std::move(texture);
    entry.complement = std::move(complement);
    const float density = file.pixels ? file.density : 1;
    // The natural size comes from the file and not from the pixels decoded, so source rectangles
    // keep their meaning at every decoded size: a @2x file 1000 wide, decoded at 300, has width
    // 300 and naturalWidth 500.
    entry.picture = {entry.texture.get(),
                     entry.complement.get(),
                     pixels->width,
                     pixels->height,
                     static_cast<int>(std::lround((fileWidth > 0 ? fileWidth : pixels->width) / density)),
                     static_cast<int>(std::lround((fileHeight > 0 ? fileHeight : pixels->height) / density))};
    return true;
}

const PictureCache::Picture* PictureCache::get(const std::string& path, Variant variant, int wantedWidth,
                                               int wantedHeight) {
    if (failed_.contains(path)) return nullptr;
    const File& file = fileOf(path);
    Key key{file.path, variant};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Entry entry;
        if (!fill(entry, path, variant, wantedWidth, wantedHeight)) {
            // One failure stops every variant of this path until `retryMissing`, so a missing file
            // is neither read nor reported again each frame.
            failed_.insert(path);
            return nullptr;
        }
        // Listed only once `fill` has succeeded, so `recency_` never names a key that `entries_`
        // lacks.
        recency_.push_front(key);
        entry.recency = recency_.begin();
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    } else {
        Entry& entry = found->second;
        recency_.splice(recency_.begin(), recency_, entry.recency);
        const Picture& had = entry.picture;
        // Decoded 400 wide, a picture still serves a wish for 470, since the limit is 476. A wish
        // for 480 decodes it again for 572, so steady growth does not cause a decode every frame.
        // One already as wide as its file has nothing to gain.
        const bool lacks = file.pixels && had.width < file.pixels->width &&
                           (wantedWidth > had.width * regrowth || wantedHeight > had.height * regrowth);
        if (lacks)
            fill(entry, path, variant, static_cast<int>(std::ceil(wantedWidth * regrowth)),
                 static_cast<int>(std::ceil(wantedHeight * regrowth)));
    }
    found->second.drawnInFrame = frame_;
    // Points into the map's element, which stays put until it is released; a later `get` in the
    // same frame may replace its contents with a larger decode.
    return &found->second.picture;
}

void PictureCache::release(std::unordered_map<Key, Entry, KeyHash>::iterator entry) {
    // The bytes and the list place are read from the entry, so erasing it comes last.
    liveBytes_ -= entry->second.bytes;
    recency_.erase(entry->second.recency);
    entries_.erase(entry);
}

void PictureCache::endFrame(const std::function<std::unordered_set<std::string>()>& held) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Releasing an entry invalidates only its own iterator, so the next one is fetched first.
        const auto next = std::next(it);
        if (it->first.second == Variant::grey && it->second.drawnInFrame != frame_) release(it);
        it = next;
    }
    if (liveBytes_ > budget_) {
        const std::unordered_set<std::string> kept = held ? held() : std::unordered_set<std::string>{};
        // From the least recently drawn up to the first that this frame drew.
        for (auto key = recency_.end(); key != recency_.begin() && liveBytes_ > budget_;) {
            --key;
            const auto entry = entries_.find(*key);
            // `get` stamps the frame and moves the key to the front together, so everything ahead
            // of this one was drawn in this frame as well. The textures can thus stay over budget
            // when one frame needs that much.
            if (entry->second.drawnInFrame == frame_) break;
            if (kept.contains(key->first)) continue;
            // Stepping back towards the end first leaves `key` on an element that `release` does
            // not erase; the next `--key` then reaches the one before the released key.
            key = std::next(key);
            release(entry);
        }
    }
    retired_.clear();
    // From here on nothing counts as drawn in the current frame until `get` stamps it again.
    ++frame_;
    created_ = 0;
}

PictureCache::Stats PictureCache::stats() const {
    return {liveBytes_, static_cast<int>(entries_.size()), created_};
}

}  // namespace engine
