/*
 * Desktop implementation of the navigation scenes' services. Sign-in, its refresh-on-resume flag
 * and banner loading are forwarded to the platform's objects, while most other operations only
 * write a debug line saying what would happen. The queries return fixed answers: not connected, no
 * promo, no house game. No state is kept between calls beyond the borrowed platform reference, so
 * the order of calls doesn't matter here.
 */
#include "scenes/navigation_services.h"

#include "engine/base/console.h"
#include "platform/services.h"

namespace nav {
namespace {

// Puts one prefix on each message, so these lines are easy to find in the debug output.
void say(const std::string& line) { engine::debug("not built yet: " + line); }

}  // namespace

// Nothing signs in on the desktop yet, so the game network never counts as connected.
bool ConsoleNavigationServices::isConnected() { return false; }
// Forwarded for real, yet isConnected() stays false afterwards, so a scene can't use it to learn
// how the sign-in ended.
void ConsoleNavigationServices::login(bool userInitiated) { platform_.gameNetwork->login(userInitiated); }
void ConsoleNavigationServices::setRefreshOnResume(bool refresh) {
    platform_.gameNetwork->setRefreshOnResume(refresh);
}
void ConsoleNavigationServices::showLeaderboards(const std::string& leaderboardId) {
    say("would show the leaderboard " + leaderboardId);
}
void ConsoleNavigationServices::showAchievements() { say("would show the achievements"); }
// The listener is dropped when this returns and is never called. An empty one, which stops the
// calls, prints nothing.
void ConsoleNavigationServices::setRefuseListener(std::function<void(int)> listener) {
    if (listener) say("would tell the main menu about refused sign-ins");
}
void ConsoleNavigationServices::unlockAchievement(const std::string& name) {
    say("would unlock the achievement " + name);
}
void ConsoleNavigationServices::logoTapped() { say("would count a logo tap for the achievements"); }
// No time of the last showing is kept, so the line is printed on each call and the span appears
// only in its text.
void ConsoleNavigationServices::showFullScreenWithSpan(const std::string& placement, int spanSeconds) {
    say("would show the full-screen placement " + placement + " unless one showed in the last " +
        std::to_string(spanSeconds) + " s");
}
// Reaches the platform's banners, unlike showing and hiding, which only print.
void ConsoleNavigationServices::loadBanner() { platform_.banners->load(); }
void ConsoleNavigationServices::showBanner() { say("would show the banner"); }
void ConsoleNavigationServices::hideBanner() { say("would hide the banner"); }
// The tap callback is unnamed because nothing here runs it. The cast cuts the fraction off, so
// 120.9 prints as 120.
void ConsoleNavigationServices::showNewsLogo(float y, int delayMs, bool onlyWithNews, std::function<void()>) {
    say("would show the news logo " + std::to_string(static_cast<int>(y)) + " units above the bottom after " +
        std::to_string(delayMs) + " ms" + (onlyWithNews ? ", only with news" : ""));
}
void ConsoleNavigationServices::hideNewsLogo() { say("would hide the news logo"); }
void ConsoleNavigationServices::hideNewsLogoIfNoPromo() {
    say("would hide the news logo unless it has news");
}
bool ConsoleNavigationServices::hasPromo() { return false; }
// The house-ad list is empty until it is built, so its rows stay empty.
std::optional<HouseGame> ConsoleNavigationServices::pickHouseGame() { return std::nullopt; }
void ConsoleNavigationServices::showHouseAdPanel(engine::Group&, float, float) {
    say("would show the house-ad panel at the end of the packs");
}
void ConsoleNavigationServices::openStoreLink(const std::string& link) {
    say("would open the store link " + link);
}
void ConsoleNavigationServices::openPromotedGame() { say("would open the store page of the promoted game"); }
void ConsoleNavigationServices::ratingMomentHappened() {
    say("would tell the rating prompt of a rating moment");
}
void ConsoleNavigationServices::shareSheet(const std::string& text) {
    say("would open the share sheet with: " + text);
}
void ConsoleNavigationServices::showScene(const std::string& name) {
    say("would report the screen " + name + " to analytics");
}
// Leaving a screen is silent; only entering one prints a line.
void ConsoleNavigationServices::hideScene(const std::string&) {}
void ConsoleNavigationServices::report(const std::string& category, const std::string& action,
                                       const std::string& label) {
    say("would report the analytics event " + category + " / " + action + " / " + label);
}

}  // namespace nav
