// One game per documents folder: an advisory lock on a file in the folder, held for the whole
// run. A second copy of the game started on the same folder cannot take it and stops before it
// reads or writes anything, so two copies never overwrite each other's progress. The lock goes
// with the process, also when it is killed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace comm {

class FolderLock {
public:
    static constexpr const char* fileName = ".lock";

    // Takes the lock of `folder`; nothing when another process holds it or the lock file cannot
    // be made, and then `error` says which (naming the holder's process id when it is known).
    static std::optional<FolderLock> take(const std::filesystem::path& folder, std::string& error);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace comm
