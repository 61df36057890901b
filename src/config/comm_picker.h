// A weighted random choice from a remote value, used to spread players across ad networks.
// A weighted list is a list of [threshold, choice] pairs, thresholds in percent, ascending and
// cumulative: [[30, ["admob"]], [100, ["other"]]] answers ["admob"] 30 times in 100.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

namespace comm {

class Picker {
public:
    // Draws from a generator seeded with `seed`.
    explicit Picker(std::uint32_t seed);
    // Draws with `draw`, which answers a whole number from 1 to 100 (tests fix the draws).
    explicit Picker(std::function<int()> draw);

    // A value that is not a list whose first element is a list is answered unchanged. Otherwise
    // one number r from 1 to 100 is drawn and the choice of the first pair whose threshold is at
    // least r is answered; null when no pair reaches r (or a pair is malformed).
    nlohmann::json pick(const nlohmann::json& value);

private:
    std::function<int()> draw_;
};

}  // namespace comm
