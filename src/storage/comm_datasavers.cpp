/*
 * Opens each store once and listens to its saves. The first failed save is reported and later ones
 * stay silent until no store is unsaved; a successful save in between makes the stores left behind
 * write again.
 */
#include "storage/comm_datasavers.h"

#include <algorithm>

namespace comm {

DataSavers::DataSavers(std::filesystem::path folder) : folder_(std::move(folder)) {}

DataSavers::DataSavers(std::filesystem::path folder, OpsFactory makeOps)
    : folder_(std::move(folder)), makeOps_(std::move(makeOps)) {}

DataSaver& DataSavers::open(const std::string& fileName, bool encrypted) {
    // For a store already open, the `encrypted` argument is ignored.
    for (auto& store : stores_)
        if (store->fileName() == fileName) return *store;
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    stores_.push_back(
        std::make_unique<DataSaver>(folder_, fileName, encrypted, makeOps_ ? makeOps_() : nullptr));
    stores_.back()->setSaveListener([this](DataSaver& store, bool ok) { saved(store, ok); });
    return *stores_.back();
}

bool DataSavers::allSaved() const {
    return std::none_of(stores_.begin(), stores_.end(), [](const auto& store) { return store->unsaved(); });
}

bool DataSavers::saveUnsaved() {
    if (!retrying_) {
        // Each save below calls back into `saved`; without this flag a success there would start
        // another retry inside this one.
        retrying_ = true;
        for (auto& store : stores_)
            if (store->unsaved()) store->save();
        retrying_ = false;
    }
    const bool done = allSaved();
    if (done) failing_ = false;
    return done;
}

void DataSavers::saved(DataSaver&, bool ok) {
    if (!ok) {
        if (!failing_) {
            failing_ = true;
            if (onSaveFailure_) onSaveFailure_();
        }
        return;
    }
    // A write went through, so the disk takes writes again: the stores left behind catch up.
    if (!retrying_ && failing_) saveUnsaved();
}

}  // namespace comm
