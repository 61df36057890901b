/*
 * Loads and shows full-screen ads by placement name, with the networks' events driving each
 * placement's status. A show that finds nothing ready sets `busy_` and `toShow` and starts a load;
 * the "loaded" event then puts the ad up, and "shown" or a final failure ends the wait. Shows
 * asked for meanwhile are queued or, if immediate, dropped. The recorder holds the times of loads
 * and shows, from which freshness and the span between ads are judged.
 */
#include "ads/fullscreen_ads.h"

#include <algorithm>
#include <utility>

#include "engine/base/console.h"

namespace ads {

FullscreenAds::FullscreenAds(std::vector<Placement> placements, const AppConfiguration& configuration,
                             comm::EventRecorder& recorder, platform::CrashLog& crashLog)
    : placements_(std::move(placements)), configuration_(configuration), recorder_(recorder), crashLog_(crashLog) {
    // Networks are told apart by name, so one that serves several placements is started, paused
    // and resumed once.
    for (const Placement& placement : placements_) {
        for (AdNetwork* network : placement.getNetworks()) {
            const bool known = std::any_of(networks_.begin(), networks_.end(),
                                           [&](AdNetwork* n) { return n->name() == network->name(); });
            if (!known) networks_.push_back(network);
        }
    }
}

void FullscreenAds::load() { freshSeconds_ = configuration_.getInt(AppConfiguration::adsFreshSec); }

void FullscreenAds::start(std::function<void(const std::string&)> onShown) {
    onShown_ = std::move(onShown);
    // The listener goes in before the first loads, so that their events arrive here.
    for (AdNetwork* network : networks_) network->init([this](const platform::AdEvent& event) { onEvent(event); });
    // The screen changes only ever ask for an ad that is loaded already.
    load("enterance");
    load("P1");
}

void FullscreenAds::pause() {
    for (AdNetwork* network : networks_) network->pauseFullscreen();
}

void FullscreenAds::resume() {
    for (AdNetwork* network : networks_) network->resumeFullscreen();
}

const Placement* FullscreenAds::placement(const std::string& name) const {
    auto it = std::find_if(placements_.begin(), placements_.end(), [&](const Placement& p) { return p.name() == name; });
    return it == placements_.end() ? nullptr : &*it;
}

Placement* FullscreenAds::find(const std::string& name) {
    // The cast only takes off the const that `as_const` put on, so both lookups share one search.
    return const_cast<Placement*>(std::as_const(*this).placement(name));
}

Placement* FullscreenAds::findOrSay(const std::string& name) {
    Placement* placement = find(name);
    if (!placement) engine::console("no such placement " + name);
    return placement;
}

// A span of -1 means a loaded ad never goes stale.
bool FullscreenAds::isFresh(const Placement& placement) const {
    return freshSeconds_ == -1 || recorder_.hasOccurredRecently("fullscreenAdLoaded" + placement.name(), freshSeconds_);
}

void FullscreenAds::load(const std::string& name) {
    Placement* placement = findOrSay(name);
    if (!placement) return;
    if (placement->status == "loading" || (placement->status == "loaded" && isFresh(*placement))) return;
    // Earlier failures may have moved the placement along its entries, so a new load starts from
    // the first again.
    placement->moveToFirst();
    const PlacementEntry* entry = placement->getCurrent();
    // A placement the configured networks left empty rests: nothing can load it.
    if (!entry) return;
    entry->network->loadFullscreen(entry->id);
    placement->status = "loading";
}

// The network itself is asked where there is a current entry; the stored status answers only when
// there is none.
std::optional<bool> FullscreenAds::isLoaded(const std::string& name) {
    Placement* placement = findOrSay(name);
    if (!placement) return std::nullopt;
    const PlacementEntry* entry = placement->getCurrent();
    if (!entry) return placement->status == "loaded";
    return entry->network->isloadedFullscreen(entry->id);
}

void FullscreenAds::showCurrent(const Placement& placement) {
    if (const PlacementEntry* entry = placement.getCurrent()) entry->network->showFullscreen(entry->id);
}

void FullscreenAds::show(const std::string& name, bool immediate, bool checkFresh) {
    Placement* placement = findOrSay(name);
    if (!placement) return;
    crashLog_.log("show " + name);
    if (busy_) {
        if (!immediate) queue_.push_back(name);
        return;
    }
    // Nothing could load here, so no event would ever clear `busy_` again.
    if (placement->empty()) return;
    if (placement->status == "loaded") {
        if (!checkFresh || isFresh(*placement)) {
            showCurrent(*placement);
            return;
        }
        // A stale ad is replaced first, even for an immediate show, which then waits for the load.
        // `toShow` is set before `load` because the "loaded" event reads it.
        crashLog_.log("refresh Ad" + name);
        busy_ = true;
        placement->toShow = true;
        load(name);
        return;
    }
    // An immediate show with nothing loaded ends here, without starting a load. Otherwise, if a
    // load is already running, `load` returns at once and that load's event shows the ad.
    if (!immediate) {
        busy_ = true;
        placement->toShow = true;
        load(name);
    }
}

void FullscreenAds::showImmediateWithSpan(const std::string& name, int spanSeconds, bool checkFresh) {
    if (spanSeconds != -1 && recorder_.hasOccurredRecently("fullscreenAdShown", spanSeconds)) return;
    show(name, true, checkFresh);
}

bool FullscreenAds::onBackPressed() {
    return std::any_of(networks_.begin(), networks_.end(), [](AdNetwork* network) { return network->onBackPressed(); });
}

void FullscreenAds::onEvent(const platform::AdEvent& event) {
    engine::debug(std::string(name()) + " fullscreenAdCB called " + event.type + " " + event.provider + " " +
                  event.placement);
    // The event's `placement` is matched against the entries' unit ids, not the placement names,
    // and the first placement holding the unit takes it.
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [&](const Placement& p) { return p.includes(event.placement); });
    if (it == placements_.end()) {
        // It is unknown which load failed, so every status is dropped and each placement can be
        // loaded again.
        if (event.type == "fail") {
            busy_ = false;
            queue_.clear();
            engine::console("placement is null");
            for (Placement& placement : placements_) placement.status.reset();
        }
        return;
    }
    Placement& placement = *it;
    if (event.type == "shown") {
        busy_ = false;
        // Shows still waiting are discarded, so they do not follow straight after this ad.
        queue_.clear();
        placement.status.reset();
        recorder_.record("fullscreenAdShown");
        if (onShown_) onShown_(placement.name());
    } else if (event.type == "fail") {
        // With two entries, the first failure loads the second and leaves `busy_` and `toShow` as
        // they are; the second failure runs out of entries and ends the wait.
        placement.moveToNext();
        if (const PlacementEntry* next = placement.getCurrent()) {
            next->network->loadFullscreen(next->id);
            return;
        }
        placement.status.reset();
        // A show that waited for this load is given up: the next load must not bring the ad
        // up later, away from the screen change that asked for it.
        placement.toShow = false;
        busy_ = false;
        if (!queue_.empty()) {
            // Copied before the erase, which would invalidate a reference to it. This show may set
            // `busy_` again, and the rest of the queue then waits for its outcome.
            const std::string first = queue_.front();
            queue_.erase(queue_.begin());
            show(first, false, false);
        }
    } else if (event.type == "loaded") {
        placement.status = "loaded";
        if (placement.toShow) {
            placement.toShow = false;
            showCurrent(placement);
        } else {
            // Only an ad kept for later gets a load time, the one `isFresh` looks up.
            recorder_.record("fullscreenAdLoaded" + placement.name());
        }
    } else if (event.type == "closed") {
        placement.status = "closed";
        // Recording the close restarts the span: with 60 seconds, an ad shown at 0 and closed at
        // 30 holds back the next until about 90, not 60.
        if (configuration_.getBool(AppConfiguration::adsRecordClose)) recorder_.record("fullscreenAdShown");
        engine::debug("reload " + placement.name());
        load(placement.name());
        if (onAdClosed) onAdClosed(placement);
    }
}

}  // namespace ads
