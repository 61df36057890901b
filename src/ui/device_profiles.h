// The devices the desktop build can emulate with --device: what each one's platform would
// report about itself (model, hardware identifier, screen, physical size, safe-area insets).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comm {

// The game's version, as the stores show it.
inline constexpr const char* appVersion = "1.0";
// The build's version code, which Android reports beside the version.
inline constexpr int appVersionCode = 1;

struct PixelInsets {
    int top = 0, bottom = 0, left = 0, right = 0;
};

struct DeviceProfile {
    std::string name;        // the --device name ("iphone-x")
    std::string modelName;   // what the platform calls the model ("iPhone", "iPad", ...)
    std::string hardwareId;  // "iPhone10,3"; empty where the platform has none
    bool simulator = false;  // the desktop simulator used during development
    int pixelWidth = 0;      // the screen in portrait
    int pixelHeight = 0;
    std::optional<double> physicalHeightInches;  // Android only
    // What Android's display metrics report as the height, when it differs from the screen size
    // (which may leave out the navigation bar that immersive mode hides).
    std::optional<int> metricsHeight;
    PixelInsets safeArea;  // in screen pixels
    std::string appVersion = comm::appVersion;
    int appVersionCode = comm::appVersionCode;
    // The Android platform (API) level; 0 where there is none, the simulator among them.
    int androidPlatformLevel = 0;
    std::string description;  // one line for --help
};

// The emulated devices, the simulator first (it is the default).
const std::vector<DeviceProfile>& deviceProfiles();
const DeviceProfile* findDeviceProfile(std::string_view name);
inline constexpr std::string_view defaultDeviceProfile = "simulator";

}  // namespace comm
