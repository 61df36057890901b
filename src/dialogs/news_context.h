// What the news and house ads need from the rest of the game, handed over as one record, and the
// rule for opening a configured link.
#pragma once

#include <filesystem>
#include <string>

class AppConfiguration;
class AppSettings;
class NetworkClock;
class Sounds;

namespace engine {
class Scope;
class Stage;
class UrlOpener;
}  // namespace engine

namespace dialogs {

class CommFollow;

struct NewsContext {
    engine::Stage& stage;
    // The app's scope: the logo outlives every screen.
    engine::Scope& appScope;
    engine::UrlOpener& urls;
    AppSettings& settings;
    const AppConfiguration& configuration;
    const NetworkClock& networkClock;
    const Sounds& sounds;
    CommFollow& follow;
    double releaseNumber;  // the app's own
    float safeAreaTop;
    std::filesystem::path temporary;  // where the promotion picture is downloaded
};

// Opens a configured link; a link switched off ("xxx") or empty opens nothing.
void openLink(engine::UrlOpener& urls, const std::string& link);

}  // namespace dialogs
