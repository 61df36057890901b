// Our remote configuration client: fetches one JSON object of key → text from a configured
// address, keeps the last values in the documents folder between runs, and fetches again only
// when the kept values are older than "ParseTTL" hours. With no address it stays offline and
// every read answers its default.
//
// The kept values are the store "remote_config": "values" → the fetched object (key → text) and
// "fetchedAt" → Unix seconds of the fetch that brought them.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "config/remote_config_source.h"
#include "engine/net/http.h"
#include "storage/app_settings.h"
#include "storage/comm_datasaver.h"
#include "storage/comm_datasavers.h"

namespace comm {

class FirebaseConfig : public RemoteConfigSource {
public:
    static constexpr std::string_view storeName = "remote_config";
    static constexpr std::string_view ttlKey = "ParseTTL";
    static constexpr double defaultTtlHours = 4;
    // Answers bigger than this are refused.
    static constexpr std::size_t maxAnswerBytes = 1024 * 1024;

    using DeviceClock = std::function<std::int64_t()>;  // Unix seconds

    // The address from the command line when given, else the one in the settings, else none.
    static std::string chooseUrl(const std::string& commandLineUrl, const AppSettings& settings);

    // `http` is borrowed and may be null (offline); an empty `url` is offline too.
    FirebaseConfig(DataSavers& stores, engine::net::Http* http, std::string url, DeviceClock now);
    // A fetch under way calls back this very object.
    FirebaseConfig(const FirebaseConfig&) = delete;
    FirebaseConfig& operator=(const FirebaseConfig&) = delete;

    // Takes up the values kept from earlier runs.
    void init();
    // Fetches unless the kept values are younger than "ParseTTL" hours or a fetch is under way.
    // Fetched values replace the kept ones at once; a failed fetch keeps them, with one console
    // line.
    void refresh() override;
    std::string valueText(std::string_view key) const override;
    nlohmann::json getVal(std::string_view key, const nlohmann::json& fallback) const;

    bool online() const { return http_ != nullptr && !url_.empty(); }
    bool fetching() const { return !request_.empty(); }
    // Seconds of the expiry in force: "ParseTTL" hours × 3600.
    std::int64_t expirySeconds() const;

private:
    void answered(const engine::net::HttpResponse& response);

    DataSaver& store_;
    engine::net::Http* http_;
    std::string url_;
    DeviceClock now_;
    nlohmann::json values_ = nlohmann::json::object();
    engine::net::HttpRequestHandle request_;
};

// The start-up step of the remote configuration: `init`, then `refresh`.
void remoteConfSetup(FirebaseConfig& config);

}  // namespace comm
