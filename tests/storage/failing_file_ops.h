// File operations that fail one chosen step of a write with a chosen error, and otherwise
// behave as the real ones. Short writes and interrupted calls can be forced too.
#pragma once

#include <fcntl.h>

#include <cerrno>
#include <memory>

#include "storage/file_ops.h"

namespace storage_testing {

enum class Step { none, create, write, fsync, close, rename, folderSync };

struct Faults {
    Step failing = Step::none;
    int error = EIO;
    bool shortWrites = false;  // every write takes at most 7 bytes
    bool interrupt = false;    // every other write fails with EINTR first
};

class FailingFileOps : public comm::PosixFileOps {
public:
    explicit FailingFileOps(std::shared_ptr<Faults> faults) : faults_(std::move(faults)) {}

    int open(const char* path, int flags, mode_t mode) override {
        if ((flags & O_CREAT) && fail(Step::create)) return -1;
        const int fd = PosixFileOps::open(path, flags, mode);
        if (flags & O_DIRECTORY) folder_ = fd;
        return fd;
    }
    ssize_t write(int fd, const void* buffer, size_t size) override {
        if (fail(Step::write)) return -1;
        if (faults_->interrupt && (interruptNext_ = !interruptNext_)) {
            errno = EINTR;
            return -1;
        }
        return PosixFileOps::write(fd, buffer, faults_->shortWrites && size > 7 ? 7 : size);
    }
    int fsync(int fd) override {
        if (fd == folder_ && fail(Step::folderSync)) return -1;
        if (fd != folder_ && fail(Step::fsync)) return -1;
        return PosixFileOps::fsync(fd);
    }
    int close(int fd) override {
        if (fd == folder_) {
            folder_ = -1;
        } else if (faults_->failing == Step::close) {
            PosixFileOps::close(fd);  // as on Linux: the descriptor is gone even when close fails
            errno = faults_->error;
            return -1;
        }
        return PosixFileOps::close(fd);
    }
    int rename(const char* from, const char* to) override {
        if (fail(Step::rename)) return -1;
        return PosixFileOps::rename(from, to);
    }

private:
    bool fail(Step step) {
        if (faults_->failing != step) return false;
        errno = faults_->error;
        return true;
    }

    std::shared_ptr<Faults> faults_;
    int folder_ = -1;
    bool interruptNext_ = false;
};

}  // namespace storage_testing
