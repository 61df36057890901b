// The two facts about the device that built-in defaults depend on. The app shell fills it from
// its device profile; storage and configuration take it as a plain value.
#pragma once

namespace comm {

struct DevicePlatform {
    bool isiOS = false;  // every other device is Android
    bool isSimulator = false;
    bool isAndroid() const { return !isiOS; }

    static DevicePlatform iOS() { return {true, false}; }
    static DevicePlatform android() { return {false, false}; }
};

}  // namespace comm
