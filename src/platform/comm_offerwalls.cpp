/*
 * Turns two configured lists into offerwall wrappers and cumulative thresholds at construction,
 * then drives the wrappers. configure, load and refreshCoins go to every wrapper in list order,
 * while show opens at most one, picked by comparing a draw with the thresholds. With no SDK or no
 * known name the wrapper list is empty, so isEnabled answers false and the other calls do nothing
 * beyond their debug line.
 */
#include "platform/comm_offerwalls.h"

#include <limits>

#include "engine/base/console.h"
#include "platform/comm_fyber.h"
#include "platform/comm_tapjoy.h"

namespace platform {
namespace {

using nlohmann::json;

// The fallback is static because the result is a reference, which must outlive the call; an array
// argument comes back as itself, uncopied.
const json& listOrEmpty(const json& value, const char* what) {
    static const json empty = json::array();
    if (value.is_array()) return value;
    engine::console(std::string("offerwall: ") + what + " is not a list but " + value.dump().substr(0, 80) +
                    "; taken as empty");
    return empty;
}

}  // namespace

std::optional<std::size_t> chooseOfferwall(std::size_t active, const std::vector<double>& thresholds, double draw) {
    if (active == 0) return std::nullopt;
    if (active == 1) return 0;
    // With thresholds 0.3 and 1.0, a draw of 0.5 fails the first and picks index 1. Stopping at
    // the shorter of the two sizes leaves a network without a threshold out of the choice.
    for (std::size_t i = 0; i < active && i < thresholds.size(); ++i)
        if (thresholds[i] >= draw) return i;
    return std::nullopt;
}

CommOfferwalls::CommOfferwalls(const json& names, const json& thresholds, const OfferwallsSetUp& setUp,
                               OfferwallSdk* sdk, std::function<double()> draw)
    : draw_(std::move(draw)) {
    for (const json& name : listOrEmpty(names, "the list of offerwall networks")) {
        if (!sdk) break;
        if (name == "fyber")
            wrappers_.push_back(std::make_unique<CommFyber>(*sdk, setUp.android, setUp.fyber));
        else if (name == "tapjoy")
            wrappers_.push_back(std::make_unique<CommTapjoy>(*sdk, setUp.android, setUp.tapjoyAppKey));
        else
            engine::console("offerwall: unknown network " + name.dump().substr(0, 40) + " skipped");
    }
    for (const json& threshold : listOrEmpty(thresholds, "the offerwall thresholds")) {
        if (threshold.is_number()) {
            thresholds_.push_back(threshold.get<double>());
        } else {
            engine::console("offerwall: the threshold " + threshold.dump().substr(0, 40) +
                            " is not a number; its network is never chosen");
            // Negative infinity is below any draw, so the comparison fails, and the entry keeps
            // later thresholds at their own index.
            thresholds_.push_back(-std::numeric_limits<double>::infinity());
        }
    }
}

bool CommOfferwalls::isEnabled() {
    const bool enabled = !wrappers_.empty();
    engine::debug(std::string("offerwall isEnabled ") + (enabled ? "true" : "false"));
    return enabled;
}

void CommOfferwalls::configure() {
    engine::debug("offerwall configure");
    for (auto& wrapper : wrappers_) wrapper->configure();
}

void CommOfferwalls::show() {
    engine::debug("offerwall show");
    // The draw is made only when there is a choice to make.
    const double draw = wrappers_.size() > 1 ? draw_() : 0;
    if (const auto chosen = chooseOfferwall(wrappers_.size(), thresholds_, draw)) wrappers_[*chosen]->show();
}

void CommOfferwalls::load() {
    engine::debug("offerwall load");
    for (auto& wrapper : wrappers_) wrapper->load();
}

void CommOfferwalls::refreshCoins(OfferwallCoinsListener listener) {
    engine::debug("offerwall refreshCoins");
    // Passed by copy, not moved, since later wrappers need the listener too.
    for (auto& wrapper : wrappers_) wrapper->refreshCoins(listener);
}

std::vector<std::string> CommOfferwalls::activeNames() const {
    std::vector<std::string> names;
    for (const auto& wrapper : wrappers_) names.push_back(wrapper->name());
    return names;
}

}  // namespace platform
