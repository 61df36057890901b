#include "engine/text/paragraph_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <type_traits>

namespace engine {

static_assert(std::is_same_v<FriBidiChar, std::uint32_t>);
static_assert(std::is_same_v<FriBidiCharType, std::uint32_t>);
static_assert(std::is_same_v<FriBidiBracketType, std::uint32_t>);
static_assert(std::is_same_v<FriBidiLevel, signed char>);

namespace {

constexpr std::uint32_t replacementCharacter = 0xFFFD;
constexpr std::uint32_t zeroWidthNoBreakSpace = 0xFEFF;
// Wrapped lines stay within the width up to rounding of the 1/64 unit positions.
constexpr float widthTolerance = 1.0f / 64;

bool isBreakSpace(std::uint32_t c) {
    return c == ' ' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

ParagraphShaper::ParagraphShaper()
    : buffer_(hb_buffer_create()),
      arabic_(hb_language_from_string("ar", -1)),
      english_(hb_language_from_string("en", -1)) {}

ParagraphShaper::~ParagraphShaper() { hb_buffer_destroy(buffer_); }

// UTF-8 to code points, remembering where each starts. Malformed bytes (stray continuation
// bytes, overlong forms, surrogates, truncated sequences) become U+FFFD.
void ParagraphShaper::decode(std::string_view text) {
    codepoints_.clear();
    byteOffsets_.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        std::uint32_t cp = replacementCharacter;
        std::size_t length = 1;
        std::size_t need = 0;
        std::uint32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            need = 1, cp = lead & 0x1F, min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 2, cp = lead & 0x0F, min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3, cp = lead & 0x07, min = 0x10000;
        }
        if (need > 0) {
            std::size_t k = 1;
            while (k <= need && i + k < n && (s[i + k] & 0xC0) == 0x80) {
                cp = (cp << 6) | (s[i + k] & 0x3F);
                ++k;
            }
            length = k;  // a bad sequence is skipped with the continuation bytes it has
            if (k != need + 1 || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                cp = replacementCharacter;
            }
        }
        // Fonts draw controls as boxes: a tab is a space, the others draw nothing.
        if (cp == '\t') {
            cp = ' ';
        } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            cp = zeroWidthNoBreakSpace;
        }
        codepoints_.push_back(cp);
        byteOffsets_.push_back(static_cast<std::uint32_t>(i));
        i += length;
    }
}

// Arabic and Hebrew text reads right to left; a paragraph without any right-to-left letter
// (numbers such as "3 / 16", Latin names) reads left to right, so its digits keep their order.
void ParagraphShaper::resolveLevels() {
    const int n = static_cast<int>(codepoints_.size());
    bidiTypes_.resize(n);
    bracketTypes_.resize(n);
    levels_.resize(n);
    fribidi_get_bidi_types(codepoints_.data(), n, bidiTypes_.data());
    fribidi_get_bracket_types(codepoints_.data(), n, bidiTypes_.data(), bracketTypes_.data());
    const bool rightToLeft = std::any_of(bidiTypes_.begin(), bidiTypes_.end(), [](FriBidiCharType t) {
        return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL || t == FRIBIDI_TYPE_RLE ||
               t == FRIBIDI_TYPE_RLO || t == FRIBIDI_TYPE_RLI;
    });
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(bidiTypes_.data(), bracketTypes_.data(), n, &direction,
                                            levels_.data()) == 0) {
        std::fill(levels_.begin(), levels_.end(), static_cast<FriBidiLevel>(rightToLeft ? 1 : 0));
    }
}

// Marks and joiners stay in the font of the letter they belong to; spaces and controls never
// send the search through the other fonts.
void ParagraphShaper::chooseFonts(FontTable& fonts, int primary) {
    const int n = static_cast<int>(codepoints_.size());
    fonts_.assign(n, primary);
    FontFace* primaryFace = fonts.face(primary);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (int i = 0; i < n; ++i) {
        const std::uint32_t cp = codepoints_[i];
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, cp);
        const bool attaches = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                              category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                              category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
                              category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
        if (attaches && i > 0) {
            fonts_[i] = fonts_[i - 1];
            continue;
        }
        if (primaryFace->covers(cp) || category == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR ||
            category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || attaches) {
            continue;
        }
        for (int f = 0; f < fonts.size(); ++f) {
            FontFace* face = f == primary ? nullptr : fonts.face(f);
            if (face && face->covers(cp)) {
                fonts_[i] = f;
                break;
            }
        }
    }
}

// Each run of one level and font is shaped as a whole, with the rest of the paragraph as
// context, so that lines cut from it later keep the joined forms of the complete words.
void ParagraphShaper::shapeRuns(FontTable& fonts, float size) {
    const int n = static_cast<int>(codepoints_.size());
    runs_.clear();
    glyphs_.clear();
    advances_.assign(n, 0.0f);
    clusterStart_.assign(n, 0);
    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n && levels_[end] == levels_[start] && fonts_[end] == fonts_[start]) ++end;
        Run run{start, end, levels_[start], fonts_[start], glyphs_.size(), 0};
        hb_font_t* font = fonts.face(run.font)->shapingFont(size);

        hb_buffer_clear_contents(buffer_);
        hb_buffer_add_codepoints(buffer_, codepoints_.data(), n, static_cast<unsigned>(start), end - start);
        hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer_);
        // The language would otherwise come from the process locale, and with it the shapes.
        hb_buffer_set_language(buffer_,
                               hb_buffer_get_script(buffer_) == HB_SCRIPT_ARABIC ? arabic_ : english_);
        hb_shape(font, buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g) {
            const int cluster = static_cast<int>(infos[g].cluster);
            const float advance = positions[g].x_advance / 64.0f;
            glyphs_.push_back({infos[g].codepoint, cluster, advance, positions[g].x_offset / 64.0f,
                               positions[g].y_offset / 64.0f});
            advances_[cluster] += advance;
            clusterStart_[cluster] = 1;
        }
        run.endGlyph = glyphs_.size();
        runs_.push_back(run);
        start = end;
    }
}

float ParagraphShaper::width(int start, int end) const {
    float sum = 0;
    for (int i = start; i < end; ++i) sum += advances_[i];
    return sum;
}

// Greedy: a word goes on the current line when it fits, else it starts the next one; spaces
// at a break are dropped, and a word wider than the whole width is cut between clusters.
void ParagraphShaper::breakLines(float wrapWidth) {
    lineRanges_.clear();
    const int n = static_cast<int>(codepoints_.size());
    const bool wraps = wrapWidth > 0;
    const float limit = wrapWidth + widthTolerance;
    int lineStart = 0;
    int contentEnd = 0;  // the line without its trailing spaces
    float lineWidth = 0;
    bool hasContent = false;
    int i = 0;
    while (i < n) {
        while (i < n && isBreakSpace(codepoints_[i])) ++i;
        const int wordStart = i;
        while (i < n && !isBreakSpace(codepoints_[i])) ++i;
        const int wordEnd = i;
        if (wordStart == wordEnd) break;  // spaces ending the paragraph

        // Leading spaces of the paragraph belong to its first line; spaces between words count
        // only if the word stays on the same line.
        float gap = width(hasContent ? contentEnd : lineStart, wordStart);
        const float wordWidth = width(wordStart, wordEnd);
        if (wraps && hasContent && lineWidth + gap + wordWidth > limit) {
            lineRanges_.emplace_back(lineStart, contentEnd);
            lineStart = wordStart;
            lineWidth = 0;
            gap = 0;
            hasContent = false;
        }
        if (!wraps || lineWidth + gap + wordWidth <= limit) {
            lineWidth += gap + wordWidth;
            contentEnd = wordEnd;
            hasContent = true;
            continue;
        }
        lineWidth += gap;
        for (int c = wordStart; c < wordEnd;) {
            int next = c + 1;
            while (next < wordEnd && !clusterStart_[next]) ++next;
            const float clusterWidth = width(c, next);
            if (hasContent && lineWidth + clusterWidth > limit) {
                lineRanges_.emplace_back(lineStart, c);
                lineStart = c;
                lineWidth = 0;
            }
            lineWidth += clusterWidth;
            hasContent = true;
            contentEnd = next;
            c = next;
        }
    }
    lineRanges_.emplace_back(lineStart, hasContent ? contentEnd : lineStart);
}

void ParagraphShaper::emitLine(int start, int end, std::uint32_t byteBase, std::vector<ShapedLine>& lines) {
    ShapedLine& line = lines.emplace_back();
    segments_.clear();
    int maxLevel = 0;
    int minOddLevel = 127;
    for (const Run& run : runs_) {
        const int s = std::max(start, run.start);
        const int e = std::min(end, run.end);
        if (s >= e) continue;
        segments_.push_back({s, e, run.level, &run});
        maxLevel = std::max(maxLevel, run.level);
        if (run.level & 1) minOddLevel = std::min(minOddLevel, run.level);
    }
    // Reordering of the runs (each already in visual order inside, from HarfBuzz): from the
    // highest level down to the lowest odd one, reverse every sequence at that level or above.
    for (int level = maxLevel; level >= minOddLevel && level > 0; --level) {
        for (std::size_t i = 0; i < segments_.size();) {
            if (segments_[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < segments_.size() && segments_[j].level >= level) ++j;
            std::reverse(segments_.begin() + std::ptrdiff_t(i), segments_.begin() + std::ptrdiff_t(j));
            i = j;
        }
    }
    float pen = 0;
    for (const Segment& segment : segments_) {
        for (std::size_t g = segment.run->firstGlyph; g < segment.run->endGlyph; ++g) {
            const RunGlyph& glyph = glyphs_[g];
            if (glyph.cluster < segment.start || glyph.cluster >= segment.end) continue;
            line.glyphs.push_back({glyph.id, byteBase + byteOffsets_[glyph.cluster], segment.run->font,
                                   pen + glyph.xOffset, -glyph.yOffset, glyph.advance});
            pen += glyph.advance;
        }
    }
    line.width = pen;
}

void ParagraphShaper::shape(std::string_view paragraph, std::uint32_t byteBase, FontTable& fonts, int font,
                            float size, float wrapWidth, std::vector<ShapedLine>& lines) {
    decode(paragraph);
    if (codepoints_.empty()) {
        lines.emplace_back();
        return;
    }
    resolveLevels();
    chooseFonts(fonts, font);
    shapeRuns(fonts, size);
    breakLines(wrapWidth);
    for (const auto& [start, end] : lineRanges_) emitLine(start, end, byteBase, lines);
}

}  // namespace engine
