// Every Arabic text of the interface, in one place so that the copy is edited and checked as a
// whole: fixed texts as constants, texts with a number or a name as functions that also get the
// Arabic number agreement right. Category titles and clue texts are content, not here.
#pragma once

#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace uiTexts {

// Buttons and headers.
inline constexpr const char* ok = "حسنًا";
inline constexpr const char* great = "رائع!";
inline constexpr const char* yes = "نعم";
inline constexpr const char* no = "لا";
inline constexpr const char* back = "رجوع";
inline constexpr const char* next = "التالي";
inline constexpr const char* packsTitle = "المجموعات";

// The house video of the desktop ad service.
inline constexpr const char* houseVideoTitle = "العب تلوان وتحدَّ معلوماتك!";

// The desktop ad service's full-screen ad, its banner and its consent form.
inline constexpr const char* houseAdCaption = "إعلان";
inline constexpr const char* houseAdFromUs = "من ألعابنا";
inline constexpr const char* houseAdDownload = "حمّل اللعبة";
inline constexpr const char* houseAdNotPersonalised = "إعلان غير مخصّص";
inline constexpr const char* houseBannerPlay = "العب الآن";
inline constexpr const char* consentTitle = "خصوصيتك تهمّنا";
inline constexpr const char* consentBody =
    "الإعلانات تُبقي اللعبة مجانية. هل توافق على استخدام بيانات جهازك لتخصيص الإعلانات التي تراها؟ "
    "إن لم توافق فسترى إعلانات غير مخصّصة.";
inline constexpr const char* consentAccept = "موافق";
inline constexpr const char* consentRefuse = "لا أوافق";

// The get-hints dialog.
inline constexpr const char* getHintsTitle = "أضف مساعدات";
inline constexpr const char* getHintsFollow = "تابعنا واحصل على 3 مساعدات";
inline constexpr const char* getHintsVideo = "شاهد فيديو واحصل على مساعدة";
inline constexpr const char* getHintsNothing = "غير متوفرة الآن، حاول لاحقًا!";
inline constexpr const char* getHintsOfferwall = "حمّل تطبيقًا واحصل على مساعدات";
inline constexpr const char* getHintsShare = "انشر اللعبة واحصل على 3 مساعدات";
inline constexpr const char* getHintsShareTitle = "انشر واحصل على مساعدات";

// The desktop's house offerwall.
inline constexpr const char* houseOfferwallTitle = "عروض التطبيقات";
inline constexpr const char* houseOfferwallBody = "لا يوجد الآن عرض يناسب جهازك،\nحاول لاحقًا!";

// The networks the game can be followed on, as the follow offer names them.
inline constexpr const char* instagramName = "إنستغرام";
inline constexpr const char* twitterName = "تويتر";
inline constexpr const char* facebookName = "فيسبوك";

// The daily gift.
inline constexpr const char* dailyGiftTitle = "الجائزة اليومية";
inline constexpr const char* dailyGiftConfirm = "رائع";
// A gift tile's amount on two lines, "2 ×" over the noun, and its label "يوم 2".
std::string dailyGiftAmount(int coins);
std::string dailyGiftDay(int day);
// "عُد غدًا لتحصل على المزيد" with tomorrow's gift: 2 after the first day, 4 after the others.
std::string dailyGiftFooter(int level);

// The main menu.
inline constexpr const char* connectionTitle = "تعذّر الاتصال";
inline constexpr const char* connectionBody = "تحقق من اتصالك بالإنترنت ثم حاول مرة أخرى!";
inline constexpr const char* signInOptionalTitle = "تسجيل الدخول غير إلزامي!";
inline constexpr const char* signInOptionalBody =
    "لكنه يمنحك ميزات إضافية، وسنعرض عليك تسجيل الدخول مرة أخرى لاحقًا.";

// Packs and levels.
inline constexpr const char* packLockedTitle = "المجموعة مغلقة";
inline constexpr const char* levelLockedTitle = "المرحلة مغلقة";
inline constexpr const char* levelLockedBody = "عليك حل المراحل السابقة!";
inline constexpr const char* hintsForStarsTitle = "مبروك!";
inline constexpr const char* hintsForStarsBody =
    "حصلت على مساعدات!\nفي كل مرة تحل فيها اللغز كاملًا تحصل على مساعدة واحدة أو أكثر!";
inline constexpr const char* signInToast = "سجّل الدخول إلى شبكة الألعاب لتفتح ميزات جديدة في اللعبة";

// The level completion.
inline constexpr const char* bravo = "أحسنت!";
inline constexpr const char* newLevelOpened = "تم فتح مرحلة جديدة!";
inline constexpr const char* rankLabel = "مرتبتك بين اللاعبين:";

// Hints: the names (a dialog title, and the object of "هل تريد …") and the button labels.
inline constexpr const char* hintReveal = "كشف حرف";
inline constexpr const char* hintRemove = "حذف أحرف";
inline constexpr const char* hintShutter = "توسيع العدسة";
inline constexpr const char* hintRadar = "تشغيل الرادار وكشف المنطقة";
inline constexpr const char* hintSecondPicture = "كشف الصورة الحقيقية";
inline constexpr const char* hintColor = "تلوين العلم";
inline constexpr const char* hintLight = "إضافة إضاءة";
inline constexpr const char* hintTellMore = "معرفة المزيد";

inline constexpr const char* revealLabel = "اكشف حرفًا";
inline constexpr const char* removeLabel = "احذف حرفًا";
inline constexpr const char* shutterLabel = "وسّع العدسة";
inline constexpr const char* secondPictureLabel = "اكشف الصورة";
inline constexpr const char* equationLabel = "حل المعادلة";
inline constexpr const char* colorLabel = "لوّن العلم";
inline constexpr const char* radarLabel = "اكشف المنطقة";
inline constexpr const char* lightLabel = "أضف إضاءة";
inline constexpr const char* tellMoreLabel = "أخبرني المزيد";

inline constexpr const char* freeHelpTitle = "مساعدة مجانية";
inline constexpr const char* shareOffer = "هل تريد الحصول على 3 مساعدات مقابل نشر اللعبة؟";

// The settings panel.
inline constexpr const char* settingsTitle = "الإعدادات";
inline constexpr const char* soundLabel = "الصوت";
inline constexpr const char* followRow = "تابعنا";
inline constexpr const char* sendGameRow = "أرسل اللعبة";
inline constexpr const char* restoreRow = "استرجع تقدمك";

// The progress restore.
inline constexpr const char* restoreIntroTitle = "استعد تقدمك في اللعبة";
inline constexpr const char* restoreIntroBody =
    "إذا كنت قد لعبت تلوان من قبل ووصلت إلى مرحلة متقدمة أكثر فسننقلك إليها";
inline constexpr const char* agree = "موافق!";
inline constexpr const char* pleaseWait = "يرجى الانتظار";
inline constexpr const char* restoringBody = "يتم استرجاع تقدمك في اللعبة";
inline constexpr const char* cancel = "إلغاء";
inline constexpr const char* errorTitle = "حدث خطأ!";
inline constexpr const char* restoredTitle = "مبروك!";
inline constexpr const char* unchangedTitle = "تقدمك لم يتغير!";
inline constexpr const char* unchangedBody = "يبدو أنك في المرحلة المناسبة";
inline constexpr const char* notFoundTitle = "للأسف!";

// The game network of the desktop.
inline constexpr const char* gameNetworkTitle = "شبكة الألعاب";
inline constexpr const char* signIn = "دخول";
inline constexpr const char* leaderboardTitle = "لوحة المتصدرين";
inline constexpr const char* achievementsTitle = "الإنجازات";
inline constexpr const char* noAchievements = "لم تحصل على أي إنجاز بعد";
inline constexpr const char* you = "أنت";

// The news of the maker's logo: the dialogs and the card that slides down.
inline constexpr const char* newsTitle = "أخبار فنارو";
inline constexpr const char* newVersionTitle = "نسخة جديدة";
inline constexpr const char* newVersionBody = "تحديث جديد بانتظارك، حمّله لتحصل على آخر الإضافات والتجديدات";
inline constexpr const char* newsCardNewVersion = "يوجد تحديث للعبة مع ميزات جديدة، حمّله الآن!";
inline constexpr const char* newsCardOther = "هناك خبر من فنارو، اضغط على الأيقونة بالأسفل";

// Shown once when progress cannot be written (a full disk, a read-only folder).
inline constexpr const char* saveFailed = "تعذّر حفظ تقدّمك، سنحاول مرة أخرى";

// "المجموعة الأولى" … "المجموعة العشرون", then "المجموعة 21" and on.
std::string packName(int number);

// "لغز رقم 7".
std::string levelTitle(int levelNum);

// The body of the locked-pack dialog, with the stars the pack asks for.
std::string packLockedBody(int openLimit);

// "(حصلت على 3 مساعدات)" under the completion title; empty for no coins.
std::string giftLine(int coins);

// "تم استرجاع 12 نجمة ونقلك إلى المرحلة 4 …" after a restore.
std::string restoredBody(int stars, int level);
// "لم يتم إيجاد بيانات تقدمك في Google Play".
std::string notFoundBody(std::string_view serviceName);

// The desktop game network's prompt, its error for a signed-out read and its panels' lines.
std::string signInBody(std::string_view serviceName);
std::string signedOutError(std::string_view serviceName);
std::string leaderboardLine(int rank, std::string_view player, int score);
std::string achievementLine(std::string_view name, std::optional<double> progress);
// An achievement's title by its short name (the name itself when it has none); a number and its
// noun are held together ("20 نجمة" never breaks across lines).
std::string achievementTitle(std::string_view name);
// `text` with its blanks made no-break spaces, so that a wrapped line never splits it.
std::string keptOnOneLine(std::string_view text);
// The last line of the achievements view: those not begun, in one list.
std::string notBegunLine(const std::vector<std::string>& titles);
// The restore's error when the game network never answered.
std::string noAnswerError(std::string_view serviceName);

std::string followOffer(std::string_view networkName);
std::string videoOffer(std::string_view hintName);

// The share text of the main menu: the invitation, then the hashtags and links as configured.
std::string shareInvitation(std::string_view hashTagsAndLinks);

// The pieces of the shared texts: the call for help with a clue, the stars card's count
// ("جمعت 10 نجوم في " and the hashtags) and the tail with the two store pages.
inline constexpr const char* askForHelp = "ساعدوني في حل اللغز!";

// The stars card: its title, the line over the count, the share line, and "في" before the game's
// name in the shared picture.
inline constexpr const char* starsCardTitle = "أحسنت!";
inline constexpr const char* starsCardCollected = "جمعت";
inline constexpr const char* starsCardShare = "انشر النتيجة (واحصل على مساعدة)";
inline constexpr const char* starsCardIn = "في";
std::string starsCollected(int stars, std::string_view hashTags);
std::string storeLinksTail(std::string_view iphoneLink, std::string_view androidLink);

// The desktop share service: where the picture to attach was put, the text on the clipboard,
// or in a file when there is no clipboard.
std::string pictureToAttach(std::string_view path);
inline constexpr const char* textCopied = "تم نسخ النص إلى الحافظة";
std::string textSavedIn(std::string_view path);

// The reminder notifications about an unsolved clue: "في الصورة: «…» الحل هو: " for a
// picture, "«…» الحل هو: " with the start of the question for a text.
std::string pictureReminder(std::string_view title);
std::string questionReminder(std::string_view questionStart);

// The rating question at the levels' rating moments.
inline constexpr const char* ratingTitle = "هل أعجبتك اللعبة؟";
inline constexpr const char* ratingBody = "إذا أعجبتك اللعبة، رجاءً ساعدنا\nوقيّمها بخمس نجوم!";

// Notifications: a push message's alert, the update prompt of a new release and the request
// for the permission to notify.
inline constexpr const char* pushAlertTitle = "متقاطعة تلوان!";
inline constexpr const char* updateTitle = "يتوفر تحديث للتطبيق";
inline constexpr const char* updateBody = "يحوي تحسينات وإضافات. هل تريد التحديث الآن؟";
inline constexpr const char* later = "لاحقًا";
inline constexpr const char* permissionTitle = "من بعد إذنك";
inline constexpr const char* permissionBody =
    "بدون إذن ستفوتك أخبار وميزات من اللعبة، ونعدك بألّا نكون مزعجين. رجاءً امنح إذن إرسال الإشعارات "
    "من الإعدادات.";
inline constexpr const char* allow = "السماح";

// The game's name, as its window and its reminders show it, and a house game's name with
// "لعبة " in front.
inline constexpr const char* gameName = "تلوان";
std::string singleGameName(std::string_view name);

// "N نجمة", "N نجوم", "نجمتان"…: a count with its noun as Arabic grammar wants it.
struct CountedNoun {
    const char* one;     // مساعدة
    const char* two;     // مساعدتين (the case the sentence needs)
    const char* plural;  // مساعدات, after 3 to 10
};
std::string counted(int n, const CountedNoun& noun);

// Every text above as the player sees it, the numbered ones at counts that cover each rule.
std::vector<std::string> all();

}  // namespace uiTexts
