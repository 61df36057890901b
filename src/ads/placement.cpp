/*
 * Keeps the ad units of a placement in the order they are tried and builds the placement table
 * from the configured network names. `index_` counts from 1, and an index outside the list means
 * there is no entry to use.
 */
#include "ads/placement.h"

#include <algorithm>

#include "engine/base/console.h"

namespace ads {

Placement::Placement(std::string name, std::vector<std::pair<AdNetwork*, std::string>> entries)
    : name_(std::move(name)) {
    for (auto& [network, id] : entries) interstitials_.push_back({network, std::move(id)});
}

const PlacementEntry* Placement::getCurrent() const {
    if (index_ < 1 || index_ > static_cast<int>(interstitials_.size())) return nullptr;
    return &interstitials_[static_cast<std::size_t>(index_ - 1)];
}

bool Placement::includes(const std::string& unit) const {
    return std::any_of(interstitials_.begin(), interstitials_.end(),
                       [&](const PlacementEntry& entry) { return entry.id == unit; });
}

// A network appears once per entry, repeats included; the caller has to remove duplicates.
std::vector<AdNetwork*> Placement::getNetworks() const {
    std::vector<AdNetwork*> networks;
    for (const PlacementEntry& entry : interstitials_) networks.push_back(entry.network);
    return networks;
}

// For a list of "admob" and an unknown name, with no back unit, the table has "enterance" and "P1"
// with one entry each and no "BACK". If the list is malformed, the placements are still there but
// empty, so looking them up by name succeeds.
std::vector<Placement> fsPlacements(const nlohmann::json& networkNames, AdNetwork& admob,
                                    const PlacementUnits& units) {
    std::vector<std::pair<AdNetwork*, std::string>> entrance, p1, back;
    if (networkNames.is_array()) {
        for (const auto& name : networkNames) {
            if (name != "admob") {
                engine::console("fullscreen ads: unknown network " + name.dump() + " skipped");
                continue;
            }
            entrance.emplace_back(&admob, units.entrance);
            p1.emplace_back(&admob, units.p1);
            if (!units.back.empty()) back.emplace_back(&admob, units.back);
        }
    } else {
        engine::console("fullscreen ads: the network list is not a list; no full-screen ads");
    }
    std::vector<Placement> table;
    // This spelling has to match the name `FullscreenAds::start` loads.
    table.emplace_back("enterance", std::move(entrance));
    table.emplace_back("P1", std::move(p1));
    if (!units.back.empty()) table.emplace_back("BACK", std::move(back));
    return table;
}

}  // namespace ads
