/*
 * Reads a font file into memory, opens that one buffer in both FreeType and HarfBuzz, and serves
 * shaping fonts and glyph bitmaps from them. Opening also settles the line metrics, the test of
 * Arabic marks and the weight. After that, shaping takes scaled children of one unscaled HarfBuzz
 * font, while rasterising resizes the single FreeType face as it goes. Both keep results in caches
 * that are emptied whole at a cap, which ends the life of what they handed out before.
 */
#include "engine/text/font_face.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>

namespace engine {

namespace {

// Many sizes come and go (text fitted by bisection); past these caps the caches start over.
constexpr std::size_t maxSizedFonts = 64;
constexpr std::size_t maxGlyphBytes = 8u << 20;

constexpr unsigned short useTypoMetrics = 1u << 7;

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::filesystem::path& file,
                                         std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->bytes_.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    if (FT_New_Memory_Face(library, face->bytes_.data(), static_cast<FT_Long>(face->bytes_.size()), 0,
                           &face->ftFace_) != 0) {
        face->ftFace_ = nullptr;
        error = "not a font FreeType can read";
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->ftFace_) || face->ftFace_->units_per_EM == 0) {
        error = "not a scalable font";
        return nullptr;
    }
    face->blob_ =
        hb_blob_create(reinterpret_cast<const char*>(face->bytes_.data()),
                       static_cast<unsigned>(face->bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face->hbFace_ = hb_face_create(face->blob_, 0);
    face->hbFont_ = hb_font_create(face->hbFace_);
    // hb_face_create returns a face even for data it cannot use, so a glyph count of zero is what
    // shows the failure.
    if (hb_face_get_glyph_count(face->hbFace_) == 0) {
        error = "HarfBuzz finds no glyphs in it";
        return nullptr;
    }
    face->computeLineMetrics();
    face->probeMarks();
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->ftFace_, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. A class outside 100 to 1000, such
    // as 4, leaves the default of 400.
    if (os2 && os2->version != 0xFFFFu && os2->usWeightClass >= 100 && os2->usWeightClass <= 1000) {
        face->weight_ = os2->usWeightClass;
    }
    return face;
}

// The body runs before the members are destroyed, so bytes_ outlasts its users. FT_Done_Face needs
// its FT_Library still alive.
FontFace::~FontFace() {
    for (auto& [size, font] : sizedFonts_) hb_font_destroy(font);
    if (hbFont_) hb_font_destroy(hbFont_);
    if (hbFace_) hb_face_destroy(hbFace_);
    if (blob_) hb_blob_destroy(blob_);
    if (ftFace_) FT_Done_Face(ftFace_);
}

// Fonts in the wild disagree with themselves: descenders stored with the wrong sign (a
// positive typo descender with USE_TYPO_METRICS set makes lines overlap), zeroed tables, or
// values of a few units. Each candidate is sign-fixed and must span a plausible height;
// the outline bounding box is the last resort.
void FontFace::computeLineMetrics() {
    const float upem = ftFace_->units_per_EM;
    struct Candidate {
        float ascent, descent, gap;
    };
    std::vector<Candidate> candidates;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ftFace_, FT_SFNT_HHEA));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ftFace_, FT_SFNT_OS2));
    const bool os2Valid = os2 && os2->version != 0xFFFFu;
    if (os2Valid && (os2->fsSelection & useTypoMetrics)) {
        candidates.push_back(
            {float(os2->sTypoAscender), float(os2->sTypoDescender), float(os2->sTypoLineGap)});
    }
    if (hhea) candidates.push_back({float(hhea->Ascender), float(hhea->Descender), float(hhea->Line_Gap)});
    if (os2Valid) {
        candidates.push_back(
            {float(os2->sTypoAscender), float(os2->sTypoDescender), float(os2->sTypoLineGap)});
        candidates.push_back({float(os2->usWinAscent), float(os2->usWinDescent), 0});
    }
    candidates.push_back({float(ftFace_->ascender), float(ftFace_->descender), 0});
    candidates.push_back({float(ftFace_->bbox.yMax), float(ftFace_->bbox.yMin), 0});

    for (const Candidate& c : candidates) {
        const float ascent = std::fabs(c.ascent);
        const float descent = std::fabs(c.descent);
        const float span = ascent + descent;
        // With 1000 units per em, a span from 500 to 4000 passes. An ascent of 800 with a descent
        // stored as +200 or -200 gives 0.8 and 0.2 of an em; a zeroed table fails and the next
        // candidate is tried.
        if (ascent <= 0 || span < 0.5f * upem || span > 4.0f * upem) continue;
        const float gap = c.gap > 0 && c.gap <= upem ? c.gap : 0;
        metrics_ = {ascent / upem, descent / upem, gap / upem};
        return;
    }
    // Keeps the defaults of LineMetrics: a font with no usable metrics still gets lines that
    // do not overlap.
}

// Beh with each vowel, alone and under a shadda, shaped at the font's own units: a correct font
// gives every one the advance of the bare letter.
void FontFace::probeMarks() {
    constexpr std::uint32_t beh = 0x0628;
    constexpr std::uint32_t shadda = 0x0651;
    constexpr std::uint32_t vowels[] = {0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0652};
    if (!covers(beh) || !covers(shadda)) return;
    for (std::uint32_t vowel : vowels) {
        if (!covers(vowel)) return;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    const auto advance = [&](std::initializer_list<std::uint32_t> text) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_codepoints(buffer, text.begin(), static_cast<int>(text.size()), 0,
                                 static_cast<int>(text.size()));
        hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
        hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
        hb_buffer_set_language(buffer, hb_language_from_string("ar", -1));
        hb_shape(hbFont_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        long sum = 0;
        for (unsigned g = 0; g < count; ++g) sum += positions[g].x_advance;
        return sum;
    };
    // hb_font_create scales to the font's units per em; under a fiftieth of an em is rounding.
    const long bare = advance({beh});
    // 2048 units per em allow a difference of 40; below 50 units the division gives 0 and the
    // floor of 1 applies.
    const long tolerance = std::max(1L, long(hb_face_get_upem(hbFace_)) / 50);
    bool places = std::labs(advance({beh, shadda}) - bare) <= tolerance;
    for (std::uint32_t vowel : vowels) {
        places = places && std::labs(advance({beh, vowel}) - bare) <= tolerance &&
                 std::labs(advance({beh, shadda, vowel}) - bare) <= tolerance;
    }
    hb_buffer_destroy(buffer);
    placesMarks_ = places;
}

bool FontFace::covers(std::uint32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph) && glyph != 0;
}

hb_font_t* FontFace::shapingFont(float size) {
    // Size 12.5 becomes key 800, which is also the scale set below, so an em measures 800 steps of
    // 1/64. Sizes that round to the same 1/64 share one font.
    const long key = std::lround(double(size) * 64);
    if (auto it = sizedFonts_.find(key); it != sizedFonts_.end()) return it->second;
    if (sizedFonts_.size() >= maxSizedFonts) {
        // The cache owns these fonts, so a pointer returned earlier may be gone after a call with
        // another size.
        for (auto& [k, font] : sizedFonts_) hb_font_destroy(font);
        sizedFonts_.clear();
    }
    hb_font_t* font = hb_font_create_sub_font(hbFont_);
    hb_font_set_scale(font, static_cast<int>(key), static_cast<int>(key));
    sizedFonts_.emplace(key, font);
    return font;
}

const GlyphBitmap& FontFace::glyph(std::uint32_t id, float pixelSize, int subpixel) {
    const long charSize = std::lround(double(pixelSize) * 64);
    // The upper bound, 262144 pixels per em, keeps charSize within 25 bits, so the shift by 34 in
    // the key cannot overflow.
    if (charSize <= 0 || charSize > (1L << 24)) return empty_;
    // The glyph id fills bits 0 to 31, the subpixel step bits 32 and 33, and the size the bits
    // above. 16 and 16.001 pixels both round to 1024 and share a bitmap.
    const std::uint64_t key = (std::uint64_t(charSize) << 34) | (std::uint64_t(subpixel & 3) << 32) | id;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    // Clearing comes before the new entry is made, so the reference returned by this call survives
    // it, while those from earlier calls do not.
    if (glyphBytes_ > maxGlyphBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    // The entry exists before the work starts, so a glyph that fails at a step below is remembered
    // as an empty bitmap and not tried again until the cache is cleared.
    GlyphBitmap& out = glyphs_[key];
    // The face holds one size at a time, and ftCharSize_ tracks it to skip needless resizing. At
    // 72 dpi a point is one pixel.
    if (charSize != ftCharSize_) {
        if (FT_Set_Char_Size(ftFace_, 0, charSize, 72, 72) != 0) return out;
        ftCharSize_ = charSize;
    }
    // Light hinting moves points vertically only, so the advances HarfBuzz gave stay true.
    if (FT_Load_Glyph(ftFace_, id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = ftFace_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Outline coordinates are in 1/64 of a pixel, so step 3 moves the outline by 3 * 16 = 48.
        // The shift must come before rendering to show in the coverage.
        FT_Outline_Translate(&slot->outline, subpixel * (64 / subpixelSteps), 0);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.alpha.resize(std::size_t(out.width) * out.height);
    // alpha is packed without padding, while FreeType's rows lie abs(pitch) bytes apart, so each
    // row is copied by itself.
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch stores the rows bottom up.
        const std::ptrdiff_t stored = bitmap.pitch >= 0 ? row : out.height - 1 - row;
        const unsigned char* src = bitmap.buffer + stored * std::abs(bitmap.pitch);
        std::copy(src, src + out.width, out.alpha.begin() + std::ptrdiff_t(row) * out.width);
    }
    glyphBytes_ += out.alpha.size() + sizeof(GlyphBitmap);
    return out;
}

}  // namespace engine
