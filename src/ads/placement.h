// A full-screen placement: a named slot with an ordered list of (network, ad unit) entries,
// tried in turn until one loads; and the table of the game's placements.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_network.h"

namespace ads {

struct PlacementEntry {
    AdNetwork* network = nullptr;
    std::string id;
};

class Placement {
public:
    Placement(std::string name, std::vector<std::pair<AdNetwork*, std::string>> entries);

    const std::string& name() const { return name_; }
    // The entry in use, or nothing once the list is walked to its end (or is empty).
    const PlacementEntry* getCurrent() const;
    void moveToNext() { ++index_; }
    void moveToFirst() { index_ = 1; }
    bool includes(const std::string& unit) const;
    std::vector<AdNetwork*> getNetworks() const;
    bool empty() const { return interstitials_.empty(); }

    // Nothing, "loading", "loaded" or "closed".
    std::optional<std::string> status;
    // Show as soon as the current load completes.
    bool toShow = false;

private:
    std::string name_;
    std::vector<PlacementEntry> interstitials_;
    int index_ = 1;  // counted from 1
};

struct PlacementUnits {
    std::string entrance;  // "enterance": the play button, a pack, a level
    std::string p1;        // "P1": leaving a finished board for the levels
    std::string back;      // "BACK", Android only; empty elsewhere
};

// The placements for the configured network names: "admob" is the one known name and adds the
// AdMob entry to each placement; other names are skipped.
std::vector<Placement> fsPlacements(const nlohmann::json& networkNames, AdNetwork& admob,
                                    const PlacementUnits& units);

}  // namespace ads
