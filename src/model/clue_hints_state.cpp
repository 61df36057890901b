/*
 * Keeps no copy of the hint numbers: each read and write goes to the store. A missing entry and
 * one that is not a number both read as 0, but the second is also logged.
 */
#include "model/clue_hints_state.h"

#include "engine/base/console.h"
#include "storage/json_values.h"

ClueHintsState::ClueHintsState(comm::DataSavers& stores) : store_(stores.open(storeName)) {}

double ClueHintsState::get(std::string_view clueId) const {
    const nlohmann::json saved = store_.get(clueId);
    if (saved.is_null()) return 0;
    if (const auto value = comm::numberOf(saved)) return *value;
    engine::console(store_.fileName() + ": " + std::string(clueId) + " holds " + comm::encodeJson(saved) +
                    ", read as 0");
    return 0;
}

void ClueHintsState::set(std::string_view clueId, std::optional<double> value) {
    // No value is passed on as a JSON null, while a value of 0 is stored as a number.
    store_.set(clueId, value ? nlohmann::json(*value) : nlohmann::json());
}
