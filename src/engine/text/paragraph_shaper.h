// Lays out one paragraph (text without line feeds) in one font: bidi levels (FriBidi), shaping
// of each level run (HarfBuzz), greedy breaking at spaces, or inside a word that does not fit
// the width on a line of its own, and the visual order of each line. Characters the font
// lacks are drawn with the first other font of the table that has them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font_table.h"

namespace engine {

struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t cluster = 0;  // byte offset into the whole text
    int font = 0;               // index in the font table
    float x = 0;                // from the line's left edge
    float y = 0;                // below the baseline (negative for raised glyphs)
    float advance = 0;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // left to right
    float width = 0;
};

class ParagraphShaper {
public:
    ParagraphShaper();
    ~ParagraphShaper();
    ParagraphShaper(const ParagraphShaper&) = delete;
    ParagraphShaper& operator=(const ParagraphShaper&) = delete;

    // Appends the lines of `paragraph` (at byte `byteBase` of the whole text) to `lines`,
    // set in font `font` of `fonts` at `size`; wrapWidth <= 0 breaks nowhere.
    void shape(std::string_view paragraph, std::uint32_t byteBase, FontTable& fonts, int font, float size,
               float wrapWidth, std::vector<ShapedLine>& lines);

private:
    struct Run {
        int start = 0;  // code point range, logical order
        int end = 0;
        int level = 0;
        int font = 0;
        std::size_t firstGlyph = 0;  // range in glyphs_, visual order within the run
        std::size_t endGlyph = 0;
    };
    struct RunGlyph {
        std::uint32_t id;
        int cluster;  // code point index
        float advance;
        float xOffset;
        float yOffset;
    };
    struct Segment {
        int start;
        int end;
        int level;
        const Run* run;
    };

    void decode(std::string_view text);
    void resolveLevels();
    void chooseFonts(FontTable& fonts, int primary);
    void shapeRuns(FontTable& fonts, float size);
    void breakLines(float wrapWidth);
    void emitLine(int start, int end, std::uint32_t byteBase, std::vector<ShapedLine>& lines);
    float width(int start, int end) const;

    hb_buffer_t* buffer_;
    hb_language_t arabic_;
    hb_language_t english_;
    // Scratch kept between paragraphs so that laying out allocates little.
    std::vector<std::uint32_t> codepoints_;
    std::vector<std::uint32_t> byteOffsets_;
    std::vector<std::uint32_t> bidiTypes_;
    std::vector<std::uint32_t> bracketTypes_;
    std::vector<signed char> levels_;
    std::vector<int> fonts_;  // per code point
    std::vector<Run> runs_;
    std::vector<RunGlyph> glyphs_;
    std::vector<float> advances_;     // per code point; a cluster's advance sits on its first one
    std::vector<char> clusterStart_;  // code points where a line may be cut inside a word
    std::vector<std::pair<int, int>> lineRanges_;
    std::vector<Segment> segments_;
};

}  // namespace engine
