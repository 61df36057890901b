/*
 * Requests only the headers of a web answer, turns its Date into local time and stores that beside
 * the up-time of the same moment. Later reads add the up-time elapsed since; once the pair is set,
 * no further request is sent.
 */
#include "config/network_clock.h"

#include "engine/base/console.h"

// `configured_` is computed from `url_`, so `url_` must stay declared before it.
NetworkClock::NetworkClock(engine::net::Http& http, engine::EventBus& bus, std::string url, UpTime upTime)
    : http_(http),
      bus_(bus),
      url_(url.empty() ? defaultUrl : std::move(url)),
      configured_(url_ != defaultUrl),
      upTime_(std::move(upTime)) {}

void NetworkClock::sync() {
    if (isSynced() || isSyncing()) return;
    engine::net::HttpRequest request;
    request.url = url_;
    request.headersOnly = true;
    request.limits.totalTimeout = std::chrono::seconds(20);
    request_ = http_.get(std::move(request),
                         [this](const engine::net::HttpResponse& response) { answered(response); });
}

void NetworkClock::answered(const engine::net::HttpResponse& response) {
    // Comes before every return, so no failure leaves the clock looking busy to `sync`.
    request_.release();
    if (!response.received()) {
        const char* line = "NetworkClock: Sync Network error!";
        configured_ ? engine::console(line) : engine::debug(line);
        return;
    }
    const auto dateText = response.header("Date");
    if (!dateText) {
        engine::console("dateString is NIL !!!");
        return;
    }
    const auto utc = comm::DateTimeUtils::parseHttpDate(*dateText);
    if (!utc) {
        engine::console("NetworkClock: the Date header \"" + dateText->substr(0, 80) +
                        "\" is not a web date; the clock stays unsynced");
        return;
    }
    // Stored before the dispatch, so listeners already find the clock synced.
    synced_ = Synced{comm::DateTimeUtils::toLocal(*utc), upTime_()};
    bus_.dispatch(OnClockSynced{synced_->time});
}

std::optional<comm::LocalDateTime> NetworkClock::localTime() const {
    if (!synced_) return std::nullopt;
    // Synced at up-time 5000 and read at 65000, this answers the synced time plus 60 seconds.
    return synced_->time + std::chrono::milliseconds(upTime_() - synced_->upTimeMs);
}
