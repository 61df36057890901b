// How far the picture and text hints of each clue have gone (shutter opening, map zoom, grey
// level, parts shown...), one number per clue id in the store "clueHints_Stat", so that a clue
// reopened later shows the same state.
#pragma once

#include <optional>
#include <string_view>

#include "storage/comm_datasavers.h"

class ClueHintsState {
public:
    static constexpr const char* storeName = "clueHints_Stat";

    explicit ClueHintsState(comm::DataSavers& stores);

    // The stored number, 0 when there is none.
    double get(std::string_view clueId) const;
    // Stores the value and writes the file at once; none removes the entry.
    void set(std::string_view clueId, std::optional<double> value);

private:
    comm::DataSaver& store_;
};
