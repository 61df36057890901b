/*
 * Gives each touch phase its lower-case name.
 */
#include "engine/display/touch_events.h"

namespace engine {

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began:
            return "began";
        case TouchPhase::moved:
            return "moved";
        case TouchPhase::ended:
            return "ended";
        case TouchPhase::cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

}  // namespace engine
