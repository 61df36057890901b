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
//
// A save that fails (a full disk, a folder made read-only) loses nothing for the run: the store
// keeps its values in memory, and every unsaved store is written again at the next successful
// save of any store, and whenever `saveUnsaved` is called (at suspend and at quit).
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

    // Called when a save fails while every store was saved: once for each spell of failures,
    // so the player can be told without being told again at every change.
    void onSaveFailure(std::function<void()> listener) { onSaveFailure_ = std::move(listener); }
    // Writes every store whose last save failed; true when none is left unsaved.
    bool saveUnsaved();
    bool allSaved() const;

private:
    void saved(DataSaver& store, bool ok);

    std::filesystem::path folder_;
    OpsFactory makeOps_;
    std::vector<std::unique_ptr<DataSaver>> stores_;
    std::function<void()> onSaveFailure_;
    bool failing_ = false;   // a failure has been reported and not every store is saved since
    bool retrying_ = false;  // inside saveUnsaved: its own saves start no other retry
};

}  // namespace comm
