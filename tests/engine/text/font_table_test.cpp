/*
 * Checks which font of a fonts.json table draws a text and what is reported when the asked one
 * cannot be used. FontsFolder builds a folder with the table, TextLayout reads it, and drawnWith
 * returns the table position of the font that was used, so a fallback shows as a number. Captured
 * console lines show whether a problem was named or a good request stayed quiet.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/console.h"
#include "engine/text/text_layout.h"
#include "fonts_folder.h"

namespace {

using engine::ConsoleCapture;
using engine::TextLayout;
using engine::TextStyle;
using text_testing::FontsFolder;

// The font that drew the text, as its position in fonts.json, and its first glyph.
std::pair<int, std::uint32_t> drawnWith(TextLayout& text, const std::string& font) {
    const auto layout = text.layout("بيت", TextStyle{font, 30});
    // -1 is no position in a table, so a text without glyphs cannot pass for one drawn by font 0.
    if (layout->lines.empty() || layout->lines[0].glyphs.empty()) return {-1, 0};
    const auto& glyph = layout->lines[0].glyphs[0];
    return {glyph.font, glyph.id};
}

TEST(FontTableTest, NamedFontsDrawWithTheirOwnFiles) {
    FontsFolder fonts{{{"naskh", text_testing::naskhFont}, {"sans", text_testing::sansFont}}};
    TextLayout text(fonts.path());
    ConsoleCapture console;
    EXPECT_EQ(drawnWith(text, "naskh").first, 0);
    EXPECT_EQ(drawnWith(text, "sans").first, 1);
    // The same letters get different glyph ids, so two different files really were used.
    EXPECT_NE(drawnWith(text, "naskh").second, drawnWith(text, "sans").second);
    EXPECT_TRUE(console.lines().empty());
}

TEST(FontTableTest, UnknownOrBrokenFontsFallBackToTheFirstThatOpensWithOneLine) {
    struct Case {
        const char* what;
        // A vector keeps the written order, which decides the fallback: zeta comes before alpha
        // and must be the one chosen, though sorting by name would put alpha first.
        std::vector<std::pair<std::string, std::filesystem::path>> table;
        const char* asked;
        int drawnBy;
        std::vector<std::string> lineMentions;
    };
    // In the last two cases position 0 cannot be opened, so the first usable font is sans at
    // position 1.
    const std::vector<Case> cases = {
        {"unknown name",
         {{"zeta", text_testing::sansFont}, {"alpha", text_testing::naskhFont}},
         "nope",
         0,
         {"nope", "zeta"}},
        {"missing file",
         {{"naskh", text_testing::naskhFont}, {"gone", "/nowhere/Gone.ttf"}},
         "gone",
         0,
         {"gone", "Gone.ttf", "naskh"}},
        {"first file missing",
         {{"gone", "/nowhere/Gone.ttf"},
          {"sans", text_testing::sansFont},
          {"naskh", text_testing::naskhFont}},
         "gone",
         1,
         {"gone", "sans"}},
        {"unknown name, first file missing",
         {{"gone", "/nowhere/Gone.ttf"}, {"sans", text_testing::sansFont}},
         "nope",
         1,
         {"nope", "sans"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontsFolder fonts(c.table);
        TextLayout text(fonts.path());
        ConsoleCapture console;
        // Three layouts and one rasterize ask for the same bad name, yet exactly one line may be
        // printed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(drawnWith(text, c.asked).first, c.drawnBy);
        EXPECT_TRUE(text.rasterize("بيت", {c.asked, 30}, 1)->width > 0);
        ASSERT_EQ(console.lines().size(), 1u);
        for (const std::string& mention : c.lineMentions) EXPECT_TRUE(console.contains(mention)) << mention;
    }
}

TEST(FontTableTest, AFileThatIsNotAFontFallsBack) {
    FontsFolder fonts{{{"sans", text_testing::sansFont}, {"junk", "/nowhere/junk.ttf"}}};
    // Closed at the end of the statement, so the text is on disk before TextLayout reads the
    // folder. Unlike the missing files above, this one exists but is no font.
    std::ofstream(fonts / "junk.ttf") << "not a font at all";
    TextLayout text(fonts.path());
    ConsoleCapture console;
    EXPECT_EQ(drawnWith(text, "junk").first, 0);
    EXPECT_TRUE(console.contains("junk"));
}

TEST(FontTableTest, AnEmptyNameIsTheDefaultFontQuietly) {
    FontsFolder fonts{{{"sans", text_testing::sansFont}, {"naskh", text_testing::naskhFont}}};
    TextLayout text(fonts.path());
    ConsoleCapture console;
    EXPECT_EQ(drawnWith(text, "").first, 0);
    EXPECT_TRUE(console.lines().empty());
}

TEST(FontTableTest, WithoutUsableFontsTextsMeasureZeroAndDrawEmpty) {
    struct Case {
        const char* what;
        const char* table;  // null: no fonts.json at all
        const char* mention;
    };
    const std::vector<Case> cases = {
        {"empty table", "{}", "names no fonts"},
        {"no table", nullptr, "fonts.json"},
        {"not JSON", "{\"sans\": ", "fonts.json"},
        {"not an object", "[\"NotoSansArabic-Regular.ttf\"]", "fonts.json"},
        {"no file names", "{\"sans\": 3, \"naskh\": \"\"}", "sans"},
        {"no file opens", "{\"gone\": \"Gone.ttf\"}", "Gone.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontsFolder fonts{{}};
        if (c.table) {
            fonts.writeTable(c.table);
        } else {
            std::filesystem::remove(fonts / "fonts.json");
        }
        // Capturing starts before TextLayout is built here, so a line printed while the table is
        // read is caught too.
        ConsoleCapture console;
        TextLayout text(fonts.path());
        // Two lines of text still count as 0 lines when there is no font to measure with.
        const auto metrics = text.measure("بيت\nبيت", {"gone", 30, 100});
        EXPECT_EQ(metrics.width, 0);
        EXPECT_EQ(metrics.height, 0);
        EXPECT_EQ(metrics.lines, 0);
        // The result is dereferenced, so a bitmap of size 0 has to come back, not null.
        const auto bitmap = text.rasterize("بيت", {"gone", 30}, 2);
        EXPECT_EQ(bitmap->width, 0);
        EXPECT_EQ(bitmap->height, 0);
        EXPECT_TRUE(bitmap->alpha.empty());
        EXPECT_TRUE(console.contains(c.mention));
    }
}

}  // namespace
