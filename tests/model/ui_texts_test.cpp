#include "model/ui_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/app_configuration.h"
#include "model/copy_rules.h"

namespace {

TEST(UiTexts, EveryTextPassesTheCopyLint) {
    const std::vector<std::string> texts = uiTexts::all();
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_EQ(copyRules::describe(copyRules::check(text)), "") << text;
    }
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
}

TEST(UiTexts, PackNamesUseTheFeminineOrdinals) {
    EXPECT_EQ(uiTexts::packName(1), "المجموعة الأولى");
    EXPECT_EQ(uiTexts::packName(11), "المجموعة الحادية عشرة");
    EXPECT_EQ(uiTexts::packName(12), "المجموعة الثانية عشرة");
    EXPECT_EQ(uiTexts::packName(20), "المجموعة العشرون");
    EXPECT_EQ(uiTexts::packName(21), "المجموعة الحادية والعشرون");
    EXPECT_EQ(uiTexts::packName(22), "المجموعة الثانية والعشرون");
    EXPECT_EQ(uiTexts::packName(28), "المجموعة الثامنة والعشرون");
    EXPECT_EQ(uiTexts::packName(29), "المجموعة 29");
}

}  // namespace
