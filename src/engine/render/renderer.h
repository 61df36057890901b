// Draws the display tree with an SDL renderer: transformed quads and shapes batched through
// SDL_RenderGeometry, images from a texture cache, texts from the text layout's bitmaps,
// masks and the desaturation filter with plain blend modes only, so the software renderer
// draws exactly what a GPU one does. Also captures the output or one object to pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/geometry.h"
#include "engine/render/letterbox.h"
#include "engine/render/png_io.h"

struct SDL_Renderer;

namespace engine {

class DisplayObject;
class ImagePreloader;
class TextLayout;

class Renderer {
public:
    // Borrows `renderer` (it must support target textures), `text` (may be null: texts are
    // then not drawn) and `preloader` (may be null). Image paths are relative to `resources`.
    Renderer(SDL_Renderer* renderer, std::filesystem::path resources, TextLayout* text,
             ImagePreloader* preloader = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The logical surface and the output it is letterboxed into, in pixels.
    void setOutput(float contentWidth, float contentHeight, int outputWidth, int outputHeight);
    const Letterbox& letterbox() const;

    // Clears the output (the bars stay black) and draws `root` with everything it holds.
    void draw(const DisplayObject& root);
    // The whole output as drawn so far.
    std::optional<RgbaImage> readOutput();
    // `object` alone, as it shows on screen (its transform, its parents' alpha), over a
    // transparent background: the pixels of its content bounds at the output's scale.
    std::optional<RgbaImage> capture(const DisplayObject& object);

    // The pixel size of an image file, from its header (cached).
    std::optional<Size> imageSize(const std::string& path);
    // Pictures that could not be read are read again the next time they are drawn or measured
    // (the browser build's clue pictures arrive after the first frame).
    void retryMissingImages();

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int targetSwitches = 0;   // offscreen pictures drawn into (masked groups)
        int picturesCreated = 0;  // picture textures decoded and made
    };
    // What the last draw() cost.
    const Stats& stats() const;

    // Picture textures are kept within `bytes` (see PictureCache); what they take now.
    void setPictureBudget(std::size_t bytes);
    std::size_t pictureBytes() const;
    // What the text bitmaps take (kept within 16 MiB and 512 texts).
    std::size_t textBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
