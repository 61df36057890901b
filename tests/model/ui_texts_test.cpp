/*
 * Holds the texts shown to the player to the rules in copyRules and pins the exact wording of
 * those built from a number. The lint walks uiTexts::all(), and a second test parses the header's
 * own source to check that list for gaps, so the two work as a pair. Achievement titles and
 * configuration defaults are looked up by name or key and linted in tests of their own. Expected
 * strings are compared byte for byte, so a no-break space matters as much as a letter.
 */
#include "model/ui_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/achievement_ids.h"
#include "config/app_configuration.h"
#include "model/copy_rules.h"

namespace {

TEST(UiTexts, EveryTextPassesTheCopyLint) {
    const std::vector<std::string> texts = uiTexts::all();
    // An empty list would let the loop below pass without checking a single text.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        // Comparing the description rather than a flag makes a failure print the broken rules next
        // to the text that broke them.
        EXPECT_EQ(copyRules::describe(copyRules::check(text)), "") << text;
    }
}

// The fixed texts of the table's header with their names, read from the source so that a text
// added to the header but left out of all() is caught and never escapes the lint.
std::vector<std::pair<std::string, std::string>> headerTexts() {
    // The macro must be a string literal, since it is joined to the path by literal concatenation.
    // If the file can't be opened, the source stays empty and no pair comes back; the count check
    // in the test below turns that into a failure.
    std::ifstream in(TILWAN_SOURCE_DIR "/src/model/ui_texts.h");
    std::stringstream source;
    source << in.rdbuf();
    const std::string header = source.str();
    // Group 1 is the constant's name and group 2 all its adjacent literals, which may spread over
    // several lines. Inside a literal a backslash takes the next character with it, so an escaped
    // quote doesn't end the match. A declaration of another form is passed over.
    const std::regex constant(R"re(inline constexpr const char\* (\w+) =((?:\s*"(?:[^"\\]|\\.)*")+);)re");
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        // Needs a name of its own: the regex iterators below point into this string while they
        // run.
        const std::string pieces = (*it)[2];
        std::string value;
        for (std::sregex_iterator p(pieces.begin(), pieces.end(), literal); p != end; ++p) {
            const std::string raw = (*p)[1];
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] != '\\' || i + 1 == raw.size()) {
                    value += raw[i];
                    continue;
                }
                const char escaped = raw[++i];
                // The backslash is dropped and its character kept, so an escaped quote gives a
                // quote, while n becomes a real newline: the four source characters 1, \, n, 2
                // give a value of three.
                value += escaped == 'n' ? '\n' : escaped;
            }
        }
        texts.emplace_back((*it)[1], value);
    }
    return texts;
}

TEST(UiTexts, EveryFixedTextIsListedForTheLint) {
    const std::vector<std::string> listed = uiTexts::all();
    const auto texts = headerTexts();
    // Few or no matches would leave the loop below idle, so this floor shows that the pattern
    // still fits the header.
    ASSERT_GT(texts.size(), 50u);
    for (const auto& [name, value] : texts)
        EXPECT_NE(std::find(listed.begin(), listed.end(), value), listed.end()) << name << " is not in all()";
}

// Every achievement the game can earn has an Arabic title that passes the lint; a number keeps
// its noun on its line.
TEST(UiTexts, EveryAchievementHasATitle) {
    for (const comm::AchievementDefinition& definition : comm::achievementDefinitions) {
        const std::string title = uiTexts::achievementTitle(definition.name);
        // An unknown name comes back unchanged, as the someOtherId case below pins, so equality
        // here means that the title is missing.
        EXPECT_NE(title, definition.name) << "no title";
        EXPECT_EQ(copyRules::describe(copyRules::check(title)), "") << title;
        // Fails when a title has both a digit and an ordinary space anywhere. The no-break space
        // is a different character, so the title for stars20 passes.
        EXPECT_EQ(title.find(' ') != std::string::npos && title.find_first_of("0123456789") != std::string::npos,
                  false)
            << title << ": a breaking space beside a number";
    }
    EXPECT_EQ(uiTexts::achievementTitle("stars20"), "20\u00A0نجمة");
    EXPECT_EQ(uiTexts::achievementTitle("someOtherId"), "someOtherId");
    // In the list of those not begun, a line may break between names, never inside one.
    EXPECT_EQ(uiTexts::notBegunLine({"بداية الرحلة", "20\u00A0نجمة", "أدب"}),
              "لم تتحقق بعد: بداية\u00A0الرحلة، 20\u00A0نجمة، أدب");
}

TEST(UiTexts, ConfiguredTextDefaultsPassTheCopyLint) {
    const AppConfiguration configuration(comm::DevicePlatform::android());
    for (const auto key : {AppConfiguration::privacyText, AppConfiguration::moreGamesText,
                           AppConfiguration::fennaroAdsText, AppConfiguration::fennaroAdsText2}) {
        const std::string text = configuration.getText(key);
        EXPECT_EQ(copyRules::describe(copyRules::check(text)), "") << key << ": " << text;
    }
}

TEST(UiTexts, CountsAgreeWithTheirNouns) {
    struct Case {
        int coins;
        std::string gift;
    };
    // The noun follows the last two digits: 3 to 10 take the plural and 11 upwards the singular,
    // so 105 goes like 5 and 111 like 11. One and two are told by the noun's form without a digit,
    // 100 takes the singular, and zero gives no line at all.
    const std::vector<Case> cases = {
        {0, ""},
        {1, "(حصلت على مساعدة)"},
        {2, "(حصلت على مساعدتين)"},
        {3, "(حصلت على 3 مساعدات)"},
        {10, "(حصلت على 10 مساعدات)"},
        {11, "(حصلت على 11 مساعدة)"},
        {100, "(حصلت على 100 مساعدة)"},
        {105, "(حصلت على 105 مساعدات)"},
        {111, "(حصلت على 111 مساعدة)"},
    };
    for (const Case& c : cases) EXPECT_EQ(uiTexts::giftLine(c.coins), c.gift) << c.coins;
    EXPECT_EQ(uiTexts::packLockedBody(35), "عليك اجتياز جميع المراحل السابقة وتجميع 35 نجمة!");
    EXPECT_EQ(uiTexts::packLockedBody(5), "عليك اجتياز جميع المراحل السابقة وتجميع 5 نجوم!");
    // The shared stars count follows the same rule: one and two have no digit, 103 is plural.
    const std::vector<std::pair<int, std::string>> shared = {
        {1, "جمعت نجمة في #ت"}, {2, "جمعت نجمتين في #ت"}, {10, "جمعت 10 نجوم في #ت"},
        {20, "جمعت 20 نجمة في #ت"}, {103, "جمعت 103 نجوم في #ت"}};
    for (const auto& [stars, text] : shared) EXPECT_EQ(uiTexts::starsCollected(stars, "#ت"), text) << stars;
    // A gift tile's noun follows its amount, not its day.
    EXPECT_EQ(uiTexts::dailyGiftAmount(1), "1 ×\nمساعدة");
    EXPECT_EQ(uiTexts::dailyGiftAmount(4), "4 ×\nمساعدات");
}

TEST(UiTexts, PackNamesUseTheFeminineOrdinals) {
    EXPECT_EQ(uiTexts::packName(1), "المجموعة الأولى");
    EXPECT_EQ(uiTexts::packName(11), "المجموعة الحادية عشرة");
    EXPECT_EQ(uiTexts::packName(12), "المجموعة الثانية عشرة");
    EXPECT_EQ(uiTexts::packName(20), "المجموعة العشرون");
    EXPECT_EQ(uiTexts::packName(21), "المجموعة الحادية والعشرون");
    EXPECT_EQ(uiTexts::packName(22), "المجموعة الثانية والعشرون");
    EXPECT_EQ(uiTexts::packName(28), "المجموعة الثامنة والعشرون");
    // The ordinals written out as words are pinned up to 28; 29 falls back to digits.
    EXPECT_EQ(uiTexts::packName(29), "المجموعة 29");
}

}  // namespace
