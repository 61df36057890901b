/*
 * Turns a display tree into SDL draw calls. A draw clears the output, sets the mapping from
 * content to pixels and walks the tree; the visitor callbacks turn each node into triangles in
 * target pixels, gathered in one batch that goes out when the texture, blend mode or target
 * changes. Masked groups take a detour: their children are walked again into offscreen targets,
 * which are then blended onto the current one. Text bitmaps, picture textures and offscreen
 * targets outlive the frame and are trimmed at its end, after the last flush, because a pending
 * batch refers to textures by bare pointer.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/console.h"
#include "engine/display/draw_walk.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"
#include "engine/render/draw_signature.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/shapes.h"
#include "engine/render/triangle_clip.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// Offscreen pictures (masked groups, captures) never get larger than this on a side.
constexpr int maxTargetSide = 4096;
// Text bitmaps are kept, least recently drawn going first, within both limits.
constexpr std::size_t textCacheEntries = 512;
// A text bitmap takes four bytes a pixel, so this limit is reached at 4,194,304 pixels in total,
// however few texts hold them.
constexpr std::size_t textCacheBytes = std::size_t{16} << 20;

// Clamping comes first because converting an out-of-range float to a byte is undefined. Adding a
// half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f);
}

SDL_Color sdlColor(float r, float g, float b, float a) {
    return {channel(r), channel(g), channel(b), channel(a)};
}

// How many output pixels one local unit covers, on average over both axes.
float pixelScaleOf(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Builds the cache key from the values handed to the rasteriser. Colour is left out because the
// bitmap is white and gets tinted by its vertices, so a text that changes colour keeps its bitmap.
std::string textKey(const Text& text, float scale) {
    const TextStyle& style = text.style();
    std::string key = text.text();
    // The zero byte keeps the fields apart: without it, text "ab" in font "c" and text "a" in font
    // "bc" would begin their keys alike.
    key += '\0';
    key += style.font;
    key += '\0';
    for (float number : {style.size, style.wrapWidth, scale}) {
        // The raw bytes of the float make the match exact, so the scale has to be quantised before
        // it gets here or nearly equal scales would each get a bitmap.
        key.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    key += static_cast<char>(style.align);
    return key;
}

// Texts are rasterised at their on-screen size, in quarter-octave steps so that a text
// scaling in an animation reuses a few bitmaps instead of making one every frame.
float quantisedScale(float scale) {
    // Written as a negation so that NaN also ends up as 0, which the caller takes as nothing to
    // draw.
    if (!(scale > 0)) return 0;
    const float steps = std::round(std::log2(scale) * 4);
    // The limits are 2^-4 = 1/16 and 2^3 = 8. In between, 1.3 and 1.5 both round to step 2 and
    // share the scale 2^0.5, about 1.414.
    return std::exp2(std::clamp(steps, -16.f, 12.f) / 4);
}

// Every picture and mask that `node` holds, shown or not.
void picturePathsIn(const DisplayObject& node, std::unordered_set<std::string>& paths) {
    if (node.type() == NodeType::image) paths.insert(static_cast<const Image&>(node).path());
    if (node.type() != NodeType::group) return;
    const auto& group = static_cast<const Group&>(node);
    // The mask picture is named by the group and not by a child node, so it has to be collected
    // here to count as held.
    if (const Mask* mask = group.mask()) paths.insert(mask->path);
    for (const auto& child : group.children()) picturePathsIn(*child, paths);
}

}  // namespace

struct Renderer::Impl final : DrawVisitor {
    SDL_Renderer* sdl;
    TextLayout* textLayout;
    Letterbox box;
    int outputWidth = 0;
    int outputHeight = 0;
    Stats stats;

    PictureCache pictures;

    struct TextEntry {
        Texture texture;
        int width = 0;
        int height = 0;
        // This text's place in `textAges`. List iterators survive splicing and the removal of
        // other elements, so it stays good until the entry itself is evicted.
        std::list<std::string>::iterator age;
        std::uint64_t drawnInFrame = 0;
    };
    std::unordered_map<std::string, TextEntry> texts;
    std::list<std::string> textAges;  // most recently used first
    std::size_t textBytes = 0;
    // Starts at 1 so that the default `drawnInFrame` of 0 does not pass for the current frame.
    std::uint64_t frame = 1;

    struct Target {
        Texture texture;
        int width = 0;
        int height = 0;
        // Set while a caller or a kept masked picture holds the target. A target without it may be
        // handed out again or destroyed by the next `acquireTarget`.
        bool inUse = false;
    };
    std::vector<std::unique_ptr<Target>> targets;

    // The offscreen pictures of each masked group, kept while it draws the same.
    struct MaskedPicture {
        std::uint64_t signature = 0;
        // Borrowed from `targets`; both pointers stay valid because the targets remain marked in
        // use until `release`.
        Target* colours = nullptr;
        Target* coverage = nullptr;
        std::uint64_t drawnInFrame = 0;
    };
    std::unordered_map<const Group*, MaskedPicture> maskedPictures;

    // The batch: triangles that share a texture and a blend mode go out in one call.
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    // Positions are already in pixels of the current target, so the batch must be flushed before
    // the target changes.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Content (or group) space to the pixels of the current target.
    Affine base;
    // Draws every colour black, keeping coverage: the second pass of a masked group.
    bool silhouette = false;

    Impl(SDL_Renderer* renderer, std::filesystem::path folder, TextLayout* text, ImagePreloader* preloader)
        : sdl(renderer), textLayout(text), pictures(renderer, std::move(folder), preloader) {}

    // --- batching -------------------------------------------------------------------------

    void flush() {
        // An empty batch costs no draw call and leaves the statistics alone, so callers may flush
        // freely.
        if (indices.empty()) return;
        // SDL takes the blend mode from the texture when there is one and from the renderer's draw
        // state for plain geometry, so the mode is set on whichever applies.
        if (batchTexture) {
            SDL_SetTextureBlendMode(batchTexture, batchBlend);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, batchBlend);
        }
        SDL_RenderGeometry(sdl, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices.size() / 3);
        vertices.clear();
        indices.clear();
    }

    // The pixels of the current target.
    Bounds targetBounds() const {
        // With no target texture set, drawing goes to the output itself, whose size SDL reports
        // through a different call.
        int width = 0, height = 0;
        if (SDL_Texture* target = SDL_GetRenderTarget(sdl))
            SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
        else
            SDL_GetRendererOutputSize(sdl, &width, &height);
        return Bounds::of(0, 0, static_cast<float>(width), static_cast<float>(height));
    }

    void use(SDL_Texture* texture, SDL_BlendMode blend) {
        // The flush has to come before the two assignments, since it draws the waiting triangles
        // with the old texture and mode.
        if (texture != batchTexture || blend != batchBlend) flush();
        batchTexture = texture;
        batchBlend = blend;
    }

    SDL_Color shade(const Color& color, float alpha) const {
        // Alpha is kept as it is: black blended over white with alpha a leaves 1 − a, which is how
        // the coverage picture records what a group covers.
        if (silhouette) return sdlColor(0, 0, 0, color.a * alpha);
        return sdlColor(color.r, color.g, color.b, color.a * alpha);
    }

    // A textured quad: `box` in local units mapped by `m`, showing `uv` of the texture.
    void quad(SDL_Texture* texture, SDL_BlendMode blend, const Affine& m, const Bounds& area,
              const Bounds& uv, SDL_Color color) {
        use(texture, blend);
        // Corners and texels are listed in the same order, so index i pairs a position with its
        // place in the texture.
        const Point corners[] = {
            {area.xMin, area.yMin}, {area.xMax, area.yMin}, {area.xMax, area.yMax}, {area.xMin, area.yMax}};
        const SDL_FPoint texels[] = {
            {uv.xMin, uv.yMin}, {uv.xMax, uv.yMin}, {uv.xMax, uv.yMax}, {uv.xMin, uv.yMax}};
        std::array<SDL_Vertex, 4> quad;
        for (int i = 0; i < 4; ++i) {
            const Point p = m.apply(corners[i]);
            quad[static_cast<std::size_t>(i)] = {{p.x, p.y}, color, texels[i]};
        }
        // The bounds are those of the target set at this moment, so the target must be in place
        // before its quads are added.
        appendQuad(vertices, indices, quad, targetBounds());
    }

    // A convex polygon fanned from its first point.
    void polygon(const Affine& m, const std::vector<Point>& outline, SDL_Color color) {
        if (outline.size() < 3) return;
        use(nullptr, SDL_BLENDMODE_BLEND);
        // Indices count from the start of the whole batch, so the new vertices are offset by those
        // already waiting.
        const int first = static_cast<int>(vertices.size());
        for (const Point& point : outline) {
            const Point p = m.apply(point);
            vertices.push_back({{p.x, p.y}, color, {0, 0}});
        }
        // An outline of n points gives n − 2 triangles: four points make (0, 1, 2) and (0, 2, 3).
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
            indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }

    // The band between two outlines of the same length (a stroke inside the edge).
    void ring(const Affine& m, const std::vector<Point>& outer, const std::vector<Point>& inner,
              SDL_Color color) {
        if (outer.size() != inner.size() || outer.size() < 3) return;
        use(nullptr, SDL_BLENDMODE_BLEND);
        const int first = static_cast<int>(vertices.size());
        const int count = static_cast<int>(outer.size());
        for (int i = 0; i < count; ++i) {
            const Point o = m.apply(outer[i]), n = m.apply(inner[i]);
            // Outer and inner points alternate, so point i of the outer outline sits at `first + 2
            // * i` and its inner partner right after it.
            vertices.push_back({{o.x, o.y}, color, {0, 0}});
            vertices.push_back({{n.x, n.y}, color, {0, 0}});
        }
        for (int i = 0; i < count; ++i) {
            const int o0 = first + 2 * i, n0 = o0 + 1;
            // The modulo closes the band: with four points, i = 3 joins vertices 6 and 7 back to 0
            // and 1.
            const int o1 = first + 2 * ((i + 1) % count), n1 = o1 + 1;
            indices.insert(indices.end(), {o0, o1, n1, o0, n1, n0});
        }
    }

    // --- textures -------------------------------------------------------------------------

    // The pixels a picture needs to show `area` (local units, of the whole file when only
    // `source` of it is drawn) under `m`, content space to the current target.
    static std::pair<int, int> wantedPixels(const Affine& m, const Bounds& area, const Bounds* source,
                                            float fileWidth, float fileHeight) {
        // These are the lengths of the transformed unit axes, so turning a picture does not change
        // the resolution it asks for.
        const float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
        float width = area.width() * scaleX, height = area.height() * scaleY;
        if (source && source->width() > 0 && source->height() > 0) {
            // The size is that of the whole file, not of the part shown: an area of 200 pixels
            // showing 50 of a file's 400 columns asks for 200 · 400 / 50 = 1600.
            width *= fileWidth / source->width();
            height *= fileHeight / source->height();
        }
        return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
    }

    const PictureCache::Picture* picture(const std::string& path, PictureCache::Variant variant,
                                         const Affine& m, const Bounds& area, const Bounds* source) {
        const std::optional<Size> file = pictures.naturalSize(path);
        const auto [width, height] =
            wantedPixels(m, area, source, file ? file->width : 0, file ? file->height : 0);
        return pictures.get(path, variant, width, height);
    }

    // Returns a bitmap from the cache or makes one, marking it as drawn in this frame. The pointer
    // stays good for the rest of the frame: map elements do not move when others are added, and
    // eviction waits for `endFrame`.
    TextEntry* textTexture(const Text& text, float scale) {
        const std::string key = textKey(text, scale);
        if (auto found = texts.find(key); found != texts.end()) {
            textAges.splice(textAges.begin(), textAges, found->second.age);
            found->second.drawnInFrame = frame;
            return &found->second;
        }
        auto bitmap = textLayout->rasterize(text.text(), text.style(), scale);
        // A failure is not remembered, so the text is rasterised again the next time it is drawn.
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return nullptr;
        RgbaImage white{bitmap->width, bitmap->height, {}};
        // The pixels start as opaque white and just the alpha byte is replaced by the glyph
        // coverage, so multiplying by the vertex colour gives the text its colour.
        white.pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height * 4, 255);
        for (std::size_t i = 0; i < bitmap->alpha.size(); ++i) white.pixels[i * 4 + 3] = bitmap->alpha[i];
        Texture texture = makeTexture(sdl, white);
        if (!texture) return nullptr;
        textAges.push_front(key);
        // Counts width · height · 4, the same amount that `endFrame` subtracts; the two must stay
        // in step or the byte limit drifts.
        textBytes += white.pixels.size();
        auto& entry = texts[key];
        entry = {std::move(texture), bitmap->width, bitmap->height, textAges.begin(), frame};
        return &entry;
    }

    // After a frame (its batches flushed): the least recently drawn text bitmaps go while the
    // cache is over its limits, never one this frame drew, and so do the offscreen pictures of
    // masked groups that this frame did not draw.
    void endFrame() {
        while (!textAges.empty() && (texts.size() > textCacheEntries || textBytes > textCacheBytes)) {
            const auto oldest = texts.find(textAges.back());
            // The list is ordered by last use, so once the oldest was drawn in this frame the rest
            // were too. The cache may then stay over its limits until a later frame.
            if (oldest->second.drawnInFrame == frame) break;
            textBytes -= static_cast<std::size_t>(oldest->second.width) * oldest->second.height * 4;
            texts.erase(oldest);
            textAges.pop_back();
        }
        for (auto entry = maskedPictures.begin(); entry != maskedPictures.end();) {
            if (entry->second.drawnInFrame == frame) {
                ++entry;
                continue;
            }
            release(entry->second);
            entry = maskedPictures.erase(entry);
        }
        // Advancing comes last, since the checks above compare against the frame that has just
        // been drawn.
        ++frame;
    }

    // Hands out an offscreen target of exactly this size, marked in use, or null after reporting
    // the failure. The caller must clear `inUse` when done, and must clear the pixels first, since
    // a reused target still holds its old picture.
    Target* acquireTarget(int width, int height) {
        for (auto& target : targets) {
            if (!target->inUse && target->width == width && target->height == height) {
                target->inUse = true;
                return target.get();
            }
        }
        Texture texture(
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!texture) {
            console(std::string("render: cannot make an offscreen picture (") + SDL_GetError() + ")");
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        // Sizes that went out of use give way, so a resized mask does not pile up textures.
        std::erase_if(targets, [](const auto& target) { return !target->inUse; });
        // Each target sits behind its own pointer so that its address holds while the vector grows
        // or loses elements; masked pictures keep such addresses from frame to frame.
        targets.push_back(std::make_unique<Target>(Target{std::move(texture), width, height, true}));
        return targets.back().get();
    }

    void setTarget(SDL_Texture* texture, SDL_Color clear) {
        // Waiting triangles were computed for the old target and have to land there before the
        // switch.
        flush();
        if (texture) ++stats.targetSwitches;
        SDL_SetRenderTarget(sdl, texture);
        SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(sdl);
    }

    // --- the tree -------------------------------------------------------------------------

    void image(const Image& object, const DrawState& state) override {
        if (!object.hasSize() || object.width() <= 0 || object.height() <= 0) return;
        const Affine m = base * state.world;
        const Bounds area = object.localBounds();
        const Bounds* source =
            object.sourceRect && !object.sourceRect->empty() ? &*object.sourceRect : nullptr;
        // At 0 just the colour picture is needed and at 1 just the grey one. In between both are
        // drawn, grey over colour: on an opaque picture 0.25 leaves 75% colour and 25% grey.
        const float desaturation = std::clamp(object.desaturation, 0.f, 1.f);
        const PictureCache::Picture* colour =
            desaturation < 1 ? picture(object.path(), PictureCache::Variant::colour, m, area, source)
                             : nullptr;
        const PictureCache::Picture* grey =
            desaturation > 0 ? picture(object.path(), PictureCache::Variant::grey, m, area, source) : nullptr;
        // If one of the two variants is unavailable the other is still drawn, and either can
        // supply the file's natural size.
        const PictureCache::Picture* any = colour ? colour : grey;
        if (!any) return;
        Bounds uv = Bounds::of(0, 0, 1, 1);
        if (source) {
            const float w = static_cast<float>(any->naturalWidth), h = static_cast<float>(any->naturalHeight);
            // The source rectangle is in file pixels and texture coordinates run from 0 to 1:
            // columns 32 to 64 of a file 128 wide become 0.25 to 0.5. Using the natural size keeps
            // this right for a texture of another resolution.
            uv = Bounds::of(source->xMin / w, source->yMin / h, source->xMax / w, source->yMax / h);
        }
        if (colour) quad(colour->texture, SDL_BLENDMODE_BLEND, m, area, uv, shade(object.tint, state.alpha));
        if (grey)
            quad(grey->texture, SDL_BLENDMODE_BLEND, m, area, uv,
                 shade(object.tint, state.alpha * (desaturation < 1 ? desaturation : 1)));
    }

    void text(const Text& object, const DrawState& state) override {
        if (!textLayout || object.text().empty()) return;
        const Affine m = base * state.world;
        const float scale = quantisedScale(pixelScaleOf(m));
        if (scale <= 0) return;
        TextEntry* entry = textTexture(object, scale);
        if (!entry) return;
        const Bounds box = object.localBounds();
        // Dividing by the scale the bitmap was made at gives its size in local units, so
        // quantising changes sharpness and not layout: 200 pixels made at scale 2 cover 100 units.
        const Bounds area =
            Bounds::of(box.xMin, box.yMin, box.xMin + entry->width / scale, box.yMin + entry->height / scale);
        quad(entry->texture.get(), SDL_BLENDMODE_BLEND, m, area, Bounds::of(0, 0, 1, 1),
             shade(object.color, state.alpha));
    }

    void rect(const Rect& object, const DrawState& state) override {
        const Affine m = base * state.world;
        const Bounds area = object.localBounds();
        if (area.empty()) return;
        const float radius = object.type() == NodeType::roundedRect
                                 ? std::max(0.f, static_cast<const RoundedRect&>(object).cornerRadius)
                                 : 0.f;
        const float pixels = pixelScaleOf(m);
        // The segment count follows the radius in output pixels, so enlarged corners stay round.
        // Square corners need a single point each.
        const int segments = radius > 0 ? arcSegments(radius * pixels) : 1;
        if (object.fillColor.a > 0) {
            polygon(m, roundedRectOutline(area, radius, segments), shade(object.fillColor, state.alpha));
        }
        // Half the shorter side is the most a stroke can take before the inner box turns inside
        // out: on a 20 by 10 box, a stroke of 8 is drawn as 5.
        const float stroke = std::min(object.strokeWidth, std::min(area.width(), area.height()) / 2);
        if (stroke > 0 && object.strokeColor.a > 0) {
            const Bounds inner =
                Bounds::of(area.xMin + stroke, area.yMin + stroke, area.xMax - stroke, area.yMax - stroke);
            // Both outlines use the same segment count because `ring` joins them point by point
            // and draws nothing if their lengths differ. The inner radius shrinks with the stroke,
            // 8 becoming 5 for a stroke of 3, and stops at a square corner.
            ring(m, roundedRectOutline(area, radius, segments),
                 roundedRectOutline(inner, std::max(0.f, radius - stroke), segments),
                 shade(object.strokeColor, state.alpha));
        }
    }

    // Returning true lets the walk go on into the children. False stops it there, because
    // `drawMasked` has walked them itself and they would otherwise appear twice.
    bool enterGroup(const Group& group, const DrawState& state) override {
        const Mask* mask = group.mask();
        if (!mask) return true;
        const PictureCache::Picture* coverage =
            picture(mask->path, PictureCache::Variant::mask, base * state.world, mask->box(), nullptr);
        if (!coverage) return true;  // reported once; drawn unmasked
        drawMasked(group, state, *mask, coverage->texture, coverage->complement);
        return false;
    }

    // A masked group is drawn in the mask's own frame into two offscreen pictures: its colours
    // over black, multiplied by the mask (C·a·m), and its coverage over white, turned into
    // what remains of the background (1 − a·m). The first multiplies the output, the second is
    // added to it: output·(1 − a·m) + C·a·m, which is ordinary blending through the mask.
    void drawMasked(const Group& group, const DrawState& state, const Mask& mask, SDL_Texture* shows,
                    SDL_Texture* hidden) {
        const Bounds maskBox = mask.box();
        const Affine toOutput = base * state.world;
        Affine fromContent;
        // The children arrive in content space and have to be brought back to the group's own, so
        // a group scaled to nothing, whose transform has no inverse, is skipped.
        if (maskBox.empty() || !state.world.invert(fromContent)) return;
        const float columnX = std::hypot(toOutput.a, toOutput.b),
                    columnY = std::hypot(toOutput.c, toOutput.d);
        const int width =
            std::clamp(static_cast<int>(std::ceil(maskBox.width() * columnX)), 1, maxTargetSide);
        const int height =
            std::clamp(static_cast<int>(std::ceil(maskBox.height() * columnY)), 1, maxTargetSide);
        // Moves the mask box's corner to the origin, then stretches the box over the target: for a
        // box from 100 to 300 on a target 400 wide, x = 150 lands at (150 − 100) · 2 = 100.
        const Affine toTarget = Affine{width / maskBox.width(), 0, 0, height / maskBox.height(), 0, 0} *
                                Affine{1, 0, 0, 1, -maskBox.xMin, -maskBox.yMin};

        // A picture that draws as it did last frame shows the same offscreen pictures again.
        MaskedPicture* kept = silhouette ? nullptr : &maskedPictures[&group];
        // Size and mask texture are mixed in as well, so a resized group or another mask texture
        // also forces a redraw.
        const std::uint64_t signature =
            (drawSignature(group, state.alpha) * 31 + static_cast<std::uint64_t>(width)) * 31 +
            static_cast<std::uint64_t>(height) + reinterpret_cast<std::uintptr_t>(shows);
        const bool still = kept && kept->coverage && kept->signature == signature &&
                           kept->coverage->width == width && kept->coverage->height == height;
        // Releasing before acquiring lets a redraw at the same size get its old textures back
        // instead of making new ones.
        if (kept && !still) release(*kept);
        Target* colours = still ? kept->colours : silhouette ? nullptr : acquireTarget(width, height);
        Target* coverage = still ? kept->coverage : acquireTarget(width, height);
        // The group needs its full set of pictures; if one is missing, the other goes back to the
        // pool and the group is left out.
        if ((!silhouette && !colours) || !coverage) {
            if (colours) colours->inUse = false;
            if (coverage) coverage->inUse = false;
            return;
        }
        const Bounds whole = Bounds::of(0, 0, width, height);
        const SDL_Color white{255, 255, 255, 255};
        if (!still) {
            SDL_Texture* previous = SDL_GetRenderTarget(sdl);
            // Nested masked groups run through this same method, so the mapping and the mode must
            // be put back for the siblings still to be drawn.
            const Affine savedBase = base;
            const bool savedSilhouette = silhouette;
            const Affine identity;
            // A child's world transform includes this group's, so the inverse cancels it and what
            // remains runs from group space to target pixels.
            base = toTarget * fromContent;
            if (colours) {
                setTarget(colours->texture.get(), {0, 0, 0, 255});
                silhouette = false;
                for (const auto& child : group.children()) walkVisible(*child, *this, state);
                quad(shows, SDL_BLENDMODE_MOD, identity, whole, Bounds::of(0, 0, 1, 1), white);
            }
            setTarget(coverage->texture.get(), white);
            silhouette = true;
            for (const auto& child : group.children()) walkVisible(*child, *this, state);
            // With a = 0.5 and m = 0.5, white has become 0.5 under the silhouette; multiplying by
            // m gives 0.25 and adding 1 − m gives 0.75, which is 1 − a·m.
            quad(shows, SDL_BLENDMODE_MOD, identity, whole, Bounds::of(0, 0, 1, 1), white);
            quad(hidden, SDL_BLENDMODE_ADD, identity, whole, Bounds::of(0, 0, 1, 1), white);
            flush();
            // `setTarget` would clear what the previous target already holds, so the target is
            // switched directly, after the explicit flush above.
            SDL_SetRenderTarget(sdl, previous);
            base = savedBase;
            silhouette = savedSilhouette;
        }

        const Affine placed =
            toOutput *
            Affine{maskBox.width() / width, 0, 0, maskBox.height() / height, maskBox.xMin, maskBox.yMin};
        // The multiplication has to come before the addition, or the group's own colours would be
        // darkened too. With a background of 0.8, a·m = 0.25 and a white group: 0.8 · 0.75 + 0.25
        // = 0.85.
        quad(coverage->texture.get(), SDL_BLENDMODE_MOD, placed, whole, Bounds::of(0, 0, 1, 1), white);
        if (colours)
            quad(colours->texture.get(), SDL_BLENDMODE_ADD, placed, whole, Bounds::of(0, 0, 1, 1), white);
        // The quads must go out before the targets are given up below, since a free target may be
        // cleared for another group or destroyed.
        flush();
        if (kept) {
            *kept = {signature, colours, coverage, frame};
        } else {
            coverage->inUse = false;
            if (colours) colours->inUse = false;
        }
    }

    // Returns the targets to the pool without destroying them, and empties the entry so that it no
    // longer matches as unchanged.
    static void release(MaskedPicture& picture) {
        for (Target* target : {picture.colours, picture.coverage})
            if (target) target->inUse = false;
        picture = {};
    }

    std::optional<RgbaImage> readPixels(int width, int height) {
        // Triangles still waiting would be missing from the pixels. The read takes from whichever
        // target is current, so callers set it beforehand.
        flush();
        RgbaImage image{width, height, {}};
        image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
            console(std::string("render: cannot read the picture back (") + SDL_GetError() + ")");
            return std::nullopt;
        }
        return image;
    }
};

Renderer::Renderer(SDL_Renderer* renderer, std::filesystem::path resources, TextLayout* text,
                   ImagePreloader* preloader)
    : impl_(std::make_unique<Impl>(renderer, std::move(resources), text, preloader)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Impl`.
Renderer::~Renderer() = default;

void Renderer::setOutput(float contentWidth, float contentHeight, int outputWidth, int outputHeight) {
    impl_->box = Letterbox::fit(contentWidth, contentHeight, outputWidth, outputHeight);
    impl_->outputWidth = outputWidth;
    impl_->outputHeight = outputHeight;
}

const Letterbox& Renderer::letterbox() const { return impl_->box; }

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }

void Renderer::draw(const DisplayObject& root) {
    Impl& impl = *impl_;
    impl.stats = {};
    impl.setTarget(nullptr, {0, 0, 0, 255});
    // Both drawing entry points set the mapping anew, as `capture` leaves its own behind.
    impl.base = impl.box.toPixels();
    impl.silhouette = false;
    // Nothing outside the logical surface shows: the bars stay black, like on the devices.
    const SDL_Rect content{static_cast<int>(std::lround(impl.box.offsetX)),
                           static_cast<int>(std::lround(impl.box.offsetY)),
                           static_cast<int>(std::lround(impl.box.contentWidth * impl.box.scale)),
                           static_cast<int>(std::lround(impl.box.contentHeight * impl.box.scale))};
    SDL_RenderSetClipRect(impl.sdl, &content);
    walkVisible(root, impl);
    // The batch must go out while the clip is still set, or its last triangles could spill into
    // the bars.
    impl.flush();
    SDL_RenderSetClipRect(impl.sdl, nullptr);
    impl.stats.picturesCreated = impl.pictures.stats().created;
    impl.endFrame();
    // The set of held paths is passed as a function, so the tree is walked for it just when the
    // cache calls it.
    impl.pictures.endFrame([&root] {
        std::unordered_set<std::string> held;
        picturePathsIn(root, held);
        return held;
    });
}

void Renderer::setPictureBudget(std::size_t bytes) { impl_->pictures.setBudget(bytes); }

std::size_t Renderer::pictureBytes() const { return impl_->pictures.stats().liveBytes; }

std::size_t Renderer::textBytes() const { return impl_->textBytes; }

std::optional<RgbaImage> Renderer::readOutput() {
    auto image = impl_->readPixels(impl_->outputWidth, impl_->outputHeight);
    // The screen is opaque whatever the output's own alpha channel held.
    if (image)
        for (std::size_t i = 3; i < image->pixels.size(); i += 4) image->pixels[i] = 255;
    return image;
}

// Draws through the same visitor and caches as a frame but does not end one, so whatever it adds
// to the text cache stays at least until the next `draw`.
std::optional<RgbaImage> Renderer::capture(const DisplayObject& object) {
    Impl& impl = *impl_;
    const Bounds bounds = object.contentBounds();
    if (bounds.empty()) return std::nullopt;
    const float scale = impl.box.scale;
    const int width = std::clamp(static_cast<int>(std::ceil(bounds.width() * scale)), 1, maxTargetSide);
    const int height = std::clamp(static_cast<int>(std::ceil(bounds.height() * scale)), 1, maxTargetSide);
    Impl::Target* target = impl.acquireTarget(width, height);
    if (!target) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(impl.sdl);
    impl.setTarget(target->texture.get(), {0, 0, 0, 0});
    // Puts the corner of the bounds at pixel 0: with xMin = 50 and scale 2, x = 60 lands at 120 −
    // 100 = 20.
    impl.base = Affine{scale, 0, 0, scale, -bounds.xMin * scale, -bounds.yMin * scale};
    impl.silhouette = false;
    DrawState parent;
    // The walk starts at the object and not at the root, so the transform and alpha of its
    // ancestors have to be supplied.
    if (const Group* group = object.parent()) parent = {group->worldTransform(), group->worldAlpha()};
    walkVisible(object, impl, parent);
    // The pixels are read while the capture's target is still set; restoring the previous one
    // first would read the wrong picture.
    auto pixels = impl.readPixels(width, height);
    SDL_SetRenderTarget(impl.sdl, previous);
    target->inUse = false;
    if (!pixels) return std::nullopt;
    // Blending onto a transparent picture leaves colours multiplied by their coverage.
    for (std::size_t i = 0; i < pixels->pixels.size(); i += 4) {
        const int alpha = pixels->pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c)
            pixels->pixels[i + c] =
                static_cast<std::uint8_t>(std::min(255, (pixels->pixels[i + c] * 255 + alpha / 2) / alpha));
    }
    return pixels;
}

std::optional<Size> Renderer::imageSize(const std::string& path) { return impl_->pictures.naturalSize(path); }

void Renderer::retryMissingImages() { impl_->pictures.retryMissing(); }

}  // namespace engine
