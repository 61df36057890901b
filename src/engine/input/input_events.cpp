/*
 * Gives each app event type its lower-case name, or "?" for a value outside the enum.
 */
#include "engine/input/input_events.h"

namespace engine {

std::string_view appEventName(AppEventType type) {
    switch (type) {
        case AppEventType::launch:
            return "launch";
        case AppEventType::resume:
            return "resume";
        case AppEventType::suspend:
            return "suspend";
    }
    return "?";
}

}  // namespace engine
