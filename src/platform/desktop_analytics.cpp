/*
 * Records analytics events in a local file instead of sending them to a service. Reports and
 * screen views all pass through send, which asks ready whether analytics is on and then appends
 * one record. The callbacks given to connect supply the switch, the clock and the once-only
 * markers; until then nothing is recorded.
 */
#include "platform/desktop_analytics.h"

#include "engine/base/console.h"

namespace platform {

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& documents, std::size_t capBytes)
    : file_(documents / fileName, capBytes) {}

void DesktopAnalytics::connect(AnalyticsLink link) { link_ = std::move(link); }

void DesktopAnalytics::start() { ready(); }

bool DesktopAnalytics::ready() {
    if (!link_.enabled || !link_.enabled()) {
        // Switching off clears the flag, so the start line is printed again when analytics comes
        // back on.
        started_ = false;
        return false;
    }
    if (!started_) {
        started_ = true;
        engine::debug("analytics: started, events go to " + file_.path().string());
    }
    return true;
}

bool DesktopAnalytics::send(const std::string& name, nlohmann::json fields) {
    if (!ready()) return false;
    // Without a clock callback the record carries time 0.
    const std::int64_t time = link_.unixSeconds ? link_.unixSeconds() : 0;
    if (file_.append({{"time", time}, {"name", name}, {"fields", std::move(fields)}})) return true;
    // The warning appears once per object, while later events still try to write.
    if (!warnedWriteFailed_) {
        warnedWriteFailed_ = true;
        engine::console("analytics: cannot write " + file_.path().string() + "; events are not recorded");
    }
    return false;
}

bool DesktopAnalytics::report(const std::string& category, const std::string& action,
                              const std::string& label) {
    nlohmann::json fields = {{"category", category}, {"action", action}};
    if (!label.empty()) fields["label"] = label;
    return send("custom_event", std::move(fields));
}

void DesktopAnalytics::reportOnce(const std::string& action) {
    const std::string marker = reportOnceMarker(action);
    if (link_.hasMarker && link_.hasMarker(marker)) return;
    // The marker is recorded only after a successful write, so an event refused while analytics is
    // off, or lost to a failed write, can go out on a later call.
    if (report("report_once", action, "") && link_.recordMarker) link_.recordMarker(marker);
}

bool DesktopAnalytics::showScene(const std::string& name) {
    return send("screen_view", {{"screen_name", name}, {"screen_class", name}});
}

}  // namespace platform
