// The desktop analytics client: while analytics is on, every custom event and screen view is
// appended to a JSON-lines file in the documents folder ({"time", "name", "fields"}), kept to a
// size cap with one previous file.
#pragma once

#include <filesystem>

#include "platform/analytics.h"
#include "platform/json_lines_file.h"

namespace platform {

class DesktopAnalytics final : public Analytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr std::size_t defaultCapBytes = 256 * 1024;

    explicit DesktopAnalytics(const std::filesystem::path& documents, std::size_t capBytes = defaultCapBytes);

    void connect(AnalyticsLink link) override;
    void start() override;
    bool report(const std::string& category, const std::string& action, const std::string& label) override;
    void reportOnce(const std::string& action) override;
    bool showScene(const std::string& name) override;
    void hideScene(const std::string&) override {}

private:
    // Starts the client when analytics is on, drops it when off; true when it runs.
    bool ready();
    bool send(const std::string& name, nlohmann::json fields);

    JsonLinesFile file_;
    AnalyticsLink link_;
    bool started_ = false;
    bool warnedWriteFailed_ = false;
};

}  // namespace platform
