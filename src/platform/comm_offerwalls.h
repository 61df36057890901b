// The offerwall front: the wrappers of the configured networks, built once as the app starts, in
// the order configured (names it does not know are skipped); it configures them at launch and
// picks one when the player opens the offerwall.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/offerwall_wrapper.h"

namespace platform {

struct OfferwallsSetUp {
    bool android = false;
    OfferwallKeys fyber;       // the application number and the security token
    std::string tapjoyAppKey;  // empty: the identifier table has none
};

// The wrapper `show` opens among `active` ones: the only one; else the first whose cumulative
// threshold reaches `draw` (uniform in [0, 1)); nothing when none does or none is active.
std::optional<std::size_t> chooseOfferwall(std::size_t active, const std::vector<double>& thresholds, double draw);

class CommOfferwalls final : public Offerwalls {
public:
    // `names` and `thresholds` are the configured lists; a list of another form counts as empty
    // and a threshold that is not a number never qualifies, each with a console line. Without
    // an SDK no network is active. `draw` answers uniformly in [0, 1).
    CommOfferwalls(const nlohmann::json& names, const nlohmann::json& thresholds, const OfferwallsSetUp& setUp,
                   OfferwallSdk* sdk, std::function<double()> draw);

    bool isEnabled() override;
    void configure() override;
    void show() override;
    void load() override;
    void refreshCoins(OfferwallCoinsListener listener) override;

    std::vector<std::string> activeNames() const;

private:
    std::vector<std::unique_ptr<OfferwallWrapper>> wrappers_;
    std::vector<double> thresholds_;
    std::function<double()> draw_;
};

}  // namespace platform
