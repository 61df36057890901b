#include "engine/input/input_events.h"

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
    return "?";
}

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
