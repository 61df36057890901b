// Arabic-first text layout: shapes, orders (bidi), wraps and aligns UTF-8 text in logical fonts
// named by fonts.json, measures it in content units and rasterises it to 8-bit coverage.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font;     // logical name from fonts.json
    float size = 24;      // em size in content units
    float wrapWidth = 0;  // 0: lines break only at "\n"
    TextAlign align = TextAlign::left;
};

struct TextMetrics {
    float width = 0;
    float height = 0;
    int lines = 0;
};

class TextLayout {
public:
    // fontsFolder holds the font files and fonts.json: {"<logical name>": "<file name>", ...}.
    // A text with Arabic marks whose font gives them a width is set, all of it, in the font of
    // the table that places them (FontTable::marksFont).
    explicit TextLayout(std::filesystem::path fontsFolder);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Content units; the same with or without a display. The width is the wrap width when there
    // is one (more only when a single letter is wider), else the widest line; the height is the
    // number of lines times the font's line height. Empty text, a bad size or no usable font
    // measure zero.
    TextMetrics measure(std::string_view utf8, const TextStyle& style);

    // White glyphs as 8-bit coverage, laid out exactly as measure() says, at `pixelScale`
    // pixels per content unit; the renderer tints it. The bitmap covers the measured box:
    // width = ceil(metrics.width * pixelScale), height = ceil(metrics.height * pixelScale).
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;  // row-major, width * height
    };
    std::shared_ptr<const Bitmap> rasterize(std::string_view utf8, const TextStyle& style, float pixelScale);

    // The laid-out glyphs (for tests and tools). Positions are in content units from the
    // top-left corner of the measured box, y downwards.
    struct Glyph {
        std::uint32_t id = 0;       // glyph index in the font
        std::uint32_t cluster = 0;  // byte offset into the text of the character it draws
        int font = 0;               // position in fonts.json of the font that draws it
        float x = 0;                // pen position plus the glyph's own offset, alignment included
        float y = 0;                // the baseline, moved by the glyph's own offset
        float advance = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;  // visual order, left to right
        float x = 0;                // left end of the line's advances, after alignment
        float width = 0;
        float baseline = 0;
    };
    struct Layout {
        TextMetrics metrics;
        float lineHeight = 0;
        std::vector<Line> lines;
    };
    std::shared_ptr<const Layout> layout(std::string_view utf8, const TextStyle& style);

    // How many laid-out texts are kept for reuse (512 at first; least recently used go first,
    // 0 keeps none).
    void setLayoutCacheCapacity(std::size_t entries);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
