#include "dialogs/app_rater.h"

#include "config/app_configuration.h"
#include "dialogs/popup.h"
#include "engine/base/console.h"
#include "engine/system/url_opener.h"
#include "model/ui_texts.h"
#include "storage/comm_event_recorder.h"

namespace dialogs {
namespace {

constexpr const char* acceptEvent = "accept rating";
constexpr const char* rejectEvent = "reject rating";
constexpr int laterAnswersAllowed = 3;

}  // namespace

bool isRatingMoment(std::int64_t maxSolvedLevel, std::int64_t askedOn) {
    return maxSolvedLevel % 5 == 0 && askedOn < maxSolvedLevel;
}

bool isStillEligible(std::int64_t accepted, std::int64_t rejected) {
    return accepted == 0 && rejected < laterAnswersAllowed;
}

bool AppRater::ratingMomentHappened() {
    if (!isStillEligible(recorder_.timesOccured(acceptEvent), recorder_.timesOccured(rejectEvent))) return false;
    PopupOptions options;
    options.title = uiTexts::ratingTitle;
    options.text = uiTexts::ratingBody;
    options.positiveImage = ButtonImages{"res/ui/dialog_answer_likev2.png", "res/ui/dialog_answer_likev2_down.png"};
    options.negativeImage = ButtonImages{"res/ui/dialog_answer_later.png", "res/ui/dialog_answer_later_down.png"};
    options.closeable = false;
    // The answer runs on the app's scope, as long as the App lives, and so does this rater.
    options.onComplete = [this](const std::string& button, const engine::TouchEvent&) {
        if (button != "positive") {
            recorder_.record(rejectEvent);
            return;
        }
        // Recorded first: a page that cannot be opened still counts as the player's yes.
        recorder_.record(acceptEvent);
        const std::string page = configuration_.getText(AppConfiguration::appRatingPageKey);
        if (!urls_.openURL(page)) engine::console("rating: the store page could not be opened");
    };
    popup::show(scenes_, std::move(options));
    return true;
}

}  // namespace dialogs
