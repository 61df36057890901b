/*
 * Checks that stacked lines of Arabic text do not run into each other, even when a font's vertical
 * metrics are wrong. One shared check lays out, measures and rasterizes the same dotted word, then
 * compares the rows that hold ink with the line height. It runs on an installed font and on copies
 * of another whose metric fields are overwritten in memory and saved into the test's fonts folder.
 * Each copy has to be saved before the layout object that will read it is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "engine/text/text_layout.h"
#include "fonts_folder.h"

namespace {

using engine::TextLayout;
using engine::TextStyle;
using text_testing::FontsFolder;

// The first and last rows of the bitmap that hold ink.
std::pair<int, int> inkRows(const TextLayout::Bitmap& b) {
    // Both stay -1 for a blank bitmap; ink in rows 3 to 7 gives {3, 7}.
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < b.height; ++y) {
        const auto row = b.alpha.begin() + std::ptrdiff_t(y) * b.width;
        if (std::none_of(row, row + b.width, [](std::uint8_t a) { return a > 0; })) continue;
        if (rows.first < 0) rows.first = y;
        rows.second = y;
    }
    return rows;
}

// Letters with dots above and below fit their line's box, so the next line's ink starts
// below this line's.
void expectLinesApart(TextLayout& text, const std::string& font) {
    const TextStyle style{font, 40};
    const auto layout = text.layout("بيت", style);
    EXPECT_GE(layout->lineHeight, 0.9f * style.size);
    // Two lines must take exactly twice the height of one, so no extra space is added between or
    // around them.
    EXPECT_NEAR(text.measure("بيت\nبيت", style).height, 2 * layout->metrics.height, 1e-3);
    const auto bitmap = text.rasterize("بيت", style, 1);
    const auto [top, bottom] = inkRows(*bitmap);
    ASSERT_GE(top, 0) << "nothing drawn";
    EXPECT_GT(top, 0) << "ink cut at the top of the line";
    EXPECT_LT(bottom, bitmap->height - 1) << "ink cut at the bottom of the line";
    // The next line's ink starts one line height below this one's: with top 5 and a line height of
    // 40, the last ink row must be below 45.
    EXPECT_LT(bottom, top + static_cast<int>(std::lround(layout->lineHeight))) << "lines overlap";
}

TEST(LineMetricsTest, APositiveDescenderDoesNotMakeLinesOverlap) {
    // Lemonada as packaged sets USE_TYPO_METRICS with a positive typo descender, which makes
    // FreeType report a line height of 0.69 em.
    FontsFolder fonts{{{"lemonada", text_testing::lemonadaFont}}};
    TextLayout text(fonts.path());
    expectLinesApart(text, "lemonada");
    EXPECT_NEAR(text.layout("بيت", {"lemonada", 100})->lineHeight, 199.8f, 0.5f);
}

// A copy of a TrueType font with some of its vertical metrics overwritten.
class PatchedFont {
public:
    // An unreadable source leaves the buffer empty, and the first get or set then throws from the
    // bounds-checked access.
    explicit PatchedFont(const std::filesystem::path& source) {
        std::ifstream in(source, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Stores the low 16 bits with the high byte first, the order TrueType uses, so -3 becomes FF
    // FD.
    void set(const char* table, std::size_t offset, int value) {
        const std::size_t at = tableOffset(table) + offset;
        bytes_.at(at) = static_cast<char>((value >> 8) & 0xFF);
        bytes_.at(at + 1) = static_cast<char>(value & 0xFF);
    }
    int get(const char* table, std::size_t offset) const {
        const std::size_t at = tableOffset(table) + offset;
        // The bytes go through an unsigned type so that none is sign-extended before joining; the
        // final cast restores the sign, so FF FD reads back as -3.
        return static_cast<std::int16_t>((std::uint8_t(bytes_.at(at)) << 8) |
                                         std::uint8_t(bytes_.at(at + 1)));
    }
    void save(const std::filesystem::path& file) const {
        // The temporary stream closes at the end of the statement, so the file is complete once
        // save returns.
        std::ofstream(file, std::ios::binary).write(bytes_.data(), std::streamsize(bytes_.size()));
    }

private:
    std::uint32_t read32(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(bytes_.at(at + i));
        return v;
    }
    // Walks the table directory: the count is at byte 4, and 16-byte records start at byte 12,
    // each with its tag first and the table's offset 8 bytes in. The record for i = 2 thus starts
    // at byte 44.
    std::size_t tableOffset(const char* tag) const {
        const int tables = (std::uint8_t(bytes_.at(4)) << 8) | std::uint8_t(bytes_.at(5));
        for (int i = 0; i < tables; ++i) {
            const std::size_t record = 12 + 16 * std::size_t(i);
            if (std::memcmp(bytes_.data() + record, tag, 4) == 0) return read32(record + 8);
        }
        throw std::runtime_error(std::string("no table ") + tag);
    }
    std::vector<char> bytes_;
};

// Offsets in the hhea and OS/2 tables.
constexpr std::size_t hheaAscender = 4, hheaDescender = 6, hheaLineGap = 8;
constexpr std::size_t os2Selection = 62, typoAscender = 68, typoDescender = 70, typoLineGap = 72,
                      winAscent = 74, winDescent = 76;

TEST(LineMetricsTest, BrokenVerticalMetricsStillGiveLinesThatDoNotOverlap) {
    struct Case {
        const char* what;
        std::function<void(PatchedFont&)> patch;
        bool sameAsOriginal;  // the fix recovers the font's real metrics
    };
    const std::vector<Case> cases = {
        {"positive descenders with typo metrics in use",
         [](PatchedFont& f) {
             // Bit 7 is USE_TYPO_METRICS; the OR leaves the other selection flags as they were.
             f.set("OS/2", os2Selection, f.get("OS/2", os2Selection) | 0x80);
             f.set("OS/2", typoDescender, -f.get("OS/2", typoDescender));
             f.set("hhea", hheaDescender, -f.get("hhea", hheaDescender));
         },
         true},
        {"all zero",
         [](PatchedFont& f) {
             for (std::size_t o : {hheaAscender, hheaDescender, hheaLineGap}) f.set("hhea", o, 0);
             for (std::size_t o : {typoAscender, typoDescender, typoLineGap, winAscent, winDescent})
                 f.set("OS/2", o, 0);
         },
         false},
        {"a few units",
         [](PatchedFont& f) {
             f.set("hhea", hheaAscender, 12), f.set("hhea", hheaDescender, -3);
             f.set("OS/2", typoAscender, 12), f.set("OS/2", typoDescender, -3);
             f.set("OS/2", winAscent, 12), f.set("OS/2", winDescent, 3);
         },
         false},
        {"a huge line gap",
         [](PatchedFont& f) {
             f.set("hhea", hheaLineGap, 30000);
             f.set("OS/2", typoLineGap, 30000);
         },
         true},
    };
    FontsFolder fonts{{{"original", text_testing::sansFont}}};
    // Replaces the table the constructor wrote. The link to the original font stays, and
    // patched.ttf appears only when the loop saves it.
    fonts.writeTable(R"({"original": "NotoSansArabic-Regular.ttf", "patched": "patched.ttf"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PatchedFont font(text_testing::sansFont);
        c.patch(font);
        font.save(fonts / "patched.ttf");
        // Built anew for each case, because patched.ttf has been overwritten since the last round.
        TextLayout text(fonts.path());
        expectLinesApart(text, "patched");
        const float original = text.layout("بيت", {"original", 40})->lineHeight;
        const float patched = text.layout("بيت", {"patched", 40})->lineHeight;
        if (c.sameAsOriginal) {
            EXPECT_NEAR(patched, original, 0.01f);
        }
        // Caps the height at four times the font size, so a line gap of 30000 units cannot pass
        // merely by keeping lines apart.
        EXPECT_LE(patched, 4 * 40.0f);
    }
}

}  // namespace
