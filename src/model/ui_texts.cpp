#include "model/ui_texts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace uiTexts {
namespace {

constexpr std::array<const char*, 28> kPackOrdinals{
    "الأولى",       "الثانية",      "الثالثة",      "الرابعة",      "الخامسة",
    "السادسة",      "السابعة",      "الثامنة",      "التاسعة",      "العاشرة",
    "الحادية عشرة", "الثانية عشرة", "الثالثة عشرة", "الرابعة عشرة", "الخامسة عشرة",
    "السادسة عشرة", "السابعة عشرة", "الثامنة عشرة", "التاسعة عشرة", "العشرون",
    "الحادية والعشرون", "الثانية والعشرون", "الثالثة والعشرون", "الرابعة والعشرون",
    "الخامسة والعشرون", "السادسة والعشرون", "السابعة والعشرون", "الثامنة والعشرون",
};

// The forms stand in the order one, two, plural; the middle one is in the case that follows a
// preposition, as in "حصلت على مساعدتين".
constexpr CountedNoun kHelps{"مساعدة", "مساعدتين", "مساعدات"};
constexpr CountedNoun kStars{"نجمة", "نجمتين", "نجوم"};

}  // namespace

// One and two are said by the noun alone, without a digit. From there on the digits are written
// and the last two of them choose the form.
std::string counted(int n, const CountedNoun& noun) {
    if (n == 1) return noun.one;
    if (n == 2) return noun.two;
    const int lastTwo = n % 100;
    // 103 leaves 3 and takes the plural, "103 نجوم"; 11, 100 (leaves 0) and 111 (leaves 11) take
    // the singular, "111 نجمة". Zero falls to the singular too.
    return std::to_string(n) + " " + (lastTwo >= 3 && lastTwo <= 10 ? noun.plural : noun.one);
}

std::string packName(int number) {
    // The range check guards the table lookup: 1 reads entry 0 and 20 reads entry 19, while 0,
    // negatives and 21 upward are written in digits.
    const bool named = number >= 1 && number <= static_cast<int>(kPackOrdinals.size());
    return std::string("المجموعة ") + (named ? kPackOrdinals[number - 1] : std::to_string(number));
}

std::string levelTitle(int levelNum) { return "لغز رقم " + std::to_string(levelNum); }

std::string packLockedBody(int openLimit) {
    return "عليك اجتياز جميع المراحل السابقة وتجميع " + counted(openLimit, kStars) + "!";
}

std::string giftLine(int coins) {
    // Zero and negative counts give no line at all, so counted is reached only with 1 or more.
    if (coins <= 0) return "";
    return "(حصلت على " + counted(coins, kHelps) + ")";
}

std::string dailyGiftAmount(int coins) {
    return std::to_string(coins) + " ×\n" + (coins == 1 ? kHelps.one : kHelps.plural);
}

std::string dailyGiftDay(int day) { return "يوم " + std::to_string(day); }

std::string dailyGiftFooter(int level) {
    return std::string("عُد غدًا لتحصل على المزيد ") + (level == 1 ? "(مساعدتان)" : "(4 مساعدات)");
}

std::string followOffer(std::string_view networkName) {
    return "هل تريد متابعة صفحتنا على " + std::string(networkName) + " والحصول على 3 مساعدات؟";
}

std::string videoOffer(std::string_view hintName) {
    return "هل تريد " + std::string(hintName) + " مقابل مشاهدة فيديو قصير؟";
}

std::string restoredBody(int stars, int level) {
    return "تم استرجاع " + counted(stars, kStars) + " ونقلك إلى المرحلة " + std::to_string(level) +
           "\nاستمتع باللعبة!";
}

std::string notFoundBody(std::string_view serviceName) {
    return "لم يتم إيجاد بيانات تقدمك في " + std::string(serviceName);
}

std::string signInBody(std::string_view serviceName) {
    return "سجّل الدخول إلى " + std::string(serviceName) + " لتحفظ نجومك وإنجازاتك وتقارن نفسك باللاعبين";
}

std::string signedOutError(std::string_view serviceName) {
    return "فشل تسجيل الدخول إلى " + std::string(serviceName) + "\nحاول لاحقًا";
}

std::string leaderboardLine(int rank, std::string_view player, int score) {
    return std::to_string(rank) + ". " + std::string(player) + ": " + counted(score, kStars);
}

// An absent progress means the achievement is complete. A present one is already a percentage and
// its fraction is cut, not rounded: 40.0 reads 40 and 99.9 reads 99, so an unfinished achievement
// does not show 100.
std::string achievementLine(std::string_view name, std::optional<double> progress) {
    if (!progress) return std::string(name) + ": تم";
    return std::string(name) + ": " + std::to_string(static_cast<int>(*progress)) + "٪";
}

std::string achievementTitle(std::string_view name) {
    static constexpr std::pair<std::string_view, const char*> titles[] = {
        {"journey", "بداية الرحلة"},
        {"packClear", "مجموعة كاملة"},
        {"share", "نشر اللعبة"},
        {"askHelp", "طلب المساعدة"},
        {"manyHints", "مساعدات كثيرة"},
        {"level1Shot", "من أول مرة"},
        {"addicted", "خمسة أيام متتالية"},
        {"courious", "فضولي"},
        {"follower", "متابع"},
        {"gen", "معلومات عامة"},
        {"adb", "أدب"},
        {"tv", "على الشاشة"},
        {"cam", "وراء العدسة"},
        {"map", "خرائط وبلدان"},
        {"sport", "رياضة"},
        {"logo", "شعارات"},
        {"islam", "إسلاميات"},
    };
    for (const auto& [key, title] : titles)
        if (key == name) return title;
    const std::string_view digits = name.substr(std::min<std::size_t>(5, name.size()));
    if (name.starts_with("stars") && !digits.empty() && digits.size() < 5 &&
        digits.find_first_not_of("0123456789") == std::string_view::npos) {
        return keptOnOneLine(counted(std::atoi(std::string(digits).c_str()), kStars));
    }
    return std::string(name);
}

std::string keptOnOneLine(std::string_view text) {
    std::string kept;
    for (const char c : text) kept += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return kept;
}

std::string notBegunLine(const std::vector<std::string>& titles) {
    std::string line = "لم تتحقق بعد: ";
    // The list breaks between names only, never inside one.
    for (std::size_t i = 0; i < titles.size(); ++i) line += (i > 0 ? "، " : "") + keptOnOneLine(titles[i]);
    return line;
}

std::string noAnswerError(std::string_view serviceName) {
    return "لم يصلنا رد من " + std::string(serviceName) + "\nحاول لاحقًا";
}

std::string shareInvitation(std::string_view hashTagsAndLinks) {
    return "انضم إلى " + std::string(hashTagsAndLinks);
}

std::string starsCollected(int stars, std::string_view hashTags) {
    return "جمعت " + counted(stars, kStars) + " في " + std::string(hashTags);
}

std::string storeLinksTail(std::string_view iphoneLink, std::string_view androidLink) {
    return "\nآيفون: " + std::string(iphoneLink) + "\nأندرويد: " + std::string(androidLink);
}

// A path reads left to right inside the Arabic text: each part goes between a left-to-right
// isolate and its end (U+2066, U+2069), so its leading "/" stays in front. The folder and the
// file name take a line each, so that wrapping never cuts the name in two.
namespace {
std::string pathLines(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "\u2066" + std::string(path) + "\u2069";
    return "\u2066" + std::string(path.substr(0, slash + 1)) + "\u2069\n\u2066" + std::string(path.substr(slash + 1)) +
           "\u2069";
}
}  // namespace

std::string pictureToAttach(std::string_view path) { return "أرفق الصورة المحفوظة في:\n" + pathLines(path); }

std::string textSavedIn(std::string_view path) { return "النص محفوظ في:\n" + pathLines(path); }

std::string singleGameName(std::string_view name) { return "لعبة " + std::string(name); }

std::string pictureReminder(std::string_view title) {
    return "في الصورة: «" + std::string(title) + "» الحل هو: ";
}

// The ellipsis is added whatever is passed in, even when the text is a whole question.
std::string questionReminder(std::string_view questionStart) {
    return "«" + std::string(questionStart) + "…» الحل هو: ";
}

std::vector<std::string> all() {
    std::vector<std::string> texts{
        ok,
        great,
        yes,
        no,
        back,
        next,
        packsTitle,
        houseVideoTitle,
        getHintsTitle,
        getHintsFollow,
        getHintsVideo,
        getHintsNothing,
        getHintsOfferwall,
        getHintsShare,
        getHintsShareTitle,
        houseOfferwallTitle,
        houseOfferwallBody,
        instagramName,
        twitterName,
        facebookName,
        connectionTitle,
        connectionBody,
        saveFailed,
        signInOptionalTitle,
        signInOptionalBody,
        packLockedTitle,
        levelLockedTitle,
        levelLockedBody,
        hintsForStarsTitle,
        hintsForStarsBody,
        signInToast,
        bravo,
        newLevelOpened,
        rankLabel,
        hintReveal,
        hintRemove,
        hintShutter,
        hintRadar,
        hintSecondPicture,
        hintColor,
        hintLight,
        hintTellMore,
        revealLabel,
        removeLabel,
        shutterLabel,
        secondPictureLabel,
        equationLabel,
        colorLabel,
        radarLabel,
        lightLabel,
        tellMoreLabel,
        freeHelpTitle,
        shareOffer,
        levelTitle(101),
        followOffer(facebookName),
        shareInvitation("#تلوان"),
        askForHelp,
        starsCardTitle,
        starsCardCollected,
        starsCardShare,
        starsCardIn,
        starsCollected(10, "#تلوان"),
        starsCollected(11, "#تلوان"),
        storeLinksTail("https://a.example", "https://b.example"),
        pictureToAttach("/home/player/Q.png"),
        textCopied,
        textSavedIn("/home/player/text.txt"),
        settingsTitle,
        soundLabel,
        followRow,
        sendGameRow,
        restoreRow,
        restoreIntroTitle,
        restoreIntroBody,
        agree,
        pleaseWait,
        restoringBody,
        cancel,
        errorTitle,
        restoredTitle,
        unchangedTitle,
        unchangedBody,
        notFoundTitle,
        notFoundBody("Google Play"),
        gameNetworkTitle,
        signIn,
        leaderboardTitle,
        achievementsTitle,
        noAchievements,
        you,
        signInBody(gameNetworkTitle),
        signedOutError("Google Play"),
        leaderboardLine(3, "سارة", 45),
        achievementLine("stars10", std::nullopt),
        achievementLine("stars50", 40.0),
        achievementLine(achievementTitle("stars10"), std::nullopt),
        notBegunLine({achievementTitle("stars20"), achievementTitle("share"), achievementTitle("gen")}),
        noAnswerError(gameNetworkTitle),
        pictureReminder("اسم البلد"),
        questionReminder("عاصمة عربية"),
        ratingTitle,
        ratingBody,
        pushAlertTitle,
        updateTitle,
        updateBody,
        later,
        permissionTitle,
        permissionBody,
        allow,
        houseAdCaption,
        houseAdFromUs,
        houseAdDownload,
        houseAdNotPersonalised,
        houseBannerPlay,
        consentTitle,
        consentBody,
        consentAccept,
        consentRefuse,
    };
    for (int n = 1; n <= static_cast<int>(kPackOrdinals.size()) + 1; ++n) texts.push_back(packName(n));
    texts.push_back(dailyGiftTitle);
    texts.push_back(dailyGiftConfirm);
    for (const int day : {1, 2, 3}) {
        texts.push_back(dailyGiftAmount(day == 3 ? 4 : day));
        texts.push_back(dailyGiftDay(day));
        texts.push_back(dailyGiftFooter(day));
    }
    for (const int n : {1, 2, 3, 10, 11, 99, 100, 103, 111}) {
        texts.push_back(giftLine(n));
        texts.push_back(packLockedBody(n));
        texts.push_back(restoredBody(3 * n, n));
    }
    for (const char* name : {hintReveal, hintRemove, hintShutter, hintRadar, hintSecondPicture, hintColor,
                             hintLight, hintTellMore}) {
        texts.push_back(videoOffer(name));
    }
    for (const char* text : {newsTitle, newVersionTitle, newVersionBody, newsCardNewVersion, newsCardOther})
        texts.push_back(text);
    texts.push_back(gameName);
    texts.push_back(singleGameName("كلمة السر"));
    return texts;
}

}  // namespace uiTexts
