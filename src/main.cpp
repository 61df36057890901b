// Tilwan on the desktop: reads the command line, opens the window (or the headless surface),
// builds the app and plays, by hand or from a script.
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "dialogs/house_ad_sdk.h"
#include "dialogs/house_offerwall_sdk.h"
#include "engine/automation/script.h"
#include "engine/automation/script_runner.h"
#include "engine/base/console.h"
#include "engine/runtime/engine.h"
#include "model/crossword_db.h"
#include "model/ui_texts.h"
#include "platform/services.h"
#include "storage/folder_lock.h"
#include "ui/device_profiles.h"

namespace {

// A headless run without a script lets the first scene settle this long before it ends.
constexpr int settleMs = 1000;
// A headless run waits for web answers (loopback servers in plays) up to this long in all.
constexpr int headlessWebWaitMs = 10000;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = comm::parseCommandLine(arguments);
    // Exit status 2 stands for bad input, a command line or a script; failing to start, through
    // the folder lock or the engine, gives 1.
    if (auto* error = std::get_if<comm::CommandLineError>(&parsed)) {
        std::cerr << "tilwan: " << error->message << '\n';
        return 2;
    }
    // Refers into parsed, which therefore has to stay alive and unchanged for the rest of main.
    const auto& line = std::get<comm::CommandLine>(parsed);
    if (line.help) {
        std::cout << comm::usage();
        return 0;
    }
    if (line.version) {
        std::cout << "tilwan " << comm::appVersion << '\n';
        return 0;
    }

    engine::setVerbose(line.verbose);

    // A bad script stops the run before anything starts.
    std::unique_ptr<engine::ScriptSource> script;
    if (line.script) {
        script = engine::ScriptSource::open(*line.script);
        if (script->error()) {
            std::cerr << "tilwan: " << script->error()->describe() << '\n';
            return 2;
        }
    }

    const comm::DeviceProfile& profile = *comm::findDeviceProfile(line.device);
    engine::EngineOptions options;
    options.headless = line.headless;
    options.headlessWebWaitMs = headlessWebWaitMs;
    options.screenWidth = profile.pixelWidth;
    options.screenHeight = profile.pixelHeight;
    options.windowSize = line.window;
    options.title = uiTexts::gameName;
    // On Linux, /proc/self/exe is a link to the running executable, so locating by it does not
    // depend on the current directory.
    options.folders = engine::Folders::locate(line.dataDir, "/proc/self/exe");
    // One game per data folder: a second copy stops here, before it reads or writes a thing.
    std::string error;
    // Has to stay a named local of main: declared before the engine and the app, it is destroyed
    // after both, so the folder stays locked while they shut down.
    const auto folderLock = comm::FolderLock::take(options.folders.documents, error);
    if (!folderLock) {
        std::cerr << "tilwan: " << error << "; close it first, or give this one another --data-dir\n";
        return 1;
    }
    options.preloadImages = comm::App::firstFrameImages();
    // The database is read and checked while the window opens.
    auto databaseAhead = CrosswordDb::readAhead(options.folders.resources / CrosswordDb::databaseFile);
    auto engine = engine::Engine::create(options, error);
    if (!engine) {
        std::cerr << "tilwan: " << error << '\n';
        return 1;
    }

    // The block ends the app's life while the engine it refers to and the folder lock still exist.
    // The status lives outside it so that it can be returned afterwards.
    int status = 0;
    {
        comm::AppOptions appOptions;
        appOptions.device = profile;
        appOptions.configUrl = line.configUrl;
        appOptions.clockUrl = line.clockUrl;
        appOptions.databaseAhead = std::move(databaseAhead);
        appOptions.leaderboardSeed = line.leaderboard;
        appOptions.installedApps = line.installedApps;
        auto houseAds = std::make_unique<dialogs::HouseAdSdk>(
            engine->stage(), dialogs::HouseAdOptions{.countdownSeconds = line.videoSeconds,
                                                     .mode = line.houseVideo,
                                                     .formats = line.houseAds,
                                                     .consentRegion = line.adConsent,
                                                     .consentFile = engine->folders().documents / "adConsent"});
        // Kept because ownership moves into the services below, while connect can only be called
        // once the app exists. Moving the unique_ptr leaves the object at the same address, so the
        // reference still points to it.
        dialogs::HouseAdSdk& houseAdSdk = *houseAds;
        appOptions.pushInbox = line.pushInbox;
        // The word none becomes an empty string; without the option the field keeps its default
        // from AppOptions.
        if (line.notifier) appOptions.notifier = *line.notifier == "none" ? "" : *line.notifier;
        if (line.launchNotification) appOptions.launchArguments = {{"notification", *line.launchNotification}};
        auto services = platform::Services::desktop(engine->folders().documents, std::move(houseAds), engine->stage());
        services.offerwallSdk = std::make_unique<dialogs::HouseOfferwallSdk>(engine->stage());
        comm::App app(*engine, std::move(appOptions), std::move(services));
        // Closes a circle: the app is built from services that contain this SDK, and the SDK needs
        // the app to pick games and draw their icons. The callbacks hold app and engine by
        // reference and so must not be called after this block, whereas safeAreaBottom is copied
        // now. Connecting before launch has the callbacks in place when the app starts.
        houseAdSdk.connect({.pickGame = [&app] { return app.platform.houseAds->pickHouseGame(); },
                            .addGameIcon = [&app](engine::Group& parent, const platform::HouseGame& game,
                                                  float side) -> engine::DisplayObject& {
                                return app.platform.houseAds->addGameIcon(parent, game, side);
                            },
                            .openLink = [&engine](const std::string& link) { engine->urls().openURL(link); },
                            .safeAreaBottom = app.device.safeAreaBottom});
        engine->launch();
        // A script takes precedence over both other modes, with or without a window, and is the
        // only one that sets the status here.
        if (script) {
            engine::ScriptRunner runner(*engine, std::cout);
            status = runner.run(*script);
        } else if (line.headless) {
            // Counts frame time rather than clock time: with frames of 16 ms the loop runs 63
            // times, the last one starting at 992.
            for (int elapsed = 0; elapsed < settleMs; elapsed += engine->frameMs()) engine->frame();
        } else {
            engine->run();
        }
        // Taken while the app is still alive, so its scene can be captured. A failed capture turns
        // success into 1 but leaves a script's own failure status as it was.
        if (line.screenshot && !engine->captureScreen(*line.screenshot) && status == 0) status = 1;
    }
    return status;
}
