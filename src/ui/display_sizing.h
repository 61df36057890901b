// The logical drawing surface, settled once before the first scene: its size in content units
// (layouts are designed on 800 × 1422), the screen it is letterboxed into and the frame rate.
#pragma once

#include <optional>

namespace comm {

class Device;

inline constexpr float designWidth = 800;
inline constexpr float designHeight = 1422;

struct DisplayConfig {
    float contentWidth = designWidth;
    float contentHeight = designHeight;
    int pixelWidth = 0;  // the screen, after any correction from the display metrics
    int pixelHeight = 0;
    int fps = 30;

    // The letterbox scale: the content fitted whole inside the screen, aspect kept.
    double pixelsPerUnit() const;
};

// Sizes the display for `device`. On Android with `useMetric` on, a display-metrics height
// above 0 first replaces the screen's height (Device::updateHeight). Tablets, the simulator and
// Android phones of 3.9 inches or more get a content height of 1422; other devices a width
// of 800.
DisplayConfig sizeDisplay(Device& device, bool useMetric);

}  // namespace comm
