// What a display object's touch and tap listeners receive. Coordinates are content units.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };
std::string_view touchPhaseName(TouchPhase phase);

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

}  // namespace engine
