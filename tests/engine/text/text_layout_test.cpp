/*
 * Checks text layout from shaping to pixels: joined letter forms, mixed writing directions, font
 * fallback, wrapping, alignment, rasterizing and bad input. Most tests lay out a string and read
 * the resulting lines, whose glyphs stand in visual order from left to right and carry a cluster,
 * the byte offset of their character in the UTF-8 text. Comparing clusters with the string shows
 * whether characters were moved, lost or drawn twice. The bitmap tests then hold the pixels
 * against what measure and layout report for the same text and style.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/base/console.h"
#include "fonts_folder.h"

namespace {

using engine::TextAlign;
using engine::TextLayout;
using engine::TextStyle;
using text_testing::FontsFolder;

class TextLayoutTest : public ::testing::Test {
protected:
    // Must be declared before the layout, which is built from this folder's path; being destroyed
    // in reverse order, the folder also outlives it.
    FontsFolder fonts{{{"naskh", text_testing::naskhFont}, {"sans", text_testing::sansFont}}};
    TextLayout text{fonts.path()};
};

// Joins the glyphs of all lines into one list, in visual order within each line, so for Arabic the
// last letter comes first.
std::vector<std::uint32_t> glyphIds(TextLayout& text, std::string_view s, const TextStyle& style) {
    std::vector<std::uint32_t> ids;
    for (const auto& line : text.layout(s, style)->lines) {
        for (const auto& g : line.glyphs) ids.push_back(g.id);
    }
    return ids;
}

std::vector<std::uint32_t> visualClusters(const TextLayout::Line& line) {
    std::vector<std::uint32_t> clusters;
    for (const auto& g : line.glyphs) clusters.push_back(g.cluster);
    return clusters;
}

TEST_F(TextLayoutTest, ArabicLettersTakeTheirJoinedForms) {
    for (const char* font : {"naskh", "sans"}) {
        SCOPED_TRACE(font);
        const TextStyle style{font, 40};
        const auto joined = glyphIds(text, "بيت", style);
        std::vector<std::uint32_t> isolated;
        // A letter laid out alone has no neighbours to join, so this gives its isolated form;
        // at(0) throws if nothing was produced.
        for (const char* letter : {"ب", "ي", "ت"}) isolated.push_back(glyphIds(text, letter, style).at(0));
        // The indexes below pair glyphs with letters only if no ligature has merged two of them.
        ASSERT_EQ(joined.size(), 3u);
        // Visual order is left to right, so the word's last letter comes first.
        EXPECT_NE(joined[2], isolated[0]);  // initial beh
        EXPECT_NE(joined[1], isolated[1]);  // medial yeh
        EXPECT_NE(joined[0], isolated[2]);  // final teh
    }
}

TEST_F(TextLayoutTest, FirstLogicalLetterIsDrawnRightmost) {
    const auto layout = text.layout("بيت", {"naskh", 40});
    const auto& glyphs = layout->lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    const auto rightmost = std::max_element(glyphs.begin(), glyphs.end(),
                                            [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_EQ(rightmost->cluster, 0u);
    // Each of these letters takes two bytes, so the three start at 0, 2 and 4, and the leftmost
    // glyph is the last letter.
    EXPECT_EQ(glyphs.front().cluster, 4u);
}

// Each case lists the byte offsets of the characters in the order they must appear from left
// to right. Clusters merged by a ligature may skip entries but never go back.
struct BidiCase {
    const char* text;
    std::vector<std::uint32_t> leftToRight;
};

// In the puzzle title with 12/27, the letters start at bytes 0, 2 and 4, the space is at 6 and the
// digits run from 7 to 11. The digits must come first from the left in rising order, followed by
// 6, 4, 2, 0.
TEST_F(TextLayoutTest, DigitsAndLatinKeepTheirOrderInRightToLeftText) {
    const std::vector<BidiCase> cases = {
        {"12/27", {0, 1, 2, 3, 4}},
        {"3 / 16", {0, 1, 2, 3, 4, 5}},
        {"لغز رقم 7", {14, 13, 11, 9, 7, 6, 4, 2, 0}},
        {"لغز 12/27", {7, 8, 9, 10, 11, 6, 4, 2, 0}},
        {"#لعبة #تلوان #كوربا من #فنارو", {48, 46, 44, 42, 40, 39, 38, 36, 34, 33, 31, 29, 27, 25, 23,
                                           22, 21, 19, 17, 15, 13, 11, 10, 9,  7,  5,  3,  1,  0}},
        {"Hello بيت world", {13, 14, 15, 16, 17, 12, 10, 8, 6, 5, 0, 1, 2, 3, 4}},
    };
    for (const char* font : {"naskh", "sans"}) {
        for (const BidiCase& c : cases) {
            SCOPED_TRACE(std::string(font) + ": " + c.text);
            const auto layout = text.layout(c.text, {font, 30});
            ASSERT_EQ(layout->lines.size(), 1u);
            const auto clusters = visualClusters(layout->lines[0]);
            std::size_t next = 0;
            for (std::uint32_t cluster : clusters) {
                // The search resumes just after the previous match, so a skipped entry is
                // accepted, while a repeated or earlier one is not found and fails.
                auto found = std::find(c.leftToRight.begin() + next, c.leftToRight.end(), cluster);
                ASSERT_NE(found, c.leftToRight.end()) << "cluster " << cluster << " out of order";
                next = static_cast<std::size_t>(found - c.leftToRight.begin()) + 1;
            }
            // Glyphs follow each other without gaps or overlaps.
            float pen = layout->lines[0].x;
            for (const auto& g : layout->lines[0].glyphs) {
                EXPECT_NEAR(g.x, pen, 1e-3);
                pen += g.advance;
            }
        }
    }
}

TEST_F(TextLayoutTest, CharactersMissingFromTheFontComeFromAnotherFontOfTheTable) {
    // These Arabic fonts have no Latin letters; Lemonada has them.
    FontsFolder mixed{{{"sans", text_testing::sansFont}, {"lemonada", text_testing::lemonadaFont}}};
    TextLayout mixedText(mixed.path());
    const auto layout = mixedText.layout("Hello بيت", {"sans", 30});
    for (const auto& g : layout->lines.at(0).glyphs) {
        SCOPED_TRACE(g.cluster);
        EXPECT_NE(g.id, 0u);
        // The font number is the position in the fonts table. Bytes 0 to 4 are "Hello" and come
        // from the second font; the space at 5 and the Arabic stay in the first.
        EXPECT_EQ(g.font, g.cluster < 5 ? 1 : 0);
    }
}

// All non-space characters of the text, each in exactly one line, lines in logical order.
void expectEveryCharacterOnce(const TextLayout::Layout& layout, std::string_view s) {
    // Shared by all lines, so a character drawn on two lines is caught as well as one drawn twice
    // on the same line. It suits texts where each character gives one glyph, since two glyphs of
    // one cluster would also fail.
    std::set<std::uint32_t> seen;
    std::uint32_t previousLineEnd = 0;
    for (const auto& line : layout.lines) {
        // Glyphs are in visual order, so a line's logical range has to be found from its lowest
        // and highest clusters, not from its first and last glyph.
        std::uint32_t lowest = UINT32_MAX, highest = 0;
        for (const auto& g : line.glyphs) {
            EXPECT_TRUE(seen.insert(g.cluster).second) << "cluster " << g.cluster << " drawn twice";
            lowest = std::min(lowest, g.cluster);
            highest = std::max(highest, g.cluster);
        }
        // An empty line has no range and must not move the end reached so far.
        if (!line.glyphs.empty()) {
            EXPECT_GE(lowest, previousLineEnd);
            previousLineEnd = highest + 1;
        }
    }
    for (std::uint32_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // Continuation bytes (10xxxxxx) do not start a character, and spaces and line breaks need
        // not be drawn. Every other byte must have its own cluster, so a ligature that merged two
        // letters would be reported as a loss.
        if ((byte & 0xC0) == 0x80 || byte == ' ' || byte == '\n' || byte == '\r') continue;
        EXPECT_TRUE(seen.count(i)) << "character at byte " << i << " lost";
    }
}

TEST_F(TextLayoutTest, WrapsGreedilyAtSpacesWithinTheWidth) {
    const std::string dialog =
        "أحسنت! لقد أنهيت المجموعة الحادية عشر بنجاح، وحصلت على ثلاث نجوم وعشر قطع نقدية. "
        "تابع اللعب لتفتح المجموعة التالية وتجمع المزيد من النجوم، وشارك أصدقاءك أسئلة 12/27.";
    for (float width : {150.0f, 300.0f, 520.0f}) {
        SCOPED_TRACE(width);
        const TextStyle style{"naskh", 28, width, TextAlign::right};
        const auto layout = text.layout(dialog, style);
        ASSERT_GT(layout->lines.size(), 1u);
        EXPECT_EQ(layout->metrics.lines, static_cast<int>(layout->lines.size()));
        // With a wrap width set, the reported width is that width, even if every line is narrower.
        EXPECT_FLOAT_EQ(layout->metrics.width, width);
        EXPECT_NEAR(layout->metrics.height, layout->lineHeight * layout->lines.size(), 1e-3);
        for (const auto& line : layout->lines) EXPECT_LE(line.width, width + 0.02f);
        expectEveryCharacterOnce(*layout, dialog);

        // Greedy: the first word of each next line would not have fitted on the line before.
        const auto unwrapped = [&](std::string_view piece) {
            // Leaves out the wrap width, so the piece is measured as a single line.
            return text.measure(piece, {"naskh", 28}).width;
        };
        for (std::size_t i = 0; i + 1 < layout->lines.size(); ++i) {
            // The smallest cluster is the line's logical start; in right-to-left text it is
            // usually not the first glyph.
            std::uint32_t lineStart = UINT32_MAX, nextStart = UINT32_MAX;
            for (const auto& g : layout->lines[i].glyphs) lineStart = std::min(lineStart, g.cluster);
            for (const auto& g : layout->lines[i + 1].glyphs) nextStart = std::min(nextStart, g.cluster);
            std::size_t nextWordEnd = dialog.find(' ', nextStart);
            if (nextWordEnd == std::string::npos) nextWordEnd = dialog.size();
            // The piece runs from this line's first character through the next line's first word.
            // If it fitted the width, the line was broken too early.
            EXPECT_GT(unwrapped(std::string_view(dialog).substr(lineStart, nextWordEnd - lineStart)), width);
        }
    }
}

TEST_F(TextLayoutTest, LineFeedsStartNewLines) {
    struct Case {
        const char* text;
        float wrapWidth;
        int lines;
    };
    // A carriage return with a line feed is one break, and a trailing line feed opens an empty
    // last line. Empty text has no lines, while a single space has one.
    for (const Case& c : std::vector<Case>{{"بيت\nبيت", 0, 2},
                                           {"بيت\r\nبيت", 0, 2},
                                           {"بيت\n\nبيت", 0, 3},
                                           {"بيت\n", 0, 2},
                                           {"بيت بيت\nبيت", 1000, 2},
                                           {"", 0, 0},
                                           {" ", 0, 1}}) {
        SCOPED_TRACE(c.text);
        const auto layout = text.layout(c.text, {"naskh", 30, c.wrapWidth});
        EXPECT_EQ(layout->metrics.lines, c.lines);
        ASSERT_EQ(static_cast<int>(layout->lines.size()), c.lines);
        EXPECT_NEAR(layout->metrics.height, c.lines * layout->lineHeight, 1e-3);
        for (std::size_t i = 1; i < layout->lines.size(); ++i) {
            EXPECT_NEAR(layout->lines[i].baseline - layout->lines[i - 1].baseline, layout->lineHeight, 1e-3);
        }
        expectEveryCharacterOnce(*layout, c.text);
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheWidthIsCutBetweenLetters) {
    const std::string word = "المجموعة";
    const float full = text.measure(word, {"naskh", 40}).width;
    // The first two widths force at least one cut. At 1, a line of two or more glyphs would have
    // to fit in 1.02 units, which pushes the layout towards one letter per line.
    for (float width : {full * 0.6f, full * 0.3f, 1.0f}) {
        SCOPED_TRACE(width);
        const auto layout = text.layout(word, {"naskh", 40, width});
        EXPECT_GE(layout->lines.size(), 2u);
        for (const auto& line : layout->lines) {
            EXPECT_FALSE(line.glyphs.empty());
            // Only a single letter wider than the whole width may stick out.
            if (line.glyphs.size() > 1) {
                EXPECT_LE(line.width, width + 0.02f);
            }
        }
        // Not an equality, because a single letter that sticks out may widen the result.
        EXPECT_GE(layout->metrics.width, width);
        expectEveryCharacterOnce(*layout, word);
    }
}

TEST_F(TextLayoutTest, AlignsEachLineWithinTheWrapWidthOrTheWidestLine) {
    const std::string twoLines = "بيت\nالمجموعة الحادية عشر";
    for (float wrapWidth : {0.0f, 700.0f}) {
        const auto natural = text.layout(twoLines, {"naskh", 30});
        // Without a wrap width the lines align within the widest one, which is the second here.
        const float box = wrapWidth > 0 ? wrapWidth : natural->lines[1].width;
        for (TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
            SCOPED_TRACE(std::to_string(wrapWidth) + " align " + std::to_string(static_cast<int>(align)));
            const auto layout = text.layout(twoLines, {"naskh", 30, wrapWidth, align});
            ASSERT_EQ(layout->lines.size(), 2u);
            EXPECT_FLOAT_EQ(layout->metrics.width, box);
            for (const auto& line : layout->lines) {
                const float expected = align == TextAlign::left     ? 0
                                       : align == TextAlign::center ? (box - line.width) / 2
                                                                    : box - line.width;
                EXPECT_NEAR(line.x, expected, 1e-3);
                // The first glyph may stand up to 9 units from the line's start, 0.3 of the font
                // size.
                EXPECT_NEAR(line.glyphs.front().x - line.x, 0, 1e-3 + 0.3f * 30);
            }
        }
    }
}

// Ink bounds of a coverage bitmap: left, top, right, bottom (exclusive), or all -1 when blank.
std::array<int, 4> inkBounds(const TextLayout::Bitmap& b) {
    // Starts inside out, so the first ink pixel sets all four edges: ink at x 5, y 3 gives {5, 3,
    // 6, 4}.
    std::array<int, 4> box{b.width, b.height, -1, -1};
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            // Coverage below 32 of 255 is ignored, so faint smoothing at the edges does not widen
            // the box.
            if (b.alpha[std::size_t(y) * b.width + x] < 32) continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
                   std::max(box[3], y + 1)};
        }
    }
    if (box[2] < 0) return {-1, -1, -1, -1};
    return box;
}

TEST_F(TextLayoutTest, RasterizedBitmapCoversWhatMeasureSays) {
    struct Case {
        const char* text;
        TextStyle style;
        float scale;
    };
    const std::vector<Case> cases = {
        {"المجموعة الحادية عشرة", {"naskh", 40}, 1.0f},
        {"المجموعة الحادية عشرة", {"naskh", 40}, 2.5f},
        {"12/27", {"sans", 24}, 3.0f},
        {"لغز رقم 7\nبيت", {"sans", 36, 500, TextAlign::center}, 0.75f},
        {"بيت", {"naskh", 50, 400, TextAlign::right}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " x" + std::to_string(c.scale));
        const auto metrics = text.measure(c.text, c.style);
        const auto bitmap = text.rasterize(c.text, c.style, c.scale);
        // The small amount taken off before rounding up absorbs float noise: 80.00002 stays 80
        // pixels instead of becoming 81.
        EXPECT_EQ(bitmap->width, static_cast<int>(std::ceil(metrics.width * c.scale - 1e-3)));
        EXPECT_EQ(bitmap->height, static_cast<int>(std::ceil(metrics.height * c.scale - 1e-3)));
        // One coverage byte per pixel, with no padding at the end of a row.
        ASSERT_EQ(bitmap->alpha.size(), std::size_t(bitmap->width) * bitmap->height);

        // The ink sits where the layout put the lines: horizontally within a few pixels of the
        // lines' extents, vertically between the first line's top and the last line's bottom.
        const auto layout = text.layout(c.text, c.style);
        float left = 1e9f, right = -1e9f;
        for (const auto& line : layout->lines) {
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
        const auto ink = inkBounds(*bitmap);
        ASSERT_GE(ink[0], 0) << "nothing drawn";
        // Ink may fall short of or pass a line's extent by its side bearings, so the tolerance
        // grows with the drawn size: size 40 at scale 2.5 allows 13 pixels.
        const float slack = 0.12f * c.style.size * c.scale + 1;
        EXPECT_NEAR(ink[0], left * c.scale, slack);
        EXPECT_NEAR(ink[2], right * c.scale, slack);
        // Rules out a bitmap of the right size that holds only a thin stroke or specks.
        EXPECT_GT(ink[3] - ink[1], 0.3f * c.style.size * c.scale);
    }
}

TEST_F(TextLayoutTest, MeasuringDoesNotDependOnRasterizingOrCaching) {
    TextLayout uncached(fonts.path());
    // With no capacity nothing is kept, so this layout is worked out anew each time and serves as
    // the reference.
    uncached.setLayoutCacheCapacity(0);
    // Neighbouring styles differ in size, wrap width, alignment or font, so a cache key that left
    // one of these out would return another style's layout.
    const std::vector<TextStyle> styles = {
        {"naskh", 30}, {"naskh", 31}, {"naskh", 30, 120}, {"naskh", 30, 120, TextAlign::right}, {"sans", 30},
    };
    const std::string s = "المجموعة الحادية عشرة";
    // The second round asks for texts already laid out, after bitmaps of them have been drawn, and
    // rasterizes at scale 2 instead of 1.
    for (int round = 0; round < 2; ++round) {
        for (const TextStyle& style : styles) {
            const auto cached = text.layout(s, style);
            const auto fresh = uncached.layout(s, style);
            // Exact equality is intended: both layouts do the same arithmetic on the same input.
            EXPECT_EQ(cached->metrics.width, fresh->metrics.width);
            EXPECT_EQ(cached->metrics.height, fresh->metrics.height);
            EXPECT_EQ(cached->metrics.lines, fresh->metrics.lines);
            ASSERT_EQ(cached->lines.size(), fresh->lines.size());
            for (std::size_t i = 0; i < cached->lines.size(); ++i) {
                EXPECT_EQ(cached->lines[i].x, fresh->lines[i].x);
                EXPECT_EQ(visualClusters(cached->lines[i]), visualClusters(fresh->lines[i]));
            }
            text.rasterize(s, style, 1.0f + round);
        }
    }
    const auto a = text.measure(s, {"naskh", 30});
    const auto b = text.measure(s, {"naskh", 60});
    // Doubling the font size must double the measurements, apart from small rounding.
    EXPECT_NEAR(b.width, 2 * a.width, 0.5f);
    EXPECT_NEAR(b.height, 2 * a.height, 0.5f);
}

TEST_F(TextLayoutTest, BadInputGivesEmptyResultsNotCrashes) {
    // Malformed UTF-8: stray continuation, truncated sequence, overlong form, surrogate.
    for (const char* bytes : {"\x80\xbf", "\xd8", "\xd8\xa8\xd9", "\xc0\xaf", "\xed\xa0\x80", "\xff\xfe x"}) {
        const std::string s = bytes;
        // The narrow wrap width takes the broken bytes through line breaking as well as shaping.
        const auto layout = text.layout(s, {"naskh", 30, 50});
        for (const auto& line : layout->lines) {
            // Callers use clusters as indexes into the text, so they must stay inside it even when
            // bytes were replaced.
            for (const auto& g : line.glyphs) EXPECT_LT(g.cluster, s.size());
        }
        const auto bitmap = text.rasterize(s, {"naskh", 30}, 1);
        EXPECT_EQ(bitmap->alpha.size(), std::size_t(bitmap->width) * bitmap->height);
    }
    // Controls draw no boxes; a tab is a space.
    const auto controls = text.layout("بيت\tبيت\x01\x7f", {"naskh", 30});
    // Glyph 0 is the font's missing-character box.
    for (const auto& g : controls->lines.at(0).glyphs) EXPECT_NE(g.id, 0u) << "at byte " << g.cluster;
    // Equal widths show that the tab advances like a space and that the two control characters add
    // nothing.
    EXPECT_NEAR(controls->metrics.width, text.measure("بيت بيت", {"naskh", 30}).width, 0.05f);

    // Has to exist before the calls below, since the messages they print are checked afterwards.
    engine::ConsoleCapture console;
    // Covers zero, negative, non-finite and merely huge sizes; each gives an empty result, not a
    // clamped size.
    for (float size : {0.0f, -5.0f, NAN, INFINITY, 1e9f}) {
        const auto metrics = text.measure("بيت", {"naskh", size});
        EXPECT_EQ(metrics.width, 0);
        EXPECT_EQ(metrics.lines, 0);
        EXPECT_EQ(text.rasterize("بيت", {"naskh", size}, 1)->width, 0);
    }
    EXPECT_TRUE(console.contains("out of range"));
    for (float scale : {0.0f, -1.0f, NAN, INFINITY}) {
        EXPECT_TRUE(text.rasterize("بيت", {"naskh", 30}, scale)->alpha.empty());
    }
    // Too large to be meant: refused with a line instead of gigabytes allocated.
    EXPECT_TRUE(text.rasterize("بيت", {"naskh", 30}, 1e6f)->alpha.empty());
    // Here the scale is ordinary and the text itself is the problem: 100000 line feeds make 100001
    // lines.
    EXPECT_TRUE(text.rasterize(std::string(100000, '\n'), {"naskh", 30}, 1)->alpha.empty());
    EXPECT_TRUE(console.contains("too large"));
    // An unusable wrap width, unlike an unusable size, does not empty the result; the word still
    // gets its one line.
    EXPECT_EQ(text.measure("بيت", {"naskh", 30, NAN}).lines, 1);
}

}  // namespace
