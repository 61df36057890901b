/*
 * Checks how a device's pixel size is turned into the content size the game is laid out in. Sizing
 * may first replace the device's height with the one from the display metrics, so it changes the
 * Device it is given as well as returning a configuration. The safe area is a later step that
 * needs this configuration to convert pixels to units.
 */
#include "ui/display_sizing.h"

#include <gtest/gtest.h>

#include "ui/comm_device.h"
#include "ui/device_profiles.h"

namespace comm {
namespace {

// A model starting with a small i gets an iPhone hardware id, and others get none. Leaving out
// inches makes a device of unknown physical size.
DeviceProfile screen(const char* model, int width, int height, std::optional<double> inches = std::nullopt) {
    DeviceProfile profile;
    profile.modelName = model;
    profile.hardwareId = model[0] == 'i' ? "iPhone12,1" : "";
    profile.pixelWidth = width;
    profile.pixelHeight = height;
    profile.physicalHeightInches = inches;
    return profile;
}

TEST(DisplaySizingTest, ContentSizeFollowsTheDeviceKindAndShape) {
    struct Case {
        const char* what;
        DeviceProfile profile;
        // Two sizings appear for the same 2:1 screen: a fixed height of 1422 gives a width of 1422
        // / 2 = 711, and a fixed width of 800 gives a height of 800 x 2 = 1600.
        float width, height;
    } cases[] = {
        {"Android 2:1 of 3.9 inches or more", screen("Pixel", 1080, 2160, 5.37), 711, 1422},
        {"Android at exactly 3.9 inches", screen("Pixel", 1080, 2160, 3.9), 711, 1422},
        {"iPhone of the same shape", screen("iPhone", 1080, 2160), 800, 1600},
        {"small Android", screen("Small", 480, 800, 3.17), 800, 800 * 800 / 480.f},
        {"Android without a physical size", screen("Other", 1080, 2160), 800, 1600},
        {"iPad: 1066.5 rounds up", *findDeviceProfile("ipad"), 1067, 1422},
        {"iPhone X", *findDeviceProfile("iphone-x"), 800, 800 * 2436 / 1125.f},
        {"iPhone 8", *findDeviceProfile("iphone-8"), 800, 800 * 1334 / 750.f},
        {"the simulator", *findDeviceProfile("simulator"), 800, 1422},
        {"tall Android profile", *findDeviceProfile("android-tall"), 711, 1422},
    };
    for (Case& c : cases) {
        // Built anew for each case because sizing can alter the device's height.
        Device device(c.profile);
        const DisplayConfig display = sizeDisplay(device, true);
        EXPECT_FLOAT_EQ(display.contentWidth, c.width) << c.what;
        EXPECT_FLOAT_EQ(display.contentHeight, c.height) << c.what;
        EXPECT_EQ(display.fps, 30);
    }
}

TEST(DisplaySizingTest, AndroidDisplayMetricsReplaceTheHeightWhenAskedTo) {
    DeviceProfile profile = *findDeviceProfile("android");  // 1080 × 1794, metrics say 1920
    {
        Device device(profile);
        const DisplayConfig display = sizeDisplay(device, true);
        EXPECT_EQ(device.pixelHeight(), 1920);
        EXPECT_FLOAT_EQ(display.contentWidth, 800);  // 1422 / (1920 / 1080) = 799.875
    }
    {
        Device device(profile);
        const DisplayConfig display = sizeDisplay(device, false);
        EXPECT_EQ(device.pixelHeight(), 1794);
        // 1422 / (1794 / 1080) is about 856.05, rounded to a whole unit.
        EXPECT_FLOAT_EQ(display.contentWidth, 856);
    }
    // Absent, zero and negative metrics are all ignored and the profile's own height stays.
    for (std::optional<int> metrics : {std::optional<int>(), std::optional<int>(0), std::optional<int>(-5)}) {
        profile.metricsHeight = metrics;
        Device device(profile);
        // Called for its effect on the device, so the returned configuration is dropped.
        sizeDisplay(device, true);
        EXPECT_EQ(device.pixelHeight(), 1794);
    }
    // iOS has no display metrics to read.
    DeviceProfile iphone = screen("iPhone", 750, 1334);
    iphone.metricsHeight = 2000;
    Device device(iphone);
    sizeDisplay(device, true);
    EXPECT_EQ(device.pixelHeight(), 1334);
}

TEST(DisplaySizingTest, SafeAreaIsInContentUnits) {
    Device device(*findDeviceProfile("iphone-x"));
    // The insets stay zero until calcSafeArea runs, and it can run only after sizing.
    EXPECT_EQ(device.safeAreaTop, 0);
    const DisplayConfig display = sizeDisplay(device, true);
    device.calcSafeArea(display);
    // 1125 pixels over 800 units: 1.40625 pixels a unit.
    EXPECT_NEAR(device.safeAreaTop, 132 / 1.40625, 1e-3);
    // The bottom comes to about 72.5 units and the top above to about 93.9.
    EXPECT_NEAR(device.safeAreaBottom, 102 / 1.40625, 1e-3);
}

}  // namespace
}  // namespace comm
