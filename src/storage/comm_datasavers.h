// The document stores of one documents folder, owned in one place.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/comm_datasaver.h"

namespace comm {

// The stores of one documents folder. Each file has exactly one store object: opening a name
// again answers the store already open, so no two objects overwrite each other's file.
class DataSavers {
public:
    explicit DataSavers(std::filesystem::path folder);
    // Every store gets its file operations from `makeOps` (tests use this to inject failures).
    using OpsFactory = std::function<std::unique_ptr<FileOps>()>;
    DataSavers(std::filesystem::path folder, OpsFactory makeOps);
    DataSavers(const DataSavers&) = delete;
    DataSavers& operator=(const DataSavers&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    DataSaver& open(const std::string& fileName, bool encrypted = false);

private:
    std::filesystem::path folder_;
    OpsFactory makeOps_;
    std::vector<std::unique_ptr<DataSaver>> stores_;
};

}  // namespace comm
