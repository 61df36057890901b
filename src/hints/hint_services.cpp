/*
 * Stands between the hints and the rest of the game on a build where part of that game is console
 * output. Popups, addresses and the video's load and availability go on to the scene manager, URL
 * opener and rewarded video held by reference, which must therefore outlive this object. The other
 * operations log what was asked or return an empty value, so a hint can call them and carry on.
 */
#include "hints/hint_services.h"

#include "engine/base/console.h"
#include "engine/system/url_opener.h"
#include "platform/ads.h"

void ConsoleHintServices::showPopup(dialogs::PopupOptions options) {
    dialogs::popup::show(scenes_, std::move(options));
}

void ConsoleHintServices::showGetHints(const std::string& method) {
    engine::debug("popup_GetHints: would open with method " + method + " (not built yet)");
}

std::optional<std::string> ConsoleHintServices::getMyNetworkLink() {
    engine::debug("comm_follow: no follow link on this build");
    return std::nullopt;
}

std::optional<std::string> ConsoleHintServices::getMyNetworkName() { return std::nullopt; }

void ConsoleHintServices::openURL(const std::string& url) {
    // A refused address ends here with its reason on the console; just an address without a
    // refusal reaches the opener.
    if (const auto refusal = engine::urlRefusal(url)) {
        engine::console("follow link not opened: " + *refusal);
        return;
    }
    urls_.openURL(url);
}

void ConsoleHintServices::loadVideo() { video_.load(); }

bool ConsoleHintServices::isVideoAvailable() { return video_.isAvailable(); }

void ConsoleHintServices::showVideo() { engine::debug("rewarded video: would show a video (not built yet)"); }

void ConsoleHintServices::unlockAchievement(const std::string& name) {
    engine::debug("Aches: would unlock " + name + " (not built yet)");
}

void ConsoleHintServices::reportOnce(const std::string& name) {
    engine::debug("analytics: would report once " + name);
}

void ConsoleHintServices::report(const std::string& category, const std::string& action,
                                 const std::string& label) {
    engine::debug("analytics: would report " + category + " / " + action + " / " + label);
}
