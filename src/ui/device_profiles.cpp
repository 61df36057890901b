/*
 * Builds the fixed table of emulated devices and looks entries up by name. The table is made on
 * the first call to either public function and then shared, unchanged, for the rest of the run, so
 * references and pointers into it stay valid.
 */
#include "ui/device_profiles.h"

namespace comm {
namespace {

// Fields not passed here keep the struct's defaults: zero insets, no physical height, platform
// level 0. Callers set the exceptions on the stored entry.
DeviceProfile make(std::string name, std::string model, std::string hardwareId, int width, int height,
                   std::string description) {
    DeviceProfile profile;
    profile.name = std::move(name);
    profile.modelName = std::move(model);
    profile.hardwareId = std::move(hardwareId);
    profile.pixelWidth = width;
    profile.pixelHeight = height;
    profile.description = std::move(description);
    return profile;
}

std::vector<DeviceProfile> makeProfiles() {
    std::vector<DeviceProfile> profiles;
    // A reference from emplace_back holds only until the next append, which may move the entries,
    // so finish each profile before adding another.
    auto& simulator = profiles.emplace_back(
        make("simulator", "Simulator", "", 720, 1280, "the desktop simulator, 720 x 1280 (default)"));
    simulator.simulator = true;

    profiles.push_back(make("iphone-8", "iPhone", "iPhone10,4", 750, 1334, "iPhone 8, 750 x 1334, 4.7\""));
    // Insets are the platform's figures in pixels: iOS points times the screen's scale of 3.
    auto& iphoneX = profiles.emplace_back(make("iphone-x", "iPhone", "iPhone10,3", 1125, 2436,
                                               "iPhone X, 1125 x 2436, 5.8\", notch and home indicator"));
    // 44 points x 3 = 132 pixels; the bottom is 34 x 3 = 102.
    iphoneX.safeArea.top = 132;
    iphoneX.safeArea.bottom = 102;
    profiles.push_back(make("iphone-4", "iPhone", "iPhone3,1", 640, 960, "iPhone 4, 640 x 960, 3.5\""));
    profiles.push_back(make("ipad", "iPad", "iPad7,5", 1536, 2048, "iPad, 1536 x 2048, 9.7\""));

    auto& tall = profiles.emplace_back(make("android-tall", "Android Tall", "", 1080, 2160,
                                            "tall Android phone, 1080 x 2160, 6.0\" (5.37\" high)"));
    // Height from the diagonal: 6.0 x 2160 / sqrt(1080² + 2160²) is about 5.37.
    tall.physicalHeightInches = 5.37;
    tall.androidPlatformLevel = 34;
    auto& android =
        profiles.emplace_back(make("android", "Android", "", 1080, 1794,
                                   "Android phone, 1080 x 1920, 5.0\"; its screen size leaves out the "
                                   "126-pixel navigation bar, its display metrics do not"));
    // Measured over the full 1920 pixels, not the 1794 reported as screen size.
    android.physicalHeightInches = 4.36;
    android.metricsHeight = 1920;
    android.androidPlatformLevel = 33;
    auto& small = profiles.emplace_back(make("android-small", "Android Small", "", 480, 800,
                                             "small Android phone, 480 x 800, 3.7\" (3.17\" high)"));
    small.physicalHeightInches = 3.17;
    small.androidPlatformLevel = 26;
    return profiles;
}

}  // namespace

const std::vector<DeviceProfile>& deviceProfiles() {
    static const std::vector<DeviceProfile> profiles = makeProfiles();
    return profiles;
}

// The match is exact and case-sensitive; an unknown name gives null, so check before
// dereferencing.
const DeviceProfile* findDeviceProfile(std::string_view name) {
    for (const auto& profile : deviceProfiles())
        if (profile.name == name) return &profile;
    return nullptr;
}

}  // namespace comm
