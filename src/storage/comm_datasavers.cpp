#include "storage/comm_datasavers.h"

namespace comm {

DataSavers::DataSavers(std::filesystem::path folder) : folder_(std::move(folder)) {}

DataSavers::DataSavers(std::filesystem::path folder, OpsFactory makeOps)
    : folder_(std::move(folder)), makeOps_(std::move(makeOps)) {}

DataSaver& DataSavers::open(const std::string& fileName, bool encrypted) {
    for (auto& store : stores_)
        if (store->fileName() == fileName) return *store;
    stores_.push_back(
        std::make_unique<DataSaver>(folder_, fileName, encrypted, makeOps_ ? makeOps_() : nullptr));
    return *stores_.back();
}

}  // namespace comm
