/*
 * Checks the Arabic copy rules on short texts: check returns findings, each with a rule, an offset
 * and a message, and toNfc brings letters and marks into Unicode's composed form. The table
 * compares lists of rules, so clean copy must give an empty list, and a later test looks at the
 * offset and the message.
 */
#include "model/copy_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using copyRules::Rule;

namespace {

// Keeps order and repeats, so two mistakes of one kind must be found twice: a space on both sides
// of a line break has to give doubleSpace two times.
std::vector<Rule> rulesOf(const std::string& text) {
    std::vector<Rule> rules;
    for (const auto& finding : copyRules::check(text)) rules.push_back(finding.rule);
    return rules;
}

TEST(CopyRules, MarksTheCommonMistakesAndPassesCleanCopy) {
    struct Case {
        std::string text;
        std::vector<Rule> rules;
    };
    const std::vector<Case> cases = {
        // clean copy, including words that look like the faulty ones
        {"اكشف حرفًا", {}},
        {"اسم البلد", {}},
        {"إسماعيل وأبناؤه", {}},
        {"تحقق من اتصالك بالإنترنت ثم حاول مرة أخرى!", {}},
        {"إنتاج إعلان إنترنت أستاذ", {}},
        {"أكتب رسالة", {}},
        {"#لعبة #اندرويد", {}},
        {"مبروك!", {}},
        {"لغز رقم 100", {}},
        {"", {}},
        // hamza written on a hamzat-wasl word, bare or behind a prefix
        {"إسم البلد", {Rule::hamzaOnWaslWord}},
        {"إكشف حرف", {Rule::hamzaOnWaslWord}},
        {"إحذف حرف", {Rule::hamzaOnWaslWord}},
        {"تعذّر الإتصال", {Rule::hamzaOnWaslWord}},
        {"إختراعات وإكتشافات", {Rule::hamzaOnWaslWord, Rule::hamzaOnWaslWord}},
        {"بإسمك", {Rule::hamzaOnWaslWord}},
        {"إستمتع باللعبة", {Rule::hamzaOnWaslWord}},
        {"إنطلاق", {Rule::hamzaOnWaslWord}},
        {"إِسْم", {Rule::hamzaOnWaslWord}},
        // hamzat qat' left out
        {"بالانترنت", {Rule::missingHamza}},
        {"انضم الى", {Rule::missingHamza}},
        {"للاسف", {Rule::missingHamza}},
        // spacing and punctuation
        {"أحسنت !", {Rule::spaceBeforePunctuation}},
        {"هل أعجبتك اللعبة ؟", {Rule::spaceBeforePunctuation}},
        {"ميزات, سيتم", {Rule::latinPunctuation}},
        {"هل تريد?", {Rule::latinPunctuation}},
        {"رائع  جدًا", {Rule::doubleSpace}},
        {"مساعدات! \n كل", {Rule::doubleSpace, Rule::doubleSpace}},
        // tatweel, tanween, normalisation
        {"حســـناً", {Rule::tatweel, Rule::tanweenOnAlef}},
        {"التـــــالي", {Rule::tatweel}},
        {"أًعلام", {Rule::tanweenOnAlef}},
        {"إِسْلَامِيَّات", {}},
        {"إِسْلَامِيّـَات", {Rule::tatweel}},
        {"إِسْلَامِيَّ\u0627\u0654", {Rule::notNfc}},
        {"إِسْلَامِيّ\u064Eات", {Rule::notNfc}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rulesOf(c.text), c.rules) << c.text << "\n"
                                            << copyRules::describe(copyRules::check(c.text));
    }
}

TEST(CopyRules, FindingsNameTheWordAndTheFix) {
    const auto findings = copyRules::check("تعذّر الإتصال !");
    // Stops the test if the number is off, since the lines below index both findings.
    ASSERT_EQ(findings.size(), 2u);
    // The offset counts UTF-8 bytes, not letters: five two-byte characters, shadda included, and
    // one space put the second word at byte 11.
    EXPECT_EQ(findings[0].offset, std::string("تعذّر ").size());
    EXPECT_NE(findings[0].message.find("\"الاتصال\""), std::string::npos) << findings[0].message;
    EXPECT_NE(findings[1].message.find("\"!\""), std::string::npos) << findings[1].message;
}

TEST(CopyRules, NormalisesArabicMarksToNfc) {
    // Unicode's canonical order puts fatha (class 30) before shadda (class 33), so the two marks
    // of the input change places.
    EXPECT_EQ(copyRules::toNfc("يّ\u064E"), "يَّ");             // shadda after fatha
    EXPECT_EQ(copyRules::toNfc("\u0627\u0654\u064E"), "أَ");  // alef + hamza composed
    // Hamza above has class 230 and the fatha in between 30. A mark of a lower class does not
    // block composition, so alef and hamza still join and the fatha follows them.
    EXPECT_EQ(copyRules::toNfc("\u0627\u064E\u0654"), "أَ");  // not blocked by the fatha
    EXPECT_EQ(copyRules::toNfc("\u0648\u0654"), "ؤ");
    EXPECT_EQ(copyRules::toNfc("\u0627\u0653"), "آ");
    EXPECT_EQ(copyRules::toNfc("إِسْلَامِيَّات abc"), "إِسْلَامِيَّات abc");  // already NFC
    // 0x80 is a continuation byte without a lead byte, and 0xD8 a lead byte at the very end
    // without its second byte.
    EXPECT_EQ(copyRules::toNfc("ا\x80\xD8"), "ا\x80\xD8");        // stray bytes kept
}

}  // namespace
