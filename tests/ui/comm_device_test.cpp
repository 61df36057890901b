/*
 * Checks how a device profile becomes platform and shape flags when a Device is built, and which
 * of them can change later. The model name picks the platform, while the hardware id and pixel
 * size settle the finer iPhone kinds. Later height updates touch the height and tallness, and the
 * release number is worked out from the version text on request.
 */
#include "ui/comm_device.h"

#include <gtest/gtest.h>

#include "engine/base/console.h"

namespace comm {
namespace {

// Always gives a physical height, so a Device without one has dropped it by its own rule.
DeviceProfile profile(const char* model, const char* hardware, int width, int height) {
    DeviceProfile p;
    p.modelName = model;
    p.hardwareId = hardware;
    p.pixelWidth = width;
    p.pixelHeight = height;
    p.physicalHeightInches = 4.5;
    return p;
}

TEST(CommDeviceTest, DetectsThePlatformFromTheModelName) {
    struct Case {
        DeviceProfile profile;
        // Tallness follows the shape and not the X flag: the 750 x 1334 phone without a model
        // number counts as an X but is not tall, while the 1080 x 2160 Pixel is tall and no X.
        bool iOS, iPad, iphoneX, iphone4, tall, android;
    } cases[] = {
        {profile("iPhone", "iPhone9,1", 750, 1334), true, false, false, false, false, false},
        {profile("iPhone", "iPhone10,3", 1125, 2436), true, false, true, false, true, false},
        {profile("iPhone", "iPhone9,3", 1125, 2436), true, false, true, false, true, false},  // by its height
        {profile("iPhone", "iPhone11,8", 828, 1792), true, false, true, false, true, false},  // by its model
        {profile("iPhone", "x86_64", 750, 1334), true, false, true, false, false, false},  // no model number
        {profile("iPhone", "iPhone3,1", 640, 960), true, false, false, true, false, false},
        {profile("iPad", "iPad13,4", 2048, 2732), true, true, false, false, false, false},  // never an X
        {profile("iPod touch", "iPod9,1", 640, 1136), true, false, false, false, false, false},
        {profile("Pixel", "", 1080, 2160), false, false, false, false, true, true},
        {profile("ipad", "", 1536, 2048), false, false, false, false, false, true},  // case counts
    };
    for (const Case& c : cases) {
        Device device(c.profile);
        const std::string what = c.profile.modelName + " " + c.profile.hardwareId;
        EXPECT_EQ(device.isiOS, c.iOS) << what;
        EXPECT_EQ(device.is_iPad, c.iPad) << what;
        EXPECT_EQ(device.isIphoneX, c.iphoneX) << what;
        EXPECT_EQ(device.isIphone4Size, c.iphone4) << what;
        EXPECT_EQ(device.isTall, c.tall) << what;
        // Android is what remains when the name matches no iOS device, which is why lower-case
        // ipad lands here.
        EXPECT_EQ(device.isAndroid, c.android) << what;
        EXPECT_EQ(device.androidHeightInches.has_value(), c.android) << what;
        EXPECT_FALSE(device.isSimulator);
    }
}

TEST(CommDeviceTest, TheSimulatorHasNoPhysicalHeight) {
    DeviceProfile simulator = profile("Simulator", "", 720, 1280);
    simulator.simulator = true;
    Device device(simulator);
    EXPECT_TRUE(device.isSimulator);
    // The simulator still counts as Android, so code that reads the inches must not take isAndroid
    // as proof that they exist.
    EXPECT_TRUE(device.isAndroid);
    EXPECT_FALSE(device.androidHeightInches);
}

TEST(CommDeviceTest, MajorModelNumberIsTheDigitsBeforeTheComma) {
    EXPECT_EQ(majorModelNumber("iPhone10,3"), 10);
    EXPECT_EQ(majorModelNumber("iPhone9,1"), 9);
    EXPECT_EQ(majorModelNumber("iPad7,5"), 7);
    EXPECT_FALSE(majorModelNumber("iPhone"));
    EXPECT_FALSE(majorModelNumber("iPhone,3"));
    EXPECT_FALSE(majorModelNumber(""));
    // The digits are well formed but too large for a 32-bit int, and the result is empty rather
    // than a wrapped number.
    EXPECT_FALSE(majorModelNumber("iPhone99999999999,1"));
}

TEST(CommDeviceTest, UpdateHeightOnlySetsTallness) {
    // The shape is 1800 / 1000 = 1.8, which is not yet tall; 2000 below makes it 2, which is. The
    // later 1500 is only 1.5, but the flag stays while the stored height still follows.
    Device device(profile("Pixel", "", 1000, 1800));
    EXPECT_FALSE(device.isTall);
    device.updateHeight(1800);  // unchanged
    EXPECT_FALSE(device.isTall);
    device.updateHeight(2000);
    EXPECT_TRUE(device.isTall);
    EXPECT_EQ(device.pixelHeight(), 2000);
    device.updateHeight(1500);  // never cleared
    EXPECT_TRUE(device.isTall);
    EXPECT_EQ(device.pixelHeight(), 1500);
}

TEST(CommDeviceTest, ReleaseNumberIsTheVersionReadAsANumber) {
    // A simulator reports 1 whatever its version says, and text that is not one whole number, such
    // as 1.2.3 or nothing, gives 0.
    struct Case {
        const char* version;
        bool simulator;
        double release;
    } cases[] = {
        {"4.50", false, 4.5}, {"7", false, 7}, {"4.50", true, 1}, {"1.2.3", false, 0}, {"", false, 0}};
    for (const Case& c : cases) {
        DeviceProfile p = profile("iPhone", "iPhone10,1", 750, 1334);
        p.appVersion = c.version;
        p.simulator = c.simulator;
        engine::ConsoleCapture console;
        EXPECT_DOUBLE_EQ(Device(p).getMyReleaseNumber(), c.release) << c.version;
    }
}

}  // namespace
}  // namespace comm
