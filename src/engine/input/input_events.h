// The events the engine delivers: touches and taps on display objects, keys and the app's
// launch/resume/suspend. The platform layer turns mouse, finger, keyboard and window events
// into these; coordinates are content units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };
std::string_view touchPhaseName(TouchPhase phase);

// What the platform reports: one finger (or the mouse, id 0) at a point.
struct TouchInput {
    TouchPhase phase = TouchPhase::began;
    float x = 0;
    float y = 0;
    int id = 0;
};

// What a touch listener receives. `target` is the object whose listener is called (the
// focused object while focus is set); it stays valid for the whole call, even when the
// listener removes it.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    float x = 0;
    float y = 0;
    float xStart = 0;  // where this touch began
    float yStart = 0;
    int id = 0;
    std::int64_t time = 0;  // clock milliseconds
    DisplayObject* target = nullptr;
};

// A touch that ended close to where it began, on an object that was under both points.
struct TapEvent {
    float x = 0;
    float y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

enum class KeyPhase { down, up };

// keyName is "back" for the Android back key and Escape; otherwise the platform's lower-case
// name of the key ("a", "return", "space"...).
struct KeyEvent {
    std::string keyName{};
    KeyPhase phase = KeyPhase::down;
    bool shift = false;  // a Shift key was held
};

enum class AppEventType { launch, resume, suspend };
std::string_view appEventName(AppEventType type);  // "launch", "resume", "suspend"

struct AppEvent {
    AppEventType type = AppEventType::launch;
};

}  // namespace engine
