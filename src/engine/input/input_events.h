// The events the platform layer hands the engine: fingers and the mouse, keys, and the app's
// launch/resume/suspend. Mouse, finger, keyboard and window events become these; coordinates
// are content units. What display objects receive from a touch is in touch_events.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/touch_events.h"

namespace engine {

// What the platform reports: one finger (or the mouse, id 0) at a point.
struct TouchInput {
    TouchPhase phase = TouchPhase::began;
    float x = 0;
    float y = 0;
    int id = 0;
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
