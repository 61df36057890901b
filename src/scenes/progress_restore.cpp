/*
 * Brings back a player's stars from the score kept by the game network. Control runs from start
 * through an introduction to waitAndSignIn, which shows a waiting dialog and signs in where
 * needed, then to readScore, which asks for the score under a time limit, and to answered, which
 * applies the verdict of judge and reports it in a dialog. Only a restored verdict writes to the
 * stars and settings. The steps are linked by callbacks that capture this object, so it has to
 * live until the last of them has run.
 */
#include "scenes/progress_restore.h"

#include <memory>
#include <utility>

#include "config/app_configuration.h"
#include "config/network_clock.h"
#include "dialogs/popup.h"
#include "engine/anim/easing.h"
#include "engine/base/console.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "model/level_stars.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "storage/app_settings.h"
#include "ui/comm_device.h"
#include "ui/sounds.h"

namespace nav {
namespace {

constexpr float spinnerY = 220;  // below the dialog's top
constexpr float minWaitingTextSize = 24;

void showDialog(GameContext& context, dialogs::PopupOptions options) {
    dialogs::popup::show(context.stage.scenes(), std::move(options));
}

}  // namespace

// Decides without touching any state. With 10 stars here, a saved 14 is restored as 12, a saved 13
// leaves things unchanged, and a saved 3 or less counts as nothing found.
ProgressRestore::Result ProgressRestore::judge(const platform::PlayerScore& answer,
                                               const std::string& leaderboardId, int localTotal) {
    if (answer.errorType) return {Outcome::failed};
    // A score from another leaderboard counts as 0, so it ends as not found and cannot be
    // restored.
    const int saved = answer.leaderboardId == leaderboardId ? answer.score : 0;
    // The result is rounded down to whole levels of three stars. Rounding takes away at most 2 and
    // the lead is at least 4, so a restore still ends at least 2 above the local total.
    if (saved > localTotal + 3) return {Outcome::restored, saved - saved % 3};
    if (saved > 3) return {Outcome::unchanged};
    return {Outcome::notFound};
}

void ProgressRestore::start() {
    dialogs::PopupOptions intro =
        dialogs::okDialog(uiTexts::restoreIntroTitle, uiTexts::restoreIntroBody, uiTexts::agree);
    // Both arguments are ignored, so the flow goes on whichever way the dialog reports its
    // completion.
    intro.onComplete = [this](const std::string&, const engine::TouchEvent&) { waitAndSignIn(); };
    showDialog(context_, std::move(intro));
}

void ProgressRestore::waitAndSignIn() {
    dialogs::PopupOptions waiting = dialogs::okDialog(uiTexts::pleaseWait, "", uiTexts::cancel);
    waiting.silent = true;
    auto spinner = std::make_unique<engine::Image>("res/ui/loading.png");
    spinner->name = "restore_spinner";
    spinner->alpha = 0.8f;
    spinner->y = spinnerY;
    // The popup centres its body where the spinner turns: the text stands between the band
    // and the spinner instead.
    const dialogs::DialogSizes sizes = dialogs::dialogSizes(context_.stage.contentWidth(), std::nullopt);
    // The free strip runs from the lower edge of the band to the upper edge of the spinner, whose
    // y is its centre.
    const float top = static_cast<float>(sizes.bandHeight), bottom = spinnerY - spinner->height() / 2;
    engine::TextStyle style{context_.settings.getText(AppSettings::fontKey), 44,
                            static_cast<float>(sizes.width - sizes.sideMargin), engine::TextAlign::center};
    // Measured with the stage's fonts, as it is not on the stage yet: smaller until it fits.
    while (style.size > minWaitingTextSize &&
           context_.stage.measureText(uiTexts::restoringBody, style).height > bottom - top)
        style.size -= 2;
    auto text = std::make_unique<engine::Text>(uiTexts::restoringBody, style);
    text->name = "restore_waiting_text";
    text->y = (top + bottom) / 2;
    waiting.elements.push_back(std::move(text));
    // Taken before the move below, which leaves `spinner` empty. The animation runs in the app's
    // scope rather than the dialog's, so each update checks that the image is still there.
    engine::Ref<engine::Image> turning(*spinner);
    context_.appScope.animate({.from = 0,
                               .to = 182,
                               .time = 700,
                               .easing = engine::easing::inOutSine,
                               .iterations = 0,
                               .onUpdate =
                                   [turning](double degrees) {
                                       if (engine::Image* image = turning.get())
                                           image->rotation = static_cast<float>(degrees);
                                   }},
                              turning);
    waiting.elements.push_back(std::move(spinner));
    showDialog(context_, std::move(waiting));

    // The waiting dialog is already up at this point, so an answer that comes at once still
    // appears after it.
    platform::GameNetwork& network = *context_.platform.gameNetwork;
    if (context_.device.isAndroid) {
        // A refused or failed sign-in ends it here; the waiting dialog stays until closed.
        if (network.isConnected()) {
            readScore();
        } else {
            network.login(true, context_.appScope.guard([this] { readScore(); }));
        }
        return;
    }
    // Off Android, a network clock that has not synced is taken as having no connection, and the
    // attempt ends before any sign-in.
    if (!context_.networkClock.isSynced()) {
        dialogs::PopupOptions offline =
            dialogs::okDialog(uiTexts::connectionTitle, uiTexts::connectionBody, uiTexts::ok);
        showDialog(context_, std::move(offline));
        return;
    }
    if (network.isConnected()) {
        readScore();
        return;
    }
    // A second pass within the two seconds stops here: the read already scheduled will answer it,
    // and another would bring a second result dialog. The flag is cleared just before that read,
    // so a later attempt can sign in again.
    if (signInPending_) return;
    signInPending_ = true;
    network.login(true);
    // The service's own screen answers when it likes: the score is asked for either way.
    context_.appScope.performWithDelay(2000, [this] {
        signInPending_ = false;
        readScore();
    });
}

void ProgressRestore::readScore() {
    // Taken when the request goes out, so the verdict compares with the total at that moment, not
    // at the answer.
    const int localTotal = context_.levelStars.total();
    // The first of the answer and the time-out decides; the other is ignored.
    auto waiting = std::make_shared<bool>(true);
    context_.platform.gameNetwork->loadLocalPlayerScore(
        context_.configuration.getText(AppConfiguration::leaderBoardId),
        context_.appScope.guard([this, localTotal, waiting](const platform::PlayerScore& answer) {
            if (!std::exchange(*waiting, false)) return;
            answered(answer, localTotal);
        }));
    context_.appScope.performWithDelay(answerTimeoutMs, [this, waiting] {
        if (!std::exchange(*waiting, false)) return;
        engine::console("restore: the game network did not answer the score read");
        showDialog(context_, dialogs::okDialog(uiTexts::errorTitle,
                                               uiTexts::noAnswerError(context_.platform.gameNetwork->serviceName()),
                                               uiTexts::ok));
    });
}

// Each outcome only prepares its dialog, and the single call at the end shows it. The leaderboard
// id is the same configuration entry the request used, so an answer for the requested board passes
// the check in judge.
void ProgressRestore::answered(const platform::PlayerScore& answer, int localTotal) {
    const Result result =
        judge(answer, context_.configuration.getText(AppConfiguration::leaderBoardId), localTotal);
    dialogs::PopupOptions dialog;
    switch (result.outcome) {
        case Outcome::failed:
            dialog = dialogs::okDialog(uiTexts::errorTitle, answer.errorType.value_or(""),
                                       uiTexts::ok);
            break;
        case Outcome::restored: {
            // The stars are filled in first because that call returns the level the settings and
            // the message need.
            const int level = context_.levelStars.fillLevels(result.stars);
            // The restored level wins even over a higher one: the player asked for this.
            context_.settings.set(AppSettings::maxSolvedLevelKey, level);
            dialog = dialogs::okDialog(uiTexts::restoredTitle, uiTexts::restoredBody(result.stars, level),
                                       uiTexts::great);
            dialog.sound = context_.sounds.groupOpened;
            break;
        }
        case Outcome::unchanged:
            dialog = dialogs::okDialog(uiTexts::unchangedTitle, uiTexts::unchangedBody, uiTexts::ok);
            break;
        case Outcome::notFound:
            dialog = dialogs::okDialog(uiTexts::notFoundTitle,
                                       uiTexts::notFoundBody(context_.platform.gameNetwork->serviceName()),
                                       uiTexts::ok);
            break;
    }
    showDialog(context_, std::move(dialog));
}

}  // namespace nav
