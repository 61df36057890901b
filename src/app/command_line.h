// The game's command line: which device to emulate, where saves live, window or headless,
// the automation script and screenshot, and the addresses of the online services.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "dialogs/house_ad_sdk.h"

namespace comm {

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::string device;  // a device profile's name
    std::optional<std::pair<int, int>> window;
    bool headless = false;
    std::optional<std::string> script;      // a file, or "-" for standard input
    std::optional<std::string> screenshot;  // written when the run ends
    std::optional<std::string> configUrl;
    std::optional<std::string> clockUrl;
    // The social network apps that count as installed on the desktop, separated by commas.
    std::optional<std::string> installedApps;
    // How the desktop's house video behaves, and how long it counts down.
    dialogs::HouseVideoMode houseVideo = dialogs::HouseVideoMode::normal;
    int videoSeconds = 5;
    // Seeds the desktop game network's store (its form: DesktopGameNetwork::seed).
    std::optional<nlohmann::json> leaderboard;
    // How each format of the desktop's ads answers, and the consent region it plays.
    dialogs::HouseAdModes houseAds{};
    dialogs::ConsentRegion adConsent = dialogs::ConsentRegion::notRequired;
    // The desktop's notifications: the push messages' inbox, the program that shows reminders
    // ("none" for none), and the notification record the game is launched from.
    std::optional<std::filesystem::path> pushInbox;
    std::optional<std::string> notifier;
    std::optional<nlohmann::json> launchNotification;
    bool verbose = false;  // debug lines on the console too
    bool help = false;
    bool version = false;
};

inline constexpr std::size_t maxLaunchNotificationBytes = 64 * 1024;

struct CommandLineError {
    std::string message;
};

// Options take their value as the next argument or after "=" ("--device=ipad"). An unknown
// option, a missing value, a bad --window size, an unknown --device or a --launch-notification
// that is not a JSON record (given as text or as a file of at most maxLaunchNotificationBytes)
// is an error.
std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
std::string usage();

}  // namespace comm
