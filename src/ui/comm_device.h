// The device profile: what kind of device the game runs on (platform flags, screen shape,
// physical size) and the safe area that headers and bottom-anchored layouts keep clear.
// Built once at start-up from what the platform reports.
#pragma once

#include <optional>

#include "storage/device_platform.h"
#include "ui/device_profiles.h"

namespace comm {

struct DisplayConfig;

class Device {
public:
    explicit Device(DeviceProfile profile);

    bool isiOS = false;
    bool isAndroid = false;
    bool is_iPad = false;
    bool isIphoneX = false;
    bool isIphone4Size = false;
    bool isTall = false;
    bool isSimulator = false;
    std::optional<double> androidHeightInches;  // Android outside the simulator only

    // Logical units; 0 until calcSafeArea runs.
    float safeAreaTop = 0;
    float safeAreaBottom = 0;

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const DeviceProfile& profile() const { return profile_; }
    DevicePlatform platform() const { return {isiOS, isSimulator}; }

    // 1 in the simulator; otherwise the app's version read as a number ("4.50" gives 4.5).
    double getMyReleaseNumber() const;
    // Takes the top and bottom safe-area insets, converted to the logical units of `display`.
    void calcSafeArea(const DisplayConfig& display);
    // A different pixel height replaces the screen's for the rest of the run; isTall is set
    // (never cleared) when the new shape is at least twice as high as wide.
    void updateHeight(int pixels);

private:
    DeviceProfile profile_;
    int pixelWidth_;
    int pixelHeight_;
};

// The major model number of an iOS hardware identifier ("iPhone10,3" gives 10): the digits
// right before the comma. Nothing when it cannot be read.
std::optional<int> majorModelNumber(std::string_view hardwareId);

}  // namespace comm
