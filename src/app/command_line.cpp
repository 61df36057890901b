/*
 * Turns the program's arguments into a CommandLine record, or into an error text for the first
 * thing wrong, and holds the help text. The parser walks the arguments once, splits off a value
 * written after "=", and matches the option against a chain of cases. Two small helpers made for
 * each argument, flag and needValue, settle whether a value is allowed or required. Values are
 * checked here as far as possible, so a bad one is refused before the game starts. The help text
 * is written by hand, apart from the list of devices, and has to be changed together with the
 * parser.
 */
#include "app/command_line.h"

#include <charconv>

#include "dialogs/desktop_game_network.h"
#include "dialogs/share_network.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"
#include "ui/device_profiles.h"

namespace comm {
namespace {

// The limits for each side of the window, both included. The error message is built from these two
// constants, but usage() spells the numbers out and must be changed with them.
constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;

// Splits at the first "x": "450x800" gives 450 and 800. In "450x800x2" the second part is "800x2",
// which isn't a whole number, so the text is refused; so is "450X800", which has no small "x".
std::optional<std::pair<int, int>> windowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int width = 0, height = 0;
    // The number has to fill its whole part, which is why the end of the parse is compared with
    // the end of the text. Blanks, a plus sign, an empty part and a number too big for int all
    // fail; "-5" parses but is below the minimum.
    auto parse = [](std::string_view part, int& value) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= kMinWindowSide &&
               value <= kMaxWindowSide;
    };
    if (!parse(text.substr(0, x), width) || !parse(text.substr(x + 1), height)) return std::nullopt;
    return std::pair{width, height};
}

// The record itself when the value starts with "{", else the file that holds it.
std::variant<nlohmann::json, CommandLineError> launchNotification(const std::string& value) {
    const std::string option = "--launch-notification: ";
    std::string text = value;
    // Reading the first character needs a value that isn't empty, which needValue has made sure
    // of. Text with a blank before the "{" is taken for a file name.
    if (value.front() != '{') {
        std::string error;
        auto read = ioUtils::readSmallFile(value, maxLaunchNotificationBytes, error);
        if (!read) return CommandLineError{option + "cannot read " + value + " (" + error + ")"};
        text = std::move(*read);
    } else if (value.size() > maxLaunchNotificationBytes) {
        // The same limit readSmallFile is given for a file, so both ways of passing the record
        // accept the same size.
        return CommandLineError{option + "bigger than " + std::to_string(maxLaunchNotificationBytes) + " bytes"};
    }
    std::string error;
    auto parsed = comm::parseJson(text, &error);
    if (!parsed) return CommandLineError{option + "not JSON (" + error + ")"};
    // Text given directly starts with "{" and so is a record once it parses; a file can also hold
    // a list or a bare number, and those stop here.
    if (!parsed->is_object()) return CommandLineError{option + "wants a JSON record, like {\"type\": \"remote\", ...}"};
    return std::move(*parsed);
}

}  // namespace

// Expects the arguments without the program's name, which would be refused as an unknown option.
// The first error ends the parse. An option given twice keeps its last value, and --help doesn't
// stop the walk, so a wrong option after it is still reported.
std::variant<CommandLine, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.device = std::string(defaultDeviceProfile);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only: "--data-dir=a=b" becomes the option "--data-dir" with the
        // value "a=b". Short options aren't split, so "-h=1" stays whole and is unknown.
        if (const auto equals = option.find('='); option.starts_with("--") && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        // For options that are simply on: "--verbose=1" is refused instead of being read as a yes
        // or no.
        auto flag = [&](bool& target) -> std::optional<CommandLineError> {
            if (inlineValue) return CommandLineError{option + " takes no value"};
            target = true;
            return std::nullopt;
        };
        std::optional<std::string> value;
        // Takes the value after "=" if there is one, otherwise the next argument, and steps i past
        // it so that the loop doesn't read it as an option. That argument is taken as it stands,
        // even when it begins with a dash, which is what lets "--script -" through. An empty value
        // is refused either way, so the cases below can rely on having text.
        auto needValue = [&]() -> std::optional<CommandLineError> {
            if (inlineValue) {
                value = inlineValue;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return CommandLineError{option + " needs a value"};
            }
            if (value->empty()) return CommandLineError{option + " needs a value"};
            return std::nullopt;
        };

        std::optional<CommandLineError> error;
        if (option == "--help" || option == "-h") {
            error = flag(line.help);
        } else if (option == "--version") {
            error = flag(line.version);
        } else if (option == "--verbose") {
            error = flag(line.verbose);
        } else if (option == "--headless") {
            error = flag(line.headless);
        } else if (option == "--data-dir") {
            // The pattern of the cases with a value: needValue returns nothing on success, so the
            // value is used only then, and an error stays in the variable for the check at the end
            // of the loop.
            if (!(error = needValue())) line.dataDir = *value;
        } else if (option == "--device") {
            if (!(error = needValue())) {
                // Checked now, so that the name stored is one the profile table knows; the message
                // lists the known names.
                if (!findDeviceProfile(*value)) {
                    std::string known;
                    for (const auto& profile : deviceProfiles())
                        known += (known.empty() ? "" : ", ") + profile.name;
                    return CommandLineError{"unknown device '" + *value + "' (known: " + known + ")"};
                }
                line.device = *value;
            }
        } else if (option == "--window") {
            if (!(error = needValue())) {
                line.window = windowSize(*value);
                if (!line.window)
                    return CommandLineError{"--window wants WIDTHxHEIGHT in pixels from " +
                                            std::to_string(kMinWindowSide) + " to " +
                                            std::to_string(kMaxWindowSide) + " each, like 450x800"};
            }
        } else if (option == "--script") {
            if (!(error = needValue())) line.script = *value;
        } else if (option == "--screenshot") {
            if (!(error = needValue())) line.screenshot = *value;
        } else if (option == "--config-url") {
            if (!(error = needValue())) line.configUrl = *value;
        } else if (option == "--clock-url") {
            if (!(error = needValue())) line.clockUrl = *value;
        } else if (option == "--installed-apps") {
            if (!(error = needValue())) {
                std::vector<std::string> unknown;
                // Called only for the names it doesn't recognise; the parsed list is dropped and
                // the text itself is stored. Only the first unknown name is reported.
                dialogs::parseNetworkList(*value, unknown);
                if (!unknown.empty())
                    return CommandLineError{"--installed-apps: '" + unknown.front() +
                                            "' is not facebook, twitter, instagram or whatsapp"};
                line.installedApps = *value;
            }
        } else if (option == "--house-video") {
            if (!(error = needValue())) {
                auto mode = dialogs::parseHouseVideoMode(*value);
                if (!mode) return CommandLineError{"--house-video wants normal, slow, never, fail or early"};
                line.houseVideo = *mode;
            }
        } else if (option == "--video-seconds") {
            if (!(error = needValue())) {
                // At most three characters, all digits, so stoi can neither fail nor overflow.
                // Anything else becomes 0 and is refused with a real 0: "12a" and "1000" are
                // refused, "007" gives 7.
                const bool digits = value->size() <= 3 && value->find_first_not_of("0123456789") == std::string::npos;
                line.videoSeconds = digits ? std::stoi(*value) : 0;
                if (line.videoSeconds < 1) return CommandLineError{"--video-seconds wants a whole number from 1 to 999"};
            }
        } else if (option == "--leaderboard") {
            if (!(error = needValue())) {
                // Parses without exceptions: broken text gives a discarded value, reported as
                // wanting "JSON". Text that parses goes on to seedError, which names what is wrong
                // with its shape, or nothing when it fits.
                nlohmann::json seed = nlohmann::json::parse(*value, nullptr, false);
                const auto wrong = seed.is_discarded() ? std::optional<std::string>("JSON")
                                                       : dialogs::DesktopGameNetwork::seedError(seed);
                if (wrong) return CommandLineError{"--leaderboard wants " + *wrong};
                line.leaderboard = std::move(seed);
            }
        } else if (option == "--house-ads") {
            if (!(error = needValue())) {
                auto modes = dialogs::parseHouseAdModes(*value);
                if (!modes)
                    return CommandLineError{
                        "--house-ads wants FORMAT:MODE pairs, FORMAT fullscreen, banner, video, consent or all, "
                        "MODE normal, fail, slow or never (like all:fail,banner:slow)"};
                line.houseAds = *modes;
            }
        } else if (option == "--ad-consent") {
            if (!(error = needValue())) {
                auto region = dialogs::parseConsentRegion(*value);
                if (!region) return CommandLineError{"--ad-consent wants not-required, required or no-form"};
                line.adConsent = *region;
            }
        } else if (option == "--push-inbox") {
            if (!(error = needValue())) line.pushInbox = *value;
        } else if (option == "--notifier") {
            if (!(error = needValue())) line.notifier = *value;
        } else if (option == "--launch-notification") {
            if (!(error = needValue())) {
                // The result holds either the record or an error that already names the option, so
                // the error is returned unchanged.
                auto record = launchNotification(*value);
                if (auto* refused = std::get_if<CommandLineError>(&record)) return *refused;
                line.launchNotification = std::move(std::get<nlohmann::json>(record));
            }
        } else {
            // Shows the argument as it was typed, with any "=value" part, because option has been
            // cut at the "=".
            return CommandLineError{"unknown option '" + arguments[i] + "' (see --help)"};
        }
        // Catches what flag and needValue reported; the checks on a value's content return their
        // own errors directly.
        if (error) return *error;
    }
    return line;
}

// Options, defaults and limits are written out by hand here, so a change to one in the parser
// needs the same change in this text.
std::string usage() {
    std::string text =
        "usage: tilwan [--data-dir DIR] [--device PROFILE] [--window WxH] [--headless]\n"
        "              [--script FILE] [--screenshot FILE] [--config-url URL] [--clock-url URL]\n"
        "              [--house-video MODE] [--video-seconds N] [--leaderboard JSON]\n"
        "              [--house-ads MODES] [--ad-consent REGION] [--installed-apps LIST]\n"
        "              [--push-inbox FILE] [--notifier PROGRAM] [--launch-notification JSON|FILE]\n"
        "              [--verbose] [--help] [--version]\n"
        "\n"
        "  --data-dir DIR     keep the saves in DIR (default $XDG_DATA_HOME/tilwan or "
        "~/.local/share/tilwan)\n"
        "  --device PROFILE   emulate a device (default simulator)\n"
        "  --window WxH       window size in pixels, 16 to 16384 a side (default: the device's screen\n"
        "                     fitted to the desktop)\n"
        "  --headless         no window: run on the virtual clock as fast as possible\n"
        "  --script FILE      play the commands in FILE; '-' reads them from standard input\n"
        "  --screenshot FILE  write the screen to FILE (PNG) when the run ends\n"
        "  --config-url URL   where the remote configuration is fetched from\n"
        "  --clock-url URL    the web server whose Date header is the network clock\n"
        "  --house-video MODE the desktop's rewarded video: normal, slow (starts late), never (never\n"
        "                     starts), fail (every load fails) or early (can be closed before the\n"
        "                     reward)\n"
        "  --video-seconds N  how long the house video counts down (default 5)\n"
        "  --leaderboard JSON seed the desktop game network: {\"score\": the player's stars,\n"
        "                     \"players\": [{\"name\": ..., \"score\": ...}], \"signedIn\": true}\n"
        "  --house-ads MODES  how the desktop's ads answer their loads, as FORMAT:MODE pairs with\n"
        "                     commas: FORMAT fullscreen, banner, video, consent (the consent form) or\n"
        "                     all; MODE normal, fail, slow (8 s late) or never\n"
        "  --ad-consent REGION\n"
        "                     the player's consent region: not-required (default), required (the\n"
        "                     consent form shows until answered) or no-form\n"
        "  --installed-apps LIST  the social apps that count as installed, such as twitter,whatsapp\n"
        "                     (none for no app; default: the installedApps setting, all four)\n"
        "  --push-inbox FILE  push messages: FILE is read once a second and removed; it holds one\n"
        "                     {\"text\": ..., \"data\": {...}} or a list of them (at most 64 KiB)\n"
        "  --notifier PROGRAM shows the reminders that fall due while the game runs (default\n"
        "                     notify-send; 'none': they show in the game at the next launch)\n"
        "  --launch-notification JSON|FILE\n"
        "                     launch as if from this notification, a record like {\"type\": \"remote\",\n"
        "                     \"custom\": {...}}, given as text or in a file (at most 64 KiB)\n"
        "  --verbose          also print the debug lines (by default only warnings and errors)\n"
        "  --help             this text\n"
        "  --version          the game's version\n"
        "\n"
        "device profiles:\n";
    // Taken from the same table that --device is checked against, so a new profile appears in the
    // help by itself.
    for (const auto& profile : deviceProfiles()) {
        text += "  " + profile.name + std::string(std::max<std::size_t>(2, 16 - profile.name.size()), ' ') +
                profile.description + "\n";
    }
    return text;
}

}  // namespace comm
