/*
 * Derives platform, shape and size facts from a device profile. The constructor sets the flags
 * from the model name and pixel size; the safe area is filled in later, once a display scale is
 * known, and a changed pixel height can still turn the tall flag on.
 */
#include "ui/comm_device.h"

#include <cctype>
#include <charconv>

#include "engine/base/console.h"
#include "engine/base/decimal.h"
#include "ui/display_sizing.h"

namespace comm {

// Walks back from the first comma over the digits before it: "iPhone12,3" gives 12. No comma, no
// digit before it or a number too big for int gives nothing.
std::optional<int> majorModelNumber(std::string_view hardwareId) {
    const auto comma = hardwareId.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::size_t start = comma;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(hardwareId[start - 1]))) --start;
    if (start == comma) return std::nullopt;
    int major = 0;
    auto [end, error] = std::from_chars(hardwareId.data() + start, hardwareId.data() + comma, major);
    if (error != std::errc() || end != hardwareId.data() + comma) return std::nullopt;
    return major;
}

Device::Device(DeviceProfile profile)
    : profile_(std::move(profile)), pixelWidth_(profile_.pixelWidth), pixelHeight_(profile_.pixelHeight) {
    isSimulator = profile_.simulator;
    // The cast keeps the fraction: 1080 by 2160 is exactly 2 and counts as tall, 1080 by 2159 does
    // not.
    isTall = pixelWidth_ > 0 && static_cast<double>(pixelHeight_) / pixelWidth_ >= 2;
    isIphone4Size = pixelWidth_ == 640 && pixelHeight_ == 960;
    const std::string& model = profile_.modelName;
    if (model.starts_with("iP")) {
        isiOS = true;
        is_iPad = model.starts_with("iPad");
        if (!is_iPad) {
            auto major = majorModelNumber(profile_.hardwareId);
            // An id without a readable model number counts as a newer phone.
            isIphoneX = pixelHeight_ == 2436 || !major || *major >= 10;
        }
    } else {
        isAndroid = true;
        if (!isSimulator) androidHeightInches = profile_.physicalHeightInches;
    }
}

double Device::getMyReleaseNumber() const {
    // Answered before parsing, so a simulator's version text does not matter.
    if (isSimulator) return 1;
    const std::string& version = profile_.appVersion;
    const auto number = engine::parseDecimal<double>(version);
    if (!number) {
        engine::console("device: the app version \"" + version + "\" is not a number, release 0 assumed");
        return 0;
    }
    return *number;
}

void Device::calcSafeArea(const DisplayConfig& display) {
    const double pixelsPerUnit = display.pixelsPerUnit();
    // Guards the divisions below; the safe area then keeps its earlier values. At 3 pixels per
    // unit, an inset of 132 pixels becomes 44.
    if (pixelsPerUnit <= 0) return;
    safeAreaTop = static_cast<float>(profile_.safeArea.top / pixelsPerUnit);
    safeAreaBottom = static_cast<float>(profile_.safeArea.bottom / pixelsPerUnit);
}

void Device::updateHeight(int pixels) {
    if (pixels == pixelHeight_) return;
    pixelHeight_ = pixels;
    // The flag is only switched on here, so a later smaller height leaves a tall device tall.
    if (pixelWidth_ > 0 && static_cast<double>(pixels) / pixelWidth_ >= 2) isTall = true;
}

}  // namespace comm
