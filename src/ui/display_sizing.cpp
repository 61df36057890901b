/*
 * Turns the device's pixel shape into a content size with one side fixed to the design, and gives
 * the scale between the two.
 */
#include "ui/display_sizing.h"

#include <algorithm>
#include <cmath>

#include "ui/comm_device.h"

namespace comm {

double DisplayConfig::pixelsPerUnit() const {
    if (contentWidth <= 0 || contentHeight <= 0) return 0;
    // The smaller ratio keeps both sides on screen.
    return std::min(pixelWidth / static_cast<double>(contentWidth),
                    pixelHeight / static_cast<double>(contentHeight));
}

DisplayConfig sizeDisplay(Device& device, bool useMetric) {
    if (device.isAndroid && useMetric) {
        const auto metrics = device.profile().metricsHeight;
        // This must come before the pixel sizes are read below, or the old height would shape the
        // content.
        if (metrics && *metrics > 0) device.updateHeight(*metrics);
    }
    DisplayConfig config;
    config.pixelWidth = device.pixelWidth();
    config.pixelHeight = device.pixelHeight();
    if (config.pixelWidth <= 0 || config.pixelHeight <= 0) return config;  // keeps the design size
    const double aspect = static_cast<double>(config.pixelHeight) / config.pixelWidth;
    const bool bigAndroid =
        device.isAndroid && device.androidHeightInches && *device.androidHeightInches >= 3.9;
    if (device.is_iPad || device.isSimulator || bigAndroid) {
        config.contentHeight = designHeight;
        // For 720 × 1280, 1422 / 1.7778 = 799.875, rounded to 800.
        config.contentWidth = static_cast<float>(std::round(designHeight / aspect));
    } else {
        config.contentWidth = designWidth;
        // For 1125 × 2436, 800 × 2.1653 = 1732.27.
        config.contentHeight = static_cast<float>(designWidth * aspect);
    }
    return config;
}

}  // namespace comm
