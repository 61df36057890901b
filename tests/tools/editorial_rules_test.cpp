/*
 * Checks the rules that quiz clues in Arabic must meet, at three widths: two texts compared by
 * word forms and roots, one clue with its category, and clues placed on boards and in packs. The
 * clue and cross-clue checks return message lines, and an empty list means nothing is wrong. Tests
 * therefore search the lines for a fragment of the expected message, so one clue may raise other
 * messages too. Cases expecting silence are as important as those expecting a problem, since
 * Arabic words easily share letters or roots by chance.
 */
#include "content/editorial_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/word_stems.h"
#include "tools/content_fixture.h"

namespace {

using content_fixture::joined;

// Stops at the first line that holds the part. An empty list gives false, but an empty part is
// found in any line, so a caller whose expectation may be empty has to branch before calling.
bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// Sets only the question, answer and title; a test that needs another field, such as e, fills it
// afterwards. The default title must itself pass the house style, or the cases below that expect
// no problem would fail.
ClueRecord textClue(const std::string& q, const std::string& a, const std::string& t = "معلومات عامة") {
    ClueRecord clue;
    clue.q = q;
    clue.a = a;
    clue.t = t;
    return clue;
}

TEST(WordStems, TellAQuestionThatGivesItsAnswerAway) {
    struct Case {
        const char* question;
        const char* answer;
        // With false a shared root is let pass, and the answer counts only when its own word
        // stands in the question.
        bool byRoot;
        bool givenAway;
    };
    const std::vector<Case> cases = {
        {"عيد يوافق العاشر من ذي الحجة", "عيد الأضحى", true, true},   // the answer's first word
        {"رياضة جماعية تسدد فيها الكرة باليد", "كرة اليد", true, true},  // with the article
        {"رياضة بكرة صغيرة ومضارب فوق طاولة", "تنس الطاولة", true, true},  // with a preposition and ة
        {"جمع كلمة كتاب", "كتب", true, true},                            // the root
        {"مفرد كلمة أطباء", "طبيب", true, true},                          // a broken plural
        {"يوم النحر، العاشر من ذي الحجة", "عيد الأضحى", true, false},
        {"الوقت كالسيف إن لم تقطعه …", "قطعك", false, false},  // a quote shares roots by nature
        {"العقل السليم في الجسم …", "السليم", false, true},    // but not the answer itself
        {"النبي الذي سخرت له الريح", "سليمان", true, false},
    };
    for (const Case& c : cases) {
        // Only the presence of a result is compared, not what it holds.
        EXPECT_EQ(content::givenAway(c.question, c.answer, c.byRoot).has_value(), c.givenAway)
            << c.question << " / " << c.answer;
    }
}

TEST(WordStems, TellAnswersThatNearlyRepeat) {
    struct Case {
        const char* first;
        const char* second;
        bool repeat;
    };
    // Position matters as well as form: عيد الفطر and عيد الأضحى repeat through their first word,
    // while صلاح الدين and قمر الدين share only the last one and do not. Likewise the ب of بطريق
    // is not taken for a preposition before طريق.
    const std::vector<Case> cases = {
        {"سهل", "سهلا", true},          {"قصير", "قصيرة", true},     {"تنس", "تنس الطاولة", true},
        {"أسد", "أسود", true},          {"إسطنبول", "اسطنبول", true}, {"نحلة", "النحل", true},
        {"عيد الفطر", "عيد الأضحى", true}, {"ثمانية", "ثمانون", false},  {"سليمان", "السليم", false},
        {"طريق الحرير", "بطريق", false}, {"البحرين", "بحر", false},    {"صلاح الدين", "قمر الدين", false},
        {"ابن سينا", "السين", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content::nearRepeat(content::answerForms(c.first), content::answerForms(c.second)), c.repeat)
            << c.first << " / " << c.second;
    }
}

TEST(EditorialRules, KeepOtherAcceptedSpellingsOffTheKeys) {
    using Set = std::set<std::string, std::less<>>;
    // The answer starts with إ, so the two other ways to write that letter are the ones to keep
    // off.
    EXPECT_EQ(content::lettersOffTheKeys("إسطنبول", {}), (Set{"ا", "أ"}));
    EXPECT_EQ(content::lettersOffTheKeys("الأردن", {}), Set{}) << "the article's alif is not a hamza seat";
    const std::vector<std::string> alternatives{"قطائف"};
    // The alternative differs from the answer in one letter, so its ئ is the whole result; the
    // alif inside the word adds nothing.
    EXPECT_EQ(content::lettersOffTheKeys("قطايف", alternatives), Set{"ئ"});
    // A bare alif at the start brings in both of its hamza forms.
    EXPECT_EQ(content::lettersOffTheKeys("ابن سينا", {}), (Set{"أ", "إ"}));

    ClueRecord clue = textClue("مخترع المصباح الكهربائي", "إديسون");
    // Of the letters of أديسون only أ is here, and that is enough for a message, because the rest
    // are already in the answer.
    clue.e = "أبتثجح";
    EXPECT_TRUE(anyContains(content::alternativeOnKeys(clue, {}), "\"أديسون\""));
    // Neither أ nor ا is here, so the first letter can be written in one way only.
    clue.e = "بتثجحخ";
    EXPECT_TRUE(content::alternativeOnKeys(clue, {}).empty());
}

TEST(EditorialRules, ReadEveryQuestionAndTitleForTheHouseStyle) {
    struct Case {
        ClueRecord clue;
        const char* cat;
        const char* expected;  // empty: no problem
    };
    // The year cases differ in their digits alone: 1492 and ۱۴۹۲ are refused while ١٤٩٢ passes.
    // The second set is the Persian one, which looks much the same but has other code points.
    const std::vector<Case> cases = {
        {textClue("مخترع المصباح الكهربائي", "إديسون"), "inv", ""},
        {textClue("بحار وصل إلى أمريكا عام 1492", "كولومبوس"), "hist", "Arabic-Indic"},
        {textClue("بحار وصل إلى أمريكا سنة ۱۴۹۲", "كولومبوس"), "hist", "Arabic-Indic"},
        {textClue("بحار وصل إلى أمريكا سنة ١٤٩٢", "كولومبوس"), "hist", ""},
        {textClue("الغار الذي اختبأ فيه الرسول في الهجرة", "ثور"), "islam", "صلى الله عليه وسلم"},
        {textClue("الغار الذي اختبأ فيه الرسول صلى الله عليه وسلم في الهجرة", "ثور"), "islam", ""},
        {textClue("المدينة التي ولد فيها الرسول الكريم صلى الله عليه وسلم", "مكة"), "islam", ""},
        {textClue("مدينة هاجر إليها النبي محمد ﷺ", "يثرب"), "islam", "ligature"},
        {textClue("عيد يأتي بعد صيام رمضان", "عيد الفطر"), "rmdan", "gives the answer away"},
        {textClue("شاعر", "المتنبي", "إسم الشاعر"), "Adb", "hamzat wasl"},
        {textClue("معدن سائل", "زئبق", "هل تعلم ؟!"), "know", "a space before"},
    };
    for (const Case& c : cases) {
        const auto problems = content::clueTextProblems(c.clue, c.cat);
        // An empty fragment would match whatever came back, so these cases demand an empty list
        // instead.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(problems.empty()) << c.clue.q << "\n" << joined(problems);
        } else {
            EXPECT_TRUE(anyContains(problems, c.expected)) << c.clue.q << "\n" << joined(problems);
        }
    }
}

// Two packs: boards 1 to 9 and board 10.
TEST(EditorialRules, KeepTopicsApartOnABoardAndInAPack) {
    const std::vector<std::string> countries{"المغرب", "مصر"};
    std::vector<ClueRecord> records{
        textClue("عاصمة المغرب", "الرباط"),           // board 1
        textClue("مدينة مغربية حمراء", "مراكش"),       // board 1: the same country
        textClue("أطول نهر في العالم", "النيل"),       // board 2
        textClue("مدينة مغربية فيها القرويين", "فاس"),  // board 3: the country a third time
        textClue("بلد عربي في أفريقيا", "المغرب"),     // board 10: named in pack 1 only
        textClue("مدينة على البحر المتوسط", "طنجة"),   // board 4
        textClue("يجري في مصر", "نهر"),                // board 5
        textClue("أقصر سور القرآن", "الكوثر"),          // board 6
        textClue("أول حروف الهجاء", "ألف"),           // board 7
        textClue("جنات تجري من تحتها الأنهار خالدين …", "فيها", "أَكْمِلْ الْآيَة"),  // board 8
    };
    // Entry i of boards and cats belongs to record i. Add to all three together, because the loop
    // runs to the size of records and indexes the arrays unchecked.
    const int boards[] = {1, 1, 2, 3, 10, 4, 5, 6, 7, 8};
    const char* cats[] = {"geo", "geo", "geo", "land", "geo", "geo", "geo", "islam", "mf", "compA"};
    std::vector<content::PlacedClue> placed;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The placed clues point into records, so records must not grow or move while placed is in
        // use. The text built from the answer is how messages name the clue.
        placed.push_back({boards[i], &records[i], nullptr, "clue " + records[i].a, cats[i]});
    }
    const auto problems = content::crossClueProblems(placed, countries);
    // The question says مغربية, not المغرب, so the adjective counts as naming the country. The
    // later clue is reported and the earlier one quoted.
    EXPECT_TRUE(anyContains(problems, "clue مراكش: on the topic \"المغرب\" of clue الرباط, on the same board"))
        << joined(problems);
    // The three are الرباط, مراكش and فاس, on boards 1, 1 and 3.
    EXPECT_TRUE(anyContains(problems, "the topic \"المغرب\" is 3 times in pack 1")) << joined(problems);
    EXPECT_TRUE(anyContains(problems, "clue النيل: the question names")) << "نهر is an answer of the pack";
    // The verse holds الأنهار, which shares its root with the answer نهر on board 5, so this case
    // would be reported if it were an ordinary question.
    EXPECT_FALSE(anyContains(problems, "clue فيها: the question names")) << "a verse is quoted as it is";
    EXPECT_FALSE(anyContains(problems, "the answer of clue المغرب")) << "board 10 is in the next pack";
    EXPECT_FALSE(anyContains(problems, "nearly repeats")) << joined(problems);

    ClueRecord plural = textClue("عكس كلمة أبيض", "أسود");
    ClueRecord single = textClue("ملك الغابة", "أسد");
    // Boards 1 and 40 are in different packs, so near repeats are sought across packs. The answer
    // أسود means black here, yet it is also the plural of أسد, and the form alone decides.
    const std::vector<content::PlacedClue> repeats{{1, &single, nullptr, "clue أسد", "glint"},
                                                  {40, &plural, nullptr, "clue أسود", "mf"}};
    EXPECT_TRUE(anyContains(content::crossClueProblems(repeats, {}), "clue أسود: the answer nearly repeats"));
}

}  // namespace
