// The few file-system calls that a store's safe write is made of, behind one interface so that
// tests can make any single step fail and check that nothing already on disk is harmed.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace comm {

// Each call has the POSIX meaning and error convention: -1 (or false) with errno set.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, size_t size) = 0;
    virtual int fstat(int fd, struct stat* info) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    // Names of the entries of a folder (without "." and ".."); false when it cannot be listed.
    virtual bool listFolder(const char* path, std::vector<std::string>& names) = 0;
};

// The real calls, straight through to the system.
class PosixFileOps : public FileOps {
public:
    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t size) override;
    int fstat(int fd, struct stat* info) override;
    ssize_t write(int fd, const void* buffer, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;
    bool listFolder(const char* path, std::vector<std::string>& names) override;
};

}  // namespace comm
