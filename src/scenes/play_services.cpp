/*
 * Desktop implementation of the board and puzzle screens' services, which turns most operations
 * into debug lines. The one lasting effect is in reportOnce, which reads and writes markers in the
 * borrowed event recorder. Queries either return a fixed false or, for the player's rank, never
 * answer, so the screens must work without a result.
 */
#include "scenes/play_services.h"

#include "engine/base/console.h"
#include "storage/comm_event_recorder.h"

namespace play {
namespace {

// Puts one prefix on each message, so that simulated operations stand out in the debug output.
void say(const std::string& line) { engine::debug("not built yet: " + line); }

}  // namespace

void ConsolePlayServices::showScene(const std::string& name) {
    say("would report the screen " + name + " to analytics");
}
// Leaving a screen is silent; only entering one prints a line.
void ConsolePlayServices::hideScene(const std::string&) {}
void ConsolePlayServices::report(const std::string& category, const std::string& action,
                                 const std::string& label) {
    say("would report the analytics event " + category + " / " + action + " / " + label);
}
// The prefix keeps these markers apart from other events in the same recorder: "install" is stored
// as "reportOnce_install". Changing it would make events already reported count as new.
void ConsolePlayServices::reportOnce(const std::string& name) {
    const std::string marker = "reportOnce_" + name;
    if (eventRecorder_.hasOccured(marker)) return;
    eventRecorder_.record(marker);
    say("would report the analytics event " + name + " (once)");
}
// Nothing signs in on the desktop yet, so the game network never counts as connected.
bool ConsolePlayServices::isConnected() { return false; }
void ConsolePlayServices::setHighScore(const std::string& boardId, int score) {
    say("would submit the score " + std::to_string(score) + " to the leaderboard " + boardId);
}
// The callback is unnamed and never called, so a caller must not hold anything back until the rank
// arrives.
void ConsolePlayServices::loadLocalPlayerScore(const std::string& boardId,
                                               std::function<void(std::optional<int>, int)>) {
    say("would ask the leaderboard " + boardId + " for the player's rank");
}
void ConsolePlayServices::updateStars(int total) {
    say("would update the star achievements with " + std::to_string(total) + " stars");
}
void ConsolePlayServices::allQuestionsSolved(int level) {
    say("would count level " + std::to_string(level) + " as fully solved for the achievements");
}
// The fixed false means that no opening counts as the first one for the caller, whatever the level
// or clue.
bool ConsolePlayServices::questionOpened(int level, const std::string& clueId) {
    say("would count the opening of " + clueId + " on level " + std::to_string(level) +
        " for the achievements");
    return false;
}
void ConsolePlayServices::firstOpenSolved(const std::string& type) {
    say("would credit a first-open solve of the type " + type);
}
void ConsolePlayServices::cancelNotification() { say("would cancel the pending local notifications"); }
// Prints the delay in seconds, so a reminder after 3 days reads 259200 s. Badge and sound are left
// out of the line.
void ConsolePlayServices::scheduleNotification(const LocalNotification& notification) {
    say("would schedule a local notification in " + std::to_string(notification.afterSeconds) +
        " s: " + notification.text);
}
// No time of the last showing is kept, so each call prints, however close together they come.
void ConsolePlayServices::showFullScreenWithSpan(const std::string& placement, int spanSeconds) {
    say("would show the full-screen placement " + placement + " unless one showed in the last " +
        std::to_string(spanSeconds) + " s");
}
void ConsolePlayServices::hideBanner() { say("would hide the banner"); }
void ConsolePlayServices::loadRewardedVideo() { say("would load a rewarded video"); }
// Nothing is added to the parent group. Of the banner's settings only the height is printed, cut
// to a whole number, so the default reads "450 high".
void ConsolePlayServices::showHouseAdBanner(engine::Group&, const HouseAdBanner& banner) {
    say("would show the house-ad banner " + std::to_string(static_cast<int>(banner.height)) + " high");
}

}  // namespace play
