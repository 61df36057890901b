#include "config/comm_firebase_config.h"

#include <cmath>

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace comm {
namespace {

constexpr std::string_view valuesKey = "values";
constexpr std::string_view fetchedAtKey = "fetchedAt";

// The address without its query, which may carry credentials and stays out of the console.
std::string addressForConsole(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

void reportBrokenValues(const nlohmann::json& values) {
    for (const auto& item : values.items()) {
        std::string problem;
        readRemoteValue(item.value().get<std::string>(), nullptr, &problem);
        if (!problem.empty())
            engine::console("remote config: " + item.key() + " is broken JSON (" + problem +
                            "); its default is used");
    }
}

}  // namespace

std::string FirebaseConfig::chooseUrl(const std::string& commandLineUrl, const AppSettings& settings) {
    return commandLineUrl.empty() ? settings.getText(AppSettings::configUrl) : commandLineUrl;
}

FirebaseConfig::FirebaseConfig(DataSavers& stores, engine::net::Http* http, std::string url, DeviceClock now)
    : store_(stores.open(std::string(storeName))), http_(http), url_(std::move(url)), now_(std::move(now)) {}

void FirebaseConfig::init() {
    if (!online()) {
        engine::console("remote config: no address, every value is its default");
        return;
    }
    const nlohmann::json kept = store_.get(valuesKey, nlohmann::json::object());
    values_ = nlohmann::json::object();
    if (!kept.is_object()) {
        engine::console("remote config: the kept values are not a map; starting without them");
        return;
    }
    for (const auto& item : kept.items())
        if (item.value().is_string()) values_[item.key()] = item.value();
    reportBrokenValues(values_);
}

std::int64_t FirebaseConfig::expirySeconds() const {
    const auto hours = numberOf(getVal(ttlKey, defaultTtlHours));
    const double usable = hours && *hours >= 0 && *hours < 1e6 ? *hours : defaultTtlHours;
    return std::llround(usable * 3600);
}

void FirebaseConfig::refresh() {
    if (!online() || fetching()) return;
    if (const auto fetchedAt = intOf(store_.get(fetchedAtKey))) {
        const std::int64_t age = now_() - *fetchedAt;
        // A clock set back makes the age negative; fetching then is the safe answer.
        if (age >= 0 && age < expirySeconds()) return;
    }
    engine::net::HttpRequest request;
    request.url = url_;
    request.limits.maxBytes = maxAnswerBytes;
    request_ = http_->get(std::move(request),
                          [this](const engine::net::HttpResponse& response) { answered(response); });
}

void FirebaseConfig::answered(const engine::net::HttpResponse& response) {
    request_.release();
    const std::string from = addressForConsole(url_);
    if (!response.received()) {
        engine::console("remote config: fetching " + from + " failed (" + response.error +
                        "); keeping the values we have");
        return;
    }
    if (!response.ok()) {
        engine::console("remote config: " + from + " answered " + std::to_string(response.status) +
                        "; keeping the values we have");
        return;
    }
    std::string error;
    const auto fetched = parseJson(response.body, &error);
    if (!fetched || !fetched->is_object()) {
        engine::console("remote config: the answer of " + from + " is not a JSON map of key to text" +
                        (error.empty() ? "" : " (" + error + ")") + "; keeping the values we have");
        return;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& item : fetched->items()) {
        if (item.value().is_null()) continue;
        // The service's values are JSON texts; a value sent as plain JSON stands for its own text.
        values[item.key()] =
            item.value().is_string() ? item.value() : nlohmann::json(encodeJson(item.value()));
    }
    values_ = std::move(values);
    store_.set(valuesKey, values_, true);
    store_.set(fetchedAtKey, now_());
    reportBrokenValues(values_);
}

std::string FirebaseConfig::valueText(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->get<std::string>();
}

nlohmann::json FirebaseConfig::getVal(std::string_view key, const nlohmann::json& fallback) const {
    return comm::getVal(*this, key, fallback);
}

void remoteConfSetup(FirebaseConfig& config) {
    config.init();
    config.refresh();
}

}  // namespace comm
