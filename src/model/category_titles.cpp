/*
 * Answers lookups by scanning one constant table, by short name for the title or by title for
 * membership. Comparison is byte for byte in both directions, with no folding of case or vowel
 * marks.
 */
#include "model/category_titles.h"

#include <algorithm>
#include <array>

namespace {

// The size is written out and must follow the rows: an extra row fails to compile, while a missing
// one leaves an empty row that an empty name or title would match.
constexpr std::array<CategoryTitle, 37> kTitles{{
    {"map", "خَرَائِط وَبُلْدَان"},
    {"car", "نوع سيارة"},
    {"zoom", "صورة مقرّبة"},
    {"fam", "مشاهير وأعلام"},
    {"fam2", "مشاهير وأعلام"},
    {"thg", "ما هذا الشيء"},
    {"logo", "شعار"},
    {"plyr2", "مشاهير الرياضة"},
    {"sport", "اسم الرياضة"},
    {"flag", "أعلام ودول"},
    {"compM", "أكمل المثل"},
    {"compA", "أَكْمِلْ الْآيَة"},
    {"compJ", "أَكْمِلْ الجُملة"},
    {"compH", "أَكْمِلْ الحَدِيث"},
    {"mf", "مَعَانِي وَمُفْرَدَات"},
    {"gen", "معلومات عامة"},
    {"Adb", "أدب"},
    {"islam", "إِسْلَامِيَّات"},
    {"geo", "جغرافيا"},
    {"tv", "على الشاشة"},
    {"onTv", "على الشاشة"},
    {"mn", "مِنَ"},
    {"hist", "مِنَ التاريخ"},
    {"smbl", "رموز ومعاني"},
    {"cam", "وراء العدسة؟!"},
    {"bld", "اسم البلد"},
    {"actr2", "مشاهير الشاشة"},
    {"thel", "صاحب الظل"},
    {"know", "هل تعلم؟"},
    {"equ", "حل المعادلة"},
    {"foot", "مشاهير كرة القدم"},
    {"inv", "اختراعات واكتشافات"},
    {"who", "من أنا؟"},
    {"land", "مَعالِم وَبُلْدَان"},
    {"rmdan", "رمضانيات"},
    {"product", "اسم المنتج"},
    {"glint", "في الصورة"},
}};

}  // namespace

// The table is static, so the span and the titles handed out stay valid for the whole run.
std::span<const CategoryTitle> categoryTitles() { return kTitles; }

std::optional<std::string_view> categoryTitle(std::string_view shortName) {
    const auto row =
        std::find_if(kTitles.begin(), kTitles.end(), [&](const auto& r) { return r.shortName == shortName; });
    // An unknown short name gives nullopt, which callers can tell from a title.
    if (row == kTitles.end()) return std::nullopt;
    return row->title;
}

bool isCategoryTitle(std::string_view title) {
    // "خرائط وبلدان" without its marks does not match the "map" title.
    return std::any_of(kTitles.begin(), kTitles.end(), [&](const auto& r) { return r.title == title; });
}
