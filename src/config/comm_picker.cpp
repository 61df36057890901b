/*
 * Turns a remote percentage table into one choice; the draw comes through a function, so seeded
 * and supplied draws take the same path.
 */
#include "config/comm_picker.h"

#include <memory>
#include <random>

#include "engine/base/console.h"
#include "storage/json_values.h"

namespace comm {

// `std::function` needs a copyable callable; through the shared pointer, copies of a picker
// continue one sequence.
Picker::Picker(std::uint32_t seed)
    : draw_([generator = std::make_shared<std::mt19937>(seed)] {
          return std::uniform_int_distribution<int>(1, 100)(*generator);
      }) {}

Picker::Picker(std::function<int()> draw) : draw_(std::move(draw)) {}

nlohmann::json Picker::pick(const nlohmann::json& value) {
    if (!value.is_array() || value.empty() || !value.front().is_array()) return value;
    const int drawn = draw_();
    for (const auto& pair : value) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number()) {
            engine::console("picker: " + encodeJson(pair) + " is not a [threshold, choice] pair; skipped");
            continue;
        }
        // With thresholds 30 and 100, draw 30 takes the first choice, 31 the second.
        if (pair[0].get<double>() >= drawn) return pair[1];
    }
    return nullptr;
}

}  // namespace comm
