// One font file opened for shaping (HarfBuzz) and rasterising (FreeType), with line metrics
// that stay sane whatever the file's tables claim, and its rasterised glyphs kept for reuse.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Fractions of the em size, ascent and descent both positive.
struct LineMetrics {
    float ascent = 0.8f;
    float descent = 0.2f;
    float lineGap = 0;
};

// Coverage of one glyph; left/top place the bitmap from the pen position on the baseline
// (top counts upwards, as FreeType does).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class FontFace {
public:
    // Null with a reason in `error` when the file cannot be read or is not a scalable font.
    static std::unique_ptr<FontFace> open(FT_Library library, const std::filesystem::path& file,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const LineMetrics& lineMetrics() const { return metrics_; }

    // Whether the font has a glyph of its own for the character.
    bool covers(std::uint32_t codepoint) const;

    // Whether the font has Arabic letters and its harakat, alone or under a shadda, add no
    // width to the letter they sit on. Some fonts class their precomposed shadda + vowel
    // glyphs as spacing glyphs, and the letters around them come apart.
    bool placesMarks() const { return placesMarks_; }

    // The OS/2 weight class (400 regular, 700 bold); 400 when the font gives none.
    int weight() const { return weight_; }

    // A HarfBuzz font scaled so that positions come out in 1/64 of a content unit at `size`.
    hb_font_t* shapingFont(float size);

    // The glyph at `pixelSize` pixels per em, shifted right by subpixel/4 of a pixel.
    const GlyphBitmap& glyph(std::uint32_t id, float pixelSize, int subpixel);

    static constexpr int subpixelSteps = 4;

private:
    FontFace() = default;
    void computeLineMetrics();
    void probeMarks();

    std::vector<unsigned char> bytes_;  // FreeType and HarfBuzz both read from here
    FT_Face ftFace_ = nullptr;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* hbFace_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    LineMetrics metrics_;
    bool placesMarks_ = false;
    int weight_ = 400;
    std::unordered_map<long, hb_font_t*> sizedFonts_;  // key: size in 1/64 unit
    std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
    std::size_t glyphBytes_ = 0;
    long ftCharSize_ = -1;
    GlyphBitmap empty_;
};

}  // namespace engine
