#include "config/comm_firebase_config.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace comm {
namespace {

constexpr std::string_view valuesKey = "values";
constexpr std::string_view fetchedAtKey = "fetchedAt";

// The address without its query, which may carry credentials and stays out of the console.
std::string addressForConsole(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// The answer as the worker thread reads it: the values (key → text) or why there are none, and
// one line for each value that is broken JSON.
struct ReadAnswer {
    std::optional<nlohmann::json> values;
    std::string error;
    std::vector<std::string> brokenValues;
};

ReadAnswer readAnswer(const std::string& body) {
    ReadAnswer read;
    const auto fetched = parseJson(body, &read.error);
    if (!fetched || !fetched->is_object()) return read;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& item : fetched->items()) {
        if (item.value().is_null()) continue;
        // The service's values are JSON texts; a value sent as plain JSON stands for its own text.
        const std::string text =
            item.value().is_string() ? item.value().get<std::string>() : encodeJson(item.value());
        std::string problem;
        readRemoteValue(text, nullptr, &problem);
        if (!problem.empty())
            read.brokenValues.push_back("remote config: " + item.key() + " is broken JSON (" + problem +
                                        "); its default is used");
        values[item.key()] = text;
    }
    read.values = std::move(values);
    return read;
}

}  // namespace

std::string FirebaseConfig::chooseUrl(const std::string& commandLineUrl, const AppSettings& settings) {
    return commandLineUrl.empty() ? settings.getText(AppSettings::configUrl) : commandLineUrl;
}

FirebaseConfig::FirebaseConfig(DataSavers& stores, engine::net::Http* http, std::string url, DeviceClock now)
    : store_(stores.open(std::string(storeName))), http_(http), url_(std::move(url)), now_(std::move(now)) {
    // The values steer the game and name the links it opens, so they come over https only
    // (plain http just to this machine, for local testing).
    if (!url_.empty() && !engine::net::isSecureOrLoopback(url_)) {
        engine::console("remote config: " + addressForConsole(url_) +
                        " is not an https address; staying offline");
        url_.clear();
    }
}

void FirebaseConfig::init() {
    if (!online()) {
        engine::debug("remote config: no address, every value is its default");
        return;
    }
    const nlohmann::json kept = store_.get(valuesKey, nlohmann::json::object());
    values_ = nlohmann::json::object();
    if (!kept.is_object()) {
        engine::console("remote config: the kept values are not a map; starting without them");
        return;
    }
    // Broken values were reported when they arrived; they are not read again at every start.
    for (const auto& item : kept.items())
        if (item.value().is_string()) values_[item.key()] = item.value();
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
    // A big answer takes a while to read: the worker does it, not the frame.
    request.prepare = [](engine::net::HttpResponse& response) {
        if (response.ok()) response.prepared = readAnswer(response.body);
    };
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
    const auto* prepared = std::any_cast<ReadAnswer>(&response.prepared);
    const ReadAnswer read = prepared ? *prepared : readAnswer(response.body);
    if (!read.values) {
        engine::console("remote config: the answer of " + from + " is not a JSON map of key to text" +
                        (read.error.empty() ? "" : " (" + read.error + ")") + "; keeping the values we have");
        return;
    }
    values_ = std::move(*read.values);
    store_.set(valuesKey, values_, true);
    store_.set(fetchedAtKey, now_());
    for (const std::string& line : read.brokenValues) engine::console(line);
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
