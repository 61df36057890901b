/*
 * Turns styled UTF-8 text into positioned glyphs and, on request, into one coverage bitmap. Both
 * measure() and rasterize() start from layout(), which looks in the cache and calls Impl::build()
 * on a miss, so they agree on the box. build() splits the text into paragraphs, has the shaper
 * append their lines to a shared scratch list, then aligns them in content units. Pixels come in
 * only in rasterize(), so one cached layout serves every pixel scale.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/console.h"
#include "engine/text/arabic_marks.h"
#include "engine/text/font_table.h"
#include "engine/text/lru_cache.h"
#include "engine/text/paragraph_shaper.h"

namespace engine {

namespace {

constexpr std::size_t defaultLayoutCacheCapacity = 512;
// Far beyond any screen; larger requests are bad sizes or scales, not text to draw.
constexpr float maxTextSize = 4096;
constexpr double maxBitmapSide = 32768;
constexpr double maxBitmapPixels = 64.0 * 1024 * 1024;

// The two floats go in as raw bytes of fixed length, so zero bytes inside them cannot shift the
// fields after them. The font name varies in length and needs the '\0' to part it from the text:
// without it, font "a" with text "bc" would share a key with font "ab" and text "c". A new style
// field that affects the layout must be added here too.
std::string cacheKey(std::string_view utf8, const TextStyle& style) {
    std::string key;
    key.reserve(utf8.size() + style.font.size() + 16);
    const float numbers[] = {style.size, style.wrapWidth};
    key.append(reinterpret_cast<const char*>(numbers), sizeof(numbers));
    key.push_back(static_cast<char>(style.align));
    key.append(style.font);
    key.push_back('\0');
    key.append(utf8);
    return key;
}

// Rounds up so that a partly covered last pixel is kept, but first takes off a thousandth so that
// float noise adds no empty row or column: 120.0004 gives 120, while 120.4 gives 121.
int pixelExtent(float units, float pixelScale) {
    return static_cast<int>(std::ceil(double(units) * pixelScale - 1e-3));
}

}  // namespace

struct TextLayout::Impl {
    explicit Impl(std::filesystem::path folder) : fonts(std::move(folder)) {}

    std::shared_ptr<const Layout> build(std::string_view utf8, const TextStyle& style);

    FontTable fonts;
    ParagraphShaper shaper;
    LruCache<std::string, std::shared_ptr<const Layout>> cache{defaultLayoutCacheCapacity};
    std::vector<ShapedLine> lines;  // scratch
};

std::shared_ptr<const TextLayout::Layout> TextLayout::Impl::build(std::string_view utf8,
                                                                  const TextStyle& style) {
    auto result = std::make_shared<Layout>();
    if (utf8.empty()) return result;
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(style.size > 0 && style.size <= maxTextSize)) {
        console("text: size " + std::to_string(style.size) + " is out of range, drawn empty");
        return result;
    }
    int font = fonts.find(style.font);
    if (font < 0) return result;
    // The whole text, not just its marked words, so that no word is drawn in two fonts.
    if (containsArabicMarks(utf8)) font = fonts.marksFont(font);
    FontFace* face = fonts.face(font);
    const float wrapWidth = std::isfinite(style.wrapWidth) && style.wrapWidth > 0 ? style.wrapWidth : 0;

    lines.clear();
    std::size_t start = 0;
    // The test is <= so that text ending in "\n" still hands over its last, empty paragraph: for
    // "a\n" the second pass has start 2, equal to the size, and shapes an empty string.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::size_t contentEnd = end;
        if (contentEnd > start && utf8[contentEnd - 1] == '\r') --contentEnd;
        // The paragraph's byte offset goes along because the shaper sees only a substring, while
        // glyph clusters count from the start of the whole text.
        shaper.shape(utf8.substr(start, contentEnd - start), static_cast<std::uint32_t>(start), fonts, font,
                     style.size, wrapWidth, lines);
        start = end + 1;
    }

    const LineMetrics& metrics = face->lineMetrics();
    result->lineHeight = (metrics.ascent + metrics.descent + metrics.lineGap) * style.size;
    float widest = 0;
    for (const ShapedLine& line : lines) widest = std::max(widest, line.width);
    const float boxWidth = std::max(widest, wrapWidth);

    result->lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ShapedLine& shaped = lines[i];
        Line& line = result->lines.emplace_back();
        line.width = shaped.width;
        // Every line uses the metrics of the one chosen face. With ascent 0.8, descent 0.2, gap
        // 0.1 and size 20 the line height is 22, so the baselines fall at 16, 38 and so on.
        line.baseline = float(i) * result->lineHeight + metrics.ascent * style.size;
        switch (style.align) {
            case TextAlign::left:
                line.x = 0;
                break;
            case TextAlign::center:
                line.x = (boxWidth - shaped.width) / 2;
                break;
            case TextAlign::right:
                line.x = boxWidth - shaped.width;
                break;
        }
        line.glyphs.reserve(shaped.glyphs.size());
        for (const ShapedGlyph& g : shaped.glyphs) {
            line.glyphs.push_back({g.id, g.cluster, g.font, line.x + g.x, line.baseline + g.y, g.advance});
        }
    }
    result->metrics = {boxWidth, float(lines.size()) * result->lineHeight, static_cast<int>(lines.size())};
    return result;
}

TextLayout::TextLayout(std::filesystem::path fontsFolder)
    : impl_(std::make_unique<Impl>(std::move(fontsFolder))) {}

TextLayout::~TextLayout() = default;

std::shared_ptr<const TextLayout::Layout> TextLayout::layout(std::string_view utf8, const TextStyle& style) {
    std::string key = cacheKey(utf8, style);
    // The cache shares ownership with its callers, so a layout already handed out survives its
    // eviction. Empty results are stored as well.
    if (const auto* hit = impl_->cache.find(key)) return *hit;
    auto built = impl_->build(utf8, style);
    impl_->cache.put(std::move(key), built);
    return built;
}

TextMetrics TextLayout::measure(std::string_view utf8, const TextStyle& style) {
    return layout(utf8, style)->metrics;
}

void TextLayout::setLayoutCacheCapacity(std::size_t entries) { impl_->cache.setCapacity(entries); }

std::shared_ptr<const TextLayout::Bitmap> TextLayout::rasterize(std::string_view utf8, const TextStyle& style,
                                                                float pixelScale) {
    auto bitmap = std::make_shared<Bitmap>();
    if (!std::isfinite(pixelScale) || pixelScale <= 0) return bitmap;
    const auto laidOut = layout(utf8, style);
    if (laidOut->lines.empty()) return bitmap;
    const double width = double(laidOut->metrics.width) * pixelScale;
    const double height = double(laidOut->metrics.height) * pixelScale;
    // Checked in double before anything is cast to int or allocated. Both limits matter: 10000 x
    // 10000 passes the side limit but exceeds the 67,108,864 pixels allowed.
    if (width > maxBitmapSide || height > maxBitmapSide || width * height > maxBitmapPixels) {
        console("text: a bitmap of " + std::to_string(std::llround(width)) + " x " +
                std::to_string(std::llround(height)) + " pixels is too large, drawn empty");
        return bitmap;
    }
    bitmap->width = pixelExtent(laidOut->metrics.width, pixelScale);
    bitmap->height = pixelExtent(laidOut->metrics.height, pixelScale);
    bitmap->alpha.assign(std::size_t(bitmap->width) * bitmap->height, 0);
    const float pixelSize = style.size * pixelScale;
    for (const Line& line : laidOut->lines) {
        for (const Glyph& g : line.glyphs) {
            const double penX = double(g.x) * pixelScale;
            const double whole = std::floor(penX);
            // floor() keeps the fraction positive for pens left of zero too: -0.25 becomes pixel
            // -1 plus 0.75. Rounding can reach a full step count, which is carried into the next
            // pixel; with 4 steps, 10.9 would become pixel 11, step 0.
            int subpixel = static_cast<int>(std::lround((penX - whole) * FontFace::subpixelSteps));
            int originX = static_cast<int>(whole);
            if (subpixel == FontFace::subpixelSteps) {
                subpixel = 0;
                ++originX;
            }
            const int originY = static_cast<int>(std::lround(double(g.y) * pixelScale));
            FontFace* face = impl_->fonts.face(g.font);
            if (!face) continue;
            const GlyphBitmap& glyph = face->glyph(g.id, pixelSize, subpixel);
            const int left = originX + glyph.left;
            const int top = originY - glyph.top;
            // Clips the glyph to the bitmap, in glyph coordinates. A glyph 10 wide at left -3 in a
            // bitmap 5 wide draws its columns 3 to 7; one wholly outside gets an empty range.
            const int x0 = std::max(0, -left);
            const int x1 = std::min(glyph.width, bitmap->width - left);
            const int y0 = std::max(0, -top);
            const int y1 = std::min(glyph.height, bitmap->height - top);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* src = glyph.alpha.data() + std::size_t(y) * glyph.width;
                std::uint8_t* dst = bitmap->alpha.data() + std::size_t(top + y) * bitmap->width + left;
                for (int x = x0; x < x1; ++x) {
                    // Coverage "over" coverage, so the overlapping joins of Arabic letters do
                    // not come out darker than the strokes.
                    const unsigned a = dst[x];
                    const unsigned b = src[x];
                    // The product is rounded to the nearest step, and the result stays within 0 to
                    // 255: 128 over 128 gives 256 - 64 = 192, and 255 over 255 stays 255.
                    dst[x] = static_cast<std::uint8_t>(a + b - (a * b + 127) / 255);
                }
            }
        }
    }
    return bitmap;
}

}  // namespace engine
