#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/base/console.h"
#include "engine/text/arabic_marks.h"
#include "engine/text/font_table.h"
#include "engine/text/text_layout.h"
#include "fonts_folder.h"

namespace {

using engine::ConsoleCapture;
using engine::TextLayout;
using engine::TextStyle;
using text_testing::FontsFolder;

const std::filesystem::path shippedFonts = std::filesystem::path(TILWAN_SOURCE_DIR) / "res/fonts";

// The shadda + fatha and shadda + kasra here are the ones the interface font draws as spacing glyphs.
const std::string title = "إِسْلَامِيَّات";
const std::string bareTitle = "إسلاميات";

std::set<int> fontsDrawing(const TextLayout::Layout& layout) {
    std::set<int> fonts;
    for (const auto& line : layout.lines) {
        for (const auto& g : line.glyphs) fonts.insert(g.font);
    }
    return fonts;
}

TEST(ArabicMarksTest, FindsHarakatAndQuranicMarksOnly) {
    struct Case {
        const char* text;
        bool marks;
    };
    const std::vector<Case> cases = {
        {"إِسْلَامِيَّات", true},
        {"ٱلدِّينِ", true},
        {"\u0647\u0670\u0630\u0627", true},  // superscript alef alone
        {"\u0648\u0627\u06DF", true},        // small high rounded zero
        {"\u06D6", true},                    // a pause sign
        {"\u06ED", true},                    // the last of the Quranic marks
        {"\u06DD \u06E5", false},            // end of ayah, small waw: not marks
        {"إسلاميات", false},
        {"ٱلله", false},  // alef wasla is a letter
        {"ي٠", false},    // U+064A and U+0660 border the harakat
        {"… 12/27 Hello", false},
        {"", false},
        {"\xd9", false},         // a lead byte with nothing after it
        {"\xd9\xd9\x8e", true},  // a broken sequence, then a fatha
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::containsArabicMarks(c.text), c.marks) << c.text;
    }
}

TEST(ArabicMarksTest, TheProbeFlagsFontsThatGiveMarksAWidth) {
    FontsFolder fonts{{{"lemonada", shippedFonts / "Lemonada-Regular.otf"},
                       {"lemonada-bold", shippedFonts / "Lemonada-Bold.otf"},
                       {"lemonada-semibold", shippedFonts / "Lemonada-SemiBold.otf"},
                       {"sans", text_testing::sansFont},
                       {"sans-bold", shippedFonts / "NotoSansArabic-Bold.ttf"},
                       {"naskh", text_testing::naskhFont}}};
    engine::FontTable table(fonts.path());
    const std::vector<bool> places = {false, false, false, true, true, true};
    ASSERT_EQ(table.size(), static_cast<int>(places.size()));
    for (int i = 0; i < table.size(); ++i) {
        ASSERT_NE(table.face(i), nullptr) << i;
        EXPECT_EQ(table.face(i)->placesMarks(), places[i]) << i;
    }
    EXPECT_EQ(table.face(0)->weight(), 400);
    EXPECT_EQ(table.face(4)->weight(), 700);
}

class ShippedFontsTest : public ::testing::Test {
protected:
    TextLayout text{shippedFonts};
    // Positions in res/fonts/fonts.json.
    static constexpr int interfaceFont = 0;
    static constexpr int notoBold = 1;
    static constexpr int notoRegular = 5;
};

TEST_F(ShippedFontsTest, MarkedTextsInTheInterfaceFontAreSetInAFontThatPlacesMarks) {
    ConsoleCapture console;
    const TextStyle style{"CoconNextArabic-Light", 40};
    const auto marked = text.layout(title, style);
    EXPECT_EQ(fontsDrawing(*marked), std::set<int>{notoRegular});
    // No gap: the marks add nothing to the width of the bare word in the same font.
    const float bare = text.measure(bareTitle, {"NotoSansArabic-Regular", 40}).width;
    EXPECT_NEAR(marked->metrics.width, bare, 0.02f * bare);
    EXPECT_EQ(marked->metrics.width, text.measure(title, {"NotoSansArabic-Regular", 40}).width);

    // Texts without marks keep their font, also after a marked one was laid out.
    EXPECT_EQ(fontsDrawing(*text.layout(bareTitle, style)), std::set<int>{interfaceFont});
    EXPECT_EQ(fontsDrawing(*text.layout("بيت Hello 12/27", style)), std::set<int>{interfaceFont});

    // The whole text moves, also its lines without marks, so no word is drawn in two fonts.
    EXPECT_EQ(fontsDrawing(*text.layout("سؤال اليوم\n" + title, style)), std::set<int>{notoRegular});

    // Bold texts take the bold font that places marks.
    EXPECT_EQ(fontsDrawing(*text.layout(title, {"Mesmerize", 40})), std::set<int>{notoBold});
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(ShippedFontsTest, AVerseKeepsItsEllipsisAndDrawsWhatItMeasures) {
    const std::string verse = "إِيَّاكَ نَعْبُدُ وَإِيَّاكَ …";
    const TextStyle style{"CoconNextArabic-Light", 36, 300, engine::TextAlign::right};
    const auto layout = text.layout(verse, style);
    const std::size_t ellipsis = verse.find("…");
    bool sawEllipsis = false;
    for (const auto& line : layout->lines) {
        for (const auto& g : line.glyphs) {
            EXPECT_NE(g.id, 0u) << "at byte " << g.cluster;
            if (g.cluster == ellipsis) {
                sawEllipsis = true;
                EXPECT_EQ(g.font, interfaceFont);  // the Noto Arabic fonts lack it
            } else {
                EXPECT_EQ(g.font, notoRegular) << "at byte " << g.cluster;
            }
        }
    }
    EXPECT_TRUE(sawEllipsis);

    const auto metrics = text.measure(verse, style);
    const auto bitmap = text.rasterize(verse, style, 2);
    EXPECT_EQ(bitmap->width, static_cast<int>(std::ceil(metrics.width * 2 - 1e-3)));
    EXPECT_EQ(bitmap->height, static_cast<int>(std::ceil(metrics.height * 2 - 1e-3)));
    EXPECT_EQ(metrics.height, layout->metrics.height);
}

TEST(ArabicMarksTest, WithoutAFontThatPlacesMarksTextsKeepTheirFontWithOneLine) {
    FontsFolder fonts{{{"lemonada", shippedFonts / "Lemonada-Regular.otf"},
                       {"lemonada-bold", shippedFonts / "Lemonada-Bold.otf"}}};
    TextLayout text(fonts.path());
    ConsoleCapture console;
    for (const std::string& s : {title, std::string("ٱلدِّينِ"), title}) {
        const auto layout = text.layout(s, {"lemonada", 40});
        EXPECT_EQ(fontsDrawing(*layout), std::set<int>{0}) << s;
        EXPECT_GT(text.rasterize(s, {"lemonada", 40}, 1)->width, 0);
    }
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_TRUE(console.contains("lemonada"));
    EXPECT_TRUE(console.contains("Lemonada-Regular.otf"));
}

}  // namespace
