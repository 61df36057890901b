/*
 * Builds the marker name by which a once-only event is remembered.
 */
#include "platform/analytics.h"

namespace platform {

std::string reportOnceMarker(const std::string& action, const std::string& label) {
    // "open" with "menu" gives "report_once open menuanalytics". Changing this format would orphan
    // recorded markers and send their events again.
    return "report_once " + action + (label.empty() ? "" : " " + label) + "analytics";
}

}  // namespace platform
